#pragma once
// Turns the primary pointer into pointer callbacks, once a frame (the Events phase).
//
// The pointer is hit-tested against the UI first (top-most raycast target of every canvas), then,
// if no UI element is under it, against the 2D colliders seen through the main camera.
//
// UI elements: enter/exit go to every object from the hit graphic up to its canvas whose state
// changed; press, release and click go to the nearest object (the hit one or a parent) with a
// control on it (a component whose HandlesPointer() is true). A press stays with that control
// until release, wherever the pointer goes; the click comes only when the pointer is released over
// the same control and no drag began. Once the pointer moves pixelDragThreshold pixels with a
// scroll view above the pressed element, that scroll view gets begin-drag, drag (each frame the
// pointer moves) and end-drag.
//
// A press that begins off the UI (on a collider, or on nothing) belongs to the world until
// release: the UI is not hit-tested for it, so crossing a button neither hides the collider under
// the finger nor makes the finger count as over a control. Only a press that begins on the UI
// goes to the UI.
//
// Colliders: OnMouseEnter when the pointer comes over one, OnMouseOver every frame it is over it
// (the entering frame included), OnMouseExit when it leaves; OnMouseDown at the press,
// OnMouseDrag every later frame the press lasts, OnMouseUp at release and OnMouseUpAsButton when
// released over the collider pressed.
//
// A finger is "over" things only while it touches: when it lifts, after the release callbacks,
// everything it was over gets its exit. A hovering mouse stays over what it points at.

#include "platform/core/Math.h"

class GameObject;

class EventSystem {
  public:
    static inline float pixelDragThreshold = 10.f;

    // The Events-phase step.
    static void Process();
    static void Reset();

    // True when the pointer (fingerId < 0) or that finger is over a UI raycast target: a touch on
    // an on-screen control, which play areas use to ignore touches meant for buttons.
    static bool IsPointerOverGameObject(int fingerId = -1);
    // The object the pointer is over this frame (UI element or collider), or nullptr.
    static GameObject* CurrentHit();
    // The UI control or collider object the current press belongs to, or nullptr.
    static GameObject* PressTarget();
};
