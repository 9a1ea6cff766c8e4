#include "platform/device/ScreenCapture.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsBackend.h"
#include "platform/render/RenderSystem.h"

std::shared_ptr<Texture> ScreenCapture::Capture() {
    if (Engine::InFrame() && !Engine::InEndOfFrame())
        Log::WarnOnce("capture:early",
                      "screen captured before the frame was drawn; wait for the end of the frame");
    GraphicsBackend* backend = Graphics::Backend();
    // A step that a slow frame runs without drawing has nothing on the target yet (a browser's
    // canvas is even cleared after each shown frame): the capture draws the scene itself.
    if (backend && !RenderSystem::Installed()) RenderSystem::DrawFrame();
    Graphics::Flush();
    if (backend) return backend->ReadPixels();
    auto black = std::make_shared<Texture>(Screen::width, Screen::height);
    auto& px = black->MutablePixels();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    black->opaque = true;
    black->name = "ScreenCapture";
    return black;
}
