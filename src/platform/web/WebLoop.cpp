#include "platform/web/WebLoop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderSystem.h"
#include "platform/web/FrameClock.h"
#include "platform/web/WebPage.h"

extern "C" void gloop_sdl_link_helpers();

namespace {
FrameClock& Clock() {
    static FrameClock clock;
    return clock;
}

// A tick that is not drawn: the ticks a slow frame owes run before the one that is shown.
bool SilentStep() {
    RenderSystem::Uninstall();
    bool more = Application::Step();
    RenderSystem::Install();
    return more;
}

void AnimationFrame() {
    int ticks = Clock().TicksFor(emscripten_get_now());
    if (ticks == 0) return;  // a fast screen: the last picture stays up
    bool more = true;
    for (int i = 1; i < ticks && more; ++i) more = SilentStep();
    if (more) more = Application::Step();
    // Until a scene is up (a start in a scene whose data is still downloading) the page keeps
    // its loading bar.
    if (const std::string& scene = SceneManager::GetActiveScene().name; !scene.empty())
        WebPage::FrameShown(scene);
    if (!more) {
        emscripten_cancel_main_loop();
        Application::Finish();
    }
}
}  // namespace

void WebLoop::Run() {
    gloop_sdl_link_helpers();
    emscripten_set_main_loop(AnimationFrame, 0, 1);
}
#else
void WebLoop::Run() {}
#endif
