#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Transform.h"

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    // Test in local space, on the object's own plane, so rotation and scale are honoured.
    Vector3 onPlane(world.x, world.y, transform->position().z);
    Vector3 local = transform->InverseTransformPoint(onPlane);
    Vector2 d{local.x - offset.x, local.y - offset.y};
    return Mathf::Abs(d.x) <= size.x * 0.5f && Mathf::Abs(d.y) <= size.y * 0.5f;
}
