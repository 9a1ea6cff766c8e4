#pragma once
// Point queries over the 2D colliders.

#include <vector>

#include "platform/core/Math.h"

class Camera;
class Collider2D;

class Physics2D {
  public:
    // Every collider containing the world point, nearest the viewer (lowest z) first.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
    static Collider2D* OverlapPoint(Vector2 world);
    // The collider under a screen point as `camera` sees it: each collider is tested where the
    // camera's ray through the point crosses that collider's plane; the one nearest the camera wins.
    static Collider2D* HitFromCamera(const Camera& camera, Vector2 screen);
};
