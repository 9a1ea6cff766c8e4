#pragma once
// The game's view of touches and the primary pointer, read the way a phone engine offers them.
// Positions are game pixels from the bottom-left corner, y up. The values change only at the start
// of a frame (the Input phase), so every component sees the same input during a frame.

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

class Input {
  public:
    static int touchCount();
    // Touch i of this frame, in the order the fingers went down; throws IndexOutOfRangeError past the end.
    static Touch GetTouch(int index);
    // The primary pointer: the first finger, or the desktop mouse while its left button is held.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Where the primary pointer is (or last was); with a mouse, where it hovers. z is 0.
    static Vector3 mousePosition();
    // True in the frame the back key was pressed (Esc, or the phone's or browser's back).
    static bool GetBackKeyDown();
    // True when the device has a touch screen (set by the backend).
    static inline bool touchSupported = false;
    // False while a desktop mouse pointer is outside the window and no finger is down.
    static bool mousePresent();
};
