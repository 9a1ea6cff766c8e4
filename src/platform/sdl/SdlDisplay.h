#pragma once
// Where the game's frames go: a portrait desktop window (resizable, HiDPI, vsync, F11 fullscreen)
// or, headless, an offscreen software target of a fixed size. Either way it owns the drawing
// backend and keeps Screen's size current.

#include <memory>
#include <string>

#include "platform/sdl/SdlRenderBackend.h"

struct SDL_Window;

class SdlDisplay {
  public:
    // The game window, about 450 x 800 points (smaller on a short screen). Null with `error` set
    // when there is no display to open it on.
    static std::unique_ptr<SdlDisplay> OpenWindow(std::string& error);
    // Headless: `width` x `height` pixels drawn by the software renderer; no display needed.
    static std::unique_ptr<SdlDisplay> OpenHeadless(int width, int height, std::string& error);
    ~SdlDisplay();

    SdlRenderBackend& backend() { return *backend_; }
    bool windowed() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    bool vsync() const { return vsync_; }
    void ToggleFullscreen();
    // After a resize or a move to a screen of another density.
    void OnResized();
    bool Minimised() const;

  private:
    SdlDisplay() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
    bool vsync_ = false;
};
