#include "platform/web/WebPage.h"

#ifdef __EMSCRIPTEN__
extern "C" {
void gloop_page_frame_shown();
void gloop_page_sync_saves();
}

void WebPage::FrameShown() {
    gloop_page_frame_shown();
}
void WebPage::SaveFolderChanged() {
    gloop_page_sync_saves();
}
#else
void WebPage::FrameShown() {}
void WebPage::SaveFolderChanged() {}
#endif
