#pragma once
// A finger's push on the slime grid as AddGridForce receives it, kept until the next sweep applies
// it: the finger at c that was at q, with the touch's force, squared radius, time and paint.

#include "platform/core/Math.h"

struct GridPush {
    Vector3 c, q;
    float force, radius, timeNow;
    Color color;
    bool hasColor;
};

// Pushes waiting for the sweep, at most this many (another one applies those first).
inline constexpr int kMaxPendingPushes = 8;
