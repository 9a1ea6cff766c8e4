#pragma once
// One finger on the screen as the game sees it in a frame. Positions are game pixels from the
// bottom-left corner, y up.

#include "platform/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// A raw change of one finger, as the backend, a test script or a replay reports it. Only Began,
// Moved, Ended and Canceled occur here; Stationary is what a finger is when no event came for it.
struct TouchEvent {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    bool operator==(const TouchEvent& o) const {
        return finger == o.finger && phase == o.phase && position == o.position;
    }
};

const char* TouchPhaseName(TouchPhase phase);
