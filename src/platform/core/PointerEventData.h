#pragma once
// What the event system tells a component about the pointer: where it is now, where the press
// started, and how far it moved since the last frame. Game-facing screen positions are pixels with
// the origin at the bottom-left and y up, as phone engines report them.

#include "platform/core/Math.h"

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // the object the press went to, if any
};
