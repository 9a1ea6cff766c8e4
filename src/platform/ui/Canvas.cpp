/*
 * Fits a canvas to the screen or to a camera's view, and converts between screen pixels and points
 * on its plane. DrawingCamera decides the mode for placement and both conversions, and null means
 * overlay, where world x and y are pixels. PlaceRoot works from the current screen, scaler and
 * camera values, so its result holds only until one of them changes.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace {
Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}
}  // namespace

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float s = scaler && scaler->enabled() ? scaler->ScaleFor(ScreenSize()) : 1.f;
    // size() divides by this, so a tiny, negative or non-finite factor is replaced by 1.
    return s > 1e-4f && std::isfinite(s) ? s : 1.f;
}

Vector2 Canvas::size() const {
    // A 1920x1080 screen at factor 2 gives 960x540 units.
    return ScreenSize() / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform->parent(); t; t = t->parent())
        if (t->gameObject->GetComponent<Canvas>()) return false;
    return true;
}

Camera* Canvas::DrawingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    // A missing or inactive camera drops the canvas back to overlay behaviour.
    Camera* c = worldCamera.get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

Canvas* Canvas::RootOf(const GameObject* object) {
    Canvas* found = nullptr;
    for (const Transform* t = object ? object->transform : nullptr; t; t = t->parent())
        if (Canvas* c = t->gameObject->GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::PlaceRoot() {
    Vector2 sz = size();
    if (RectTransform* rt = GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = sz;
    }
    Camera* cam = DrawingCamera();
    if (!cam) {
        float s = scaleFactor();
        transform->SetPosition({Screen::width * 0.5f, Screen::height * 0.5f, 0});
        transform->SetRotation(Quaternion::identity());
        transform->localScale = {s, s, s};
        return;
    }
    // Keeps the plane beyond the near clip plane, where the camera can draw it.
    float d = planeDistance > cam->nearClipPlane ? planeDistance : cam->nearClipPlane + 0.01f;
    // Visible height at distance d: a 60 degree view at 100 gives about 115.5. An orthographic
    // camera shows the same height at any distance.
    float worldHeight = cam->orthographic ? 2.f * cam->orthographicSize
                                          : 2.f * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit, taken from height alone: 115.5 over 540 units is about 0.214.
    float s = sz.y > 0 ? worldHeight / sz.y : 1.f;
    transform->SetPosition(cam->transform->position() + cam->transform->forward() * d);
    transform->SetRotation(cam->transform->rotation());
    transform->localScale = {s, s, s};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Camera* cam = DrawingCamera()) {
        Vector3 p = cam->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    return {world.x, world.y};
}

bool Canvas::ScreenToWorld(Vector2 screen, Vector3& world) const {
    Camera* cam = DrawingCamera();
    if (!cam) {
        // Takes the canvas's own depth, so the point lies on its plane.
        world = {screen.x, screen.y, transform->position().z};
        return true;
    }
    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 n = transform->forward();
    float denom = Vector3::Dot(ray.direction, n);
    // A ray almost parallel to the plane has no usable hit, and a negative t below means the plane
    // is behind the ray's origin. In both cases world keeps its old value.
    if (std::fabs(denom) < 1e-6f) return false;
    float t = Vector3::Dot(transform->position() - ray.origin, n) / denom;
    if (t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

void Canvas::OnEnable() {
    UISystem::Register(this);
}
void Canvas::OnDisable() {
    UISystem::Unregister(this);
}
void Canvas::OnDestroy() {
    UISystem::Unregister(this);
}
// Unregister may already have run from OnDisable and OnDestroy, so it has to accept a canvas that
// is no longer registered.
Canvas::~Canvas() {
    UISystem::Unregister(this);
}
