/*
 * Keeps the shared list of enabled colliders that hit tests walk. OnEnable appends to it, while
 * disabling, destroying and the destructor all remove, so no pointer outlives its collider.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace {
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> all;
    return all;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

Vector3 Collider2D::WorldCenter() const {
    return transform->TransformPoint(Vector3(offset));
}

void Collider2D::OnEnable() {
    auto& r = Registry();
    // A repeated enable keeps the earlier place and adds no duplicate.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

Collider2D::~Collider2D() {
    Unregister();
}

void Collider2D::OnDisable() {
    Unregister();
}
void Collider2D::OnDestroy() {
    Unregister();
}

void Collider2D::Unregister() {
    auto& r = Registry();
    // Does nothing when the collider is absent, so repeated removal is harmless.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
