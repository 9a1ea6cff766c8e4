/*
 * Answers which colliders lie under a point by filtering the shared collider list. The world point
 * queries sort their hits by z, while the camera query follows a ray to each collider's plane and
 * keeps the smallest ray distance.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace {
bool Usable(const Collider2D* c) {
    return c->isActiveAndEnabled() && !c->gameObject->IsDestroyed();
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::All())
        if (Usable(c) && c->OverlapPoint(world)) out.push_back(c);
    // Later-enabled colliders sit on top of earlier ones at the same depth.
    std::reverse(out.begin(), out.end());
    // The sort must be stable to keep the reversed order among equal z.
    std::stable_sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) {
        return a->transform->position().z < b->transform->position().z;
    });
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    auto all = OverlapPointAll(world);
    return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::HitFromCamera(const Camera& camera, Vector2 screen) {
    Ray ray = camera.ScreenPointToRay(screen);
    Collider2D* best = nullptr;
    float bestDistance = 0;
    for (auto it = Collider2D::All().rbegin(); it != Collider2D::All().rend(); ++it) {
        Collider2D* c = *it;
        // A ray almost parallel to the planes would make the division below blow up.
        if (!Usable(c) || Mathf::Abs(ray.direction.z) < 1e-6f) continue;
        // From origin z -10 with direction z 0.5, a plane at z 0 is reached at t = 20.
        float t = (c->transform->position().z - ray.origin.z) / ray.direction.z;
        if (t < 0) continue;  // behind the camera
        Vector3 p = ray.GetPoint(t);
        // Walking backwards with a strict comparison lets the later-enabled collider win a tie.
        if (c->OverlapPoint({p.x, p.y}) && (!best || t < bestDistance)) {
            best = c;
            bestDistance = t;
        }
    }
    return best;
}
