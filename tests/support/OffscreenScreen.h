#pragma once
// Frames drawn for real in a headless test: an offscreen SDL renderer becomes the graphics backend
// and the render system draws into it, so a capture or a saved picture holds what a player would
// see. The backend is handed back when the screen closes or goes out of scope; a fixture that
// shuts the engine down in its TearDown keeps the screen as a member, so it outlives the scene.

#include <memory>

#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdl/SdlRenderBackend.h"

class OffscreenScreen {
  public:
    OffscreenScreen() = default;
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;
    ~OffscreenScreen() { Close(); }

    // False when no offscreen renderer could be made (the backend is left as it was then).
    bool Open(int width, int height) {
        Close();
        backend_ = SdlRenderBackend::CreateOffscreen(width, height);
        if (!backend_) return false;
        Graphics::SetBackend(backend_.get());
        RenderSystem::Install();
        return true;
    }
    void Close() {
        if (!backend_) return;
        Graphics::SetBackend(nullptr);
        backend_.reset();
    }
    SdlRenderBackend* backend() const { return backend_.get(); }

  private:
    std::unique_ptr<SdlRenderBackend> backend_;
};
