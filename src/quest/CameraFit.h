#pragma once
// Keeps a world camera in step with the scene's canvas: the canvas grows taller than its 750 x 1334
// reference on narrow screens (9:19.5 phones), so the camera shows more height too, and a world
// unit stays the same size as the interface around it. The world then keeps its place between the
// interface's rows on every screen shape.

#include "platform/core/Component.h"

class CameraFit : public Component {
  public:
    // The camera's half height on the reference screen, in world units.
    float referenceSize = 5.f;

    void Start() override { Fit(); }
    void LateUpdate() override { Fit(); }

  private:
    void Fit();
};
