/*
 * Turns presses on the tool into motion: a press records the gap between tool and pointer, a drag
 * adds it back to the pointer's world position, and a release tweens the tool to the local
 * position read in Start. Press and release both stop running tweens first, so a glide home does
 * not pull against the finger.
 */
#include "making/PouringToolFollow.h"

#include "making/GamePlayDrag.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

void PouringToolFollow::Start() {
    home_ = transform->localPosition;
}

Vector3 PouringToolFollow::PointerInWorld() const {
    const Camera* cam = Camera::main();
    if (!cam) return transform->position();
    const Vector3 pointer = Input::mousePosition();
    // The depth passed is the tool's distance from the camera along z, 9 for a tool at -1 and a
    // camera at -10.
    Vector3 world = cam->ScreenToWorldPoint(
        {pointer.x, pointer.y, transform->position().z - cam->transform->position().z});
    world.z = transform->position().z;
    return world;
}

void PouringToolFollow::OnMouseDown() {
    Tween::Stop(gameObject);
    held_ = true;
    Cursor::visible = false;  // the tool stands in for the pointer while it is held
    // A tool at x 2 grabbed at x 1.5 stores 0.5, so moving the pointer to 1 puts the tool at 1.5.
    grabOffset_ = transform->position() - PointerInWorld();
    Tween::RotateTo(gameObject, {{"z", pourTilt}, {"time", 0.2f}, {"easetype", "easeOutBack"}});
}

void PouringToolFollow::OnMouseDrag() {
    if (!held_) return;
    transform->SetPosition(PointerInWorld() + grabOffset_);
}

void PouringToolFollow::OnMouseUp() {
    held_ = false;
    Cursor::visible = true;
    // A step that completed during this press locked the tool; its release handler still runs.
    if (GamePlayDrag* drag = GetComponent<GamePlayDrag>(); drag && !drag->enabled()) drag->OnMouseUp();
    Tween::Stop(gameObject);
    Tween::MoveTo(
        gameObject,
        {{"position", home_}, {"time", returnTime}, {"islocal", true}, {"easetype", "easeOutBack"}});
    Tween::RotateTo(gameObject, {{"z", 0.f}, {"time", returnTime}, {"easetype", "easeOutQuad"}});
}
