#pragma once
// What a Graphic needs to draw itself: the canvas it belongs to, and helpers that take shapes in the
// element's local space through its transform and the canvas onto the drawing queue (top-left pixels).

#include <vector>

#include "platform/core/Math.h"

class Canvas;
class Texture;

class UIDrawContext {
  public:
    explicit UIDrawContext(const Canvas& canvas) : canvas(canvas) {}
    const Canvas& canvas;

    // A point of a local space (given by its local-to-world matrix) in drawing-queue pixels.
    Vector2 ToPixels(const Matrix4x4& localToWorld, Vector2 local) const;
    // A local rectangle with texture coordinates `uv` (0..1, origin top-left of the texture).
    void DrawQuad(const Texture* texture, const Matrix4x4& localToWorld, Rect local, Rect uv,
                  Color color) const;
    // A convex polygon given as a fan around points[0].
    void DrawFan(const Texture* texture, const Matrix4x4& localToWorld, const std::vector<Vector2>& points,
                 const std::vector<Vector2>& uvs, Color color) const;
    // Axis-aligned bounds of a local rectangle in drawing-queue pixels (for clipping).
    Rect PixelBounds(const Matrix4x4& localToWorld, Rect local) const;
};
