#pragma once
// The rubbing area over the challenge's slime (a scene object named "DragObj" with a collider). While
// a press that began on it is held, a colour has been picked and the finger has moved since it came
// down, the bar fills at `speed` per second, but only while the pointer is over the area. A full
// bar ends the rubbing step once and brings in the decoration row.

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Image;

class Drag : public Component {
  public:
    static inline Ref<Drag> instance;

    Ref<GameObject> ProgressBarBg;  // the bar as one object
    Ref<Image> ProgressBarFront;    // the filling image
    float speed = 0.3f;             // fill per second

    void Awake() override;
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDrag() override;

    // Two bursts of short pulses (for scene bindings).
    void StartVibration();
};
