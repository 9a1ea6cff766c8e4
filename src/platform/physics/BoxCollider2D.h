#pragma once
// An axis-aligned box in the object's local space (it turns and scales with the object).

#include "platform/physics/Collider2D.h"

class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
  public:
    Vector2 size{1, 1};
    bool OverlapPoint(Vector2 world) const override;
};
