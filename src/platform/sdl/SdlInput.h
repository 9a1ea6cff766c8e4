#pragma once
// SDL's side of the input system: turns SDL's mouse, finger, focus and window events into our
// plain pointer events for InputSystem::HandlePointer, and shows or hides the system cursor.

#include <optional>

union SDL_Event;

class SdlInput {
  public:
    // Mouse: the left button makes the mouse a finger while held; mouse events that SDL makes up
    // from touches are marked so the input system ignores them. Window focus loss and minimising
    // cancel every finger. Events that are not about the pointer are left alone.
    static void Handle(const SDL_Event& event);
    // Shows or hides the cursor over the window; false (nothing done) before the video is up.
    static bool ShowCursor(bool visible);
    // Whether the machine has a touch screen; unknown before the video is up.
    static std::optional<bool> TouchScreenPresent();
};
