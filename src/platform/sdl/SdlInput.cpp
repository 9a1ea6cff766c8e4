/*
 * Turns SDL events into RawPointerEvents and hands them to InputSystem. Handle first picks out the
 * back keys, then lets Translate fill an event through MouseEvent or FingerEvent; what Translate
 * refuses is dropped. The cursor and touch screen queries stand apart and answer only once SDL's
 * video is up.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "platform/input/InputSystem.h"
#include "platform/input/RawPointerEvent.h"

namespace {
// Stays 0 x 0 when video is not up or the window id is unknown, as in a headless run.
Vector2 WindowSize(Uint32 windowId) {
    int w = 0, h = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

RawPointerEvent MouseEvent(RawPointerEvent::Kind kind, Uint32 which, Uint32 windowId, int x, int y,
                           int button) {
    RawPointerEvent r;
    r.kind = kind;
    // SDL gives the mouse events it makes up from touches this special device id.
    r.fromTouch = which == SDL_TOUCH_MOUSEID;
    r.button = button == SDL_BUTTON_LEFT ? 1 : button;
    r.window = {static_cast<float>(x), static_cast<float>(y)};
    r.windowSize = WindowSize(windowId);
    return r;
}

RawPointerEvent FingerEvent(RawPointerEvent::Kind kind, const SDL_TouchFingerEvent& f) {
    RawPointerEvent r;
    r.kind = kind;
    r.device = f.touchId;
    r.finger = f.fingerId;
    // SDL reports finger positions as fractions of the window, 0 to 1, so unlike the mouse no
    // window size is sent along.
    r.normalized = {f.x, f.y};
    return r;
}

// SDL's event in our plain form; false for events that are not about the pointer.
bool Translate(const SDL_Event& e, RawPointerEvent& out) {
    using K = RawPointerEvent::Kind;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            out = MouseEvent(K::MouseMove, e.motion.which, e.motion.windowID, e.motion.x, e.motion.y, 0);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out = MouseEvent(e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp, e.button.which,
                             e.button.windowID, e.button.x, e.button.y, e.button.button);
            return true;
        case SDL_FINGERDOWN:
            out = FingerEvent(K::FingerDown, e.tfinger);
            return true;
        case SDL_FINGERMOTION:
            out = FingerEvent(K::FingerMove, e.tfinger);
            return true;
        case SDL_FINGERUP:
            out = FingerEvent(K::FingerUp, e.tfinger);
            return true;
        // Going to the background counts as losing focus, the same as minimising the window below.
        case SDL_APP_WILLENTERBACKGROUND:
            out.kind = K::FocusLost;
            return true;
        case SDL_WINDOWEVENT:
            // The pointer leaving the window is kept apart from focus loss; other window events
            // are refused.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE)
                out.kind = K::PointerLeft;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                out.kind = K::FocusLost;
            else
                return false;
            return true;
        default:
            return false;
    }
}
}  // namespace

void SdlInput::Handle(const SDL_Event& e) {
    // A held key repeats its key-down, so repeats are left out to make one press one step back.
    // They fall through to Translate, which refuses them.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        InputSystem::PressBack();
        return;
    }
    RawPointerEvent r;
    if (Translate(e, r)) InputSystem::HandlePointer(r);
}

bool SdlInput::ShowCursor(bool visible) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

std::optional<bool> SdlInput::TouchScreenPresent() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    return SDL_GetNumTouchDevices() > 0;
}
