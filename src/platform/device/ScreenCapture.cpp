#include "platform/device/ScreenCapture.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsBackend.h"

std::shared_ptr<Texture> ScreenCapture::Capture() {
    if (Engine::InFrame() && !Engine::InEndOfFrame())
        Log::WarnOnce("capture:early",
                      "screen captured before the frame was drawn; wait for the end of the frame");
    Graphics::Flush();
    if (GraphicsBackend* backend = Graphics::Backend()) return backend->ReadPixels();
    auto black = std::make_shared<Texture>(Screen::width, Screen::height);
    auto& px = black->MutablePixels();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    black->opaque = true;
    black->name = "ScreenCapture";
    return black;
}
