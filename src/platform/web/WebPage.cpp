/*
 * Forwards the game's two notices to the page's C functions; without Emscripten both are empty, so
 * callers need no guard.
 */
#include "platform/web/WebPage.h"

#ifdef __EMSCRIPTEN__
extern "C" {
void gloop_page_frame_shown(const char* scene);
void gloop_page_sync_saves();
}

void WebPage::FrameShown(const std::string& scene) {
    gloop_page_frame_shown(scene.c_str());
}
void WebPage::SaveFolderChanged() {
    gloop_page_sync_saves();
}
#else
void WebPage::FrameShown(const std::string&) {}
void WebPage::SaveFolderChanged() {}
#endif
