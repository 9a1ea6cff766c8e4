#pragma once
// A camera looking along its forward axis (+z) at the world, orthographic or
// perspective. It turns world positions into screen pixels for drawing, and screen points back into
// world points and rays for touch input. Screen positions here are pixels from the bottom-left, y up.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5.f;  // half the view height in world units
    float fieldOfView = 60.f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Color backgroundColor{0.98f, 0.90f, 0.94f, 1.f};
    int depth = 0;
    // Layers (bit 1 << GameObject::layer) this camera draws in the world pass; 0 draws none, for a
    // camera that only serves a camera-mode canvas drawn over the interface.
    int cullingMask = ~0;

    // The camera tagged "MainCamera" (or the first active camera), including one made earlier in
    // the scene build that is running.
    static Camera* main();
    // Every active and enabled camera, by depth (lowest first), then by creation.
    static std::vector<Camera*> allCameras();
    Camera();
    ~Camera() override;

    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    // (x, y) in screen pixels; z is the distance from the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // For drawing many points: world to camera space (x right, y up, z the distance ahead), then
    // camera space to screen pixels, so a mesh pays for the camera's matrix once.
    Matrix4x4 viewMatrix() const;
    Vector3 ViewToScreenPoint(Vector3 view) const;
    Ray ScreenPointToRay(Vector2 screen) const;
};
