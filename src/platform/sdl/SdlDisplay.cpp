/*
 * Opens the place the frames go and ties its lifetime to the render backend. OpenWindow starts SDL
 * video, sizes and creates the window, then makes a renderer, falling back to software, and wraps
 * it in the backend. OpenHeadless skips the window, so window_ stays null and the window-only
 * calls test for that. Later size changes pass through OnResized to the backend.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"

namespace {
constexpr int kWindowWidth = 450, kWindowHeight = 800;

// The default window, shrunk to fit a short screen while keeping the 9:16 portrait shape.
void FitToDisplay(int& w, int& h) {
    w = kWindowWidth;
    h = kWindowHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Leaves a tenth of the usable height free. With 768 usable, maxH is 691 and the width becomes
    // 691 * 9 / 16 = 388.
    int maxH = usable.h * 9 / 10;
    if (h > maxH) {
        h = maxH;
        w = h * 9 / 16;
    }
}
}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::OpenWindow(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // for the vibration rumble; fine if it fails
    // Set before the renderer exists, so textures made later are filtered linearly by default.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    int w, h;
    FitToDisplay(w, h);
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    d->window_ = SDL_CreateWindow("Gloop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(d->window_, 180, 320);
    SDL_Renderer* r =
        SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r) {
        d->vsync_ = true;
    } else {
        Log::Warn("no accelerated renderer (", SDL_GetError(), "): drawing in software");
        r = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // r may still be null here; CreateForRenderer then returns null and SDL's error is passed on.
    d->backend_ = SdlRenderBackend::CreateForRenderer(r);
    if (!d->backend_) {
        error = SDL_GetError();
        return nullptr;
    }
    float ddpi = 0;
    // Screen::dpi keeps its earlier value when the display reports none.
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::dpi = ddpi;
    return d;
}

std::unique_ptr<SdlDisplay> SdlDisplay::OpenHeadless(int width, int height, std::string& error) {
    // Events still flow (the input pump runs the same way); no video device is needed for that.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    d->backend_ = SdlRenderBackend::CreateOffscreen(width, height);
    if (!d->backend_) {
        error = SDL_GetError();
        return nullptr;
    }
    return d;
}

SdlDisplay::~SdlDisplay() {
    // The renderer belongs to the window, so the backend has to go first.
    backend_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

void SdlDisplay::ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    OnResized();
}

void SdlDisplay::OnResized() {
    backend_->UpdateSize();
}

bool SdlDisplay::Minimised() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}
