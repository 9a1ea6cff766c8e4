#pragma once
// A circle around `offset`; its world radius follows the larger of the object's x and y scale, so
// it stays round when the object is stretched.

#include "platform/physics/Collider2D.h"

class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;
    bool OverlapPoint(Vector2 world) const override;
    float WorldRadius() const;
};
