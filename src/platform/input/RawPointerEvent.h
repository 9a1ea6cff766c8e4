#pragma once
// A pointer event as the desktop or a touch screen reports it, before it becomes a finger of the
// touch model. The SDL backend fills it from SDL's events; tests build it directly.

#include <cstdint>

#include "platform/core/Math.h"

struct RawPointerEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        FingerDown,
        FingerMove,
        FingerUp,
        PointerLeft,
        FocusLost
    };
    Kind kind = Kind::MouseMove;
    // Mouse events.
    bool fromTouch = false;  // made up by the system from a touch (the finger events carry it already)
    int button = 1;          // 1 = left
    Vector2 window;          // window points, origin top-left
    Vector2 windowSize;      // window size in points; zero when it is the screen size
    // Finger events.
    int64_t device = 0, finger = 0;
    Vector2 normalized;  // 0..1 of the window, origin top-left
};
