#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"

namespace {
// Every camera from its creation: a scene built in one go (its objects wake only once the builder
// is done) still finds the camera it made a moment ago, and does not make a second one.
std::vector<Camera*>& Existing() {
    static auto* cams = new std::vector<Camera*>;  // outlives every camera, even at exit
    return *cams;
}

// World to camera space without scale: x right, y up, z = distance along the view direction.
Matrix4x4 ViewOf(const Transform& t) {
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

float ScreenW() {
    return static_cast<float>(std::max(1, Screen::width));
}
float ScreenH() {
    return static_cast<float>(std::max(1, Screen::height));
}
}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Existing()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Existing())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera::Camera() {
    Existing().push_back(this);
}

Camera::~Camera() {
    std::erase(Existing(), this);
}

float Camera::aspect() const {
    return ScreenW() / ScreenH();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The usual graphics convention: camera space looks down -z.
    Matrix4x4 flip;
    flip.m[2][2] = -1;
    return flip * ViewOf(*transform);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float h = orthographicSize, w = h * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::viewMatrix() const {
    return ViewOf(*transform);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewToScreenPoint(viewMatrix().MultiplyPoint3x4(world));
}

Vector3 Camera::ViewToScreenPoint(Vector3 p) const {
    float halfH = orthographic ? orthographicSize : p.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    if (std::fabs(halfH) < 1e-6f) halfH = 1e-6f;
    float halfW = halfH * aspect();
    return {(p.x / halfW * 0.5f + 0.5f) * ScreenW(), (p.y / halfH * 0.5f + 0.5f) * ScreenH(), p.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float halfH = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float halfW = halfH * aspect();
    Vector3 p{(screen.x / ScreenW() - 0.5f) * 2.f * halfW, (screen.y / ScreenH() - 0.5f) * 2.f * halfH,
              screen.z};
    return Matrix4x4::TRS(transform->position(), transform->rotation(), Vector3::one()).MultiplyPoint3x4(p);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    if (orthographic) return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform->forward()};
    Vector3 far = ScreenToWorldPoint({screen.x, screen.y, 1.f});
    return {transform->position(), (far - transform->position()).normalized()};
}
