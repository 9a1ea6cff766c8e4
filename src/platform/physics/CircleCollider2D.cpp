/*
 * Hit test for a circle that compares squared distances, which spares a square root.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/Transform.h"

float CircleCollider2D::WorldRadius() const {
    Vector3 s = transform->lossyScale();
    // Abs lets mirrored objects work: scale (-2, 1) with radius 0.5 gives 1.
    return radius * Mathf::Max(Mathf::Abs(s.x), Mathf::Abs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    Vector3 c = WorldCenter();
    float r = WorldRadius();
    return (Vector2{world.x - c.x, world.y - c.y}).sqrMagnitude() <= r * r;
}
