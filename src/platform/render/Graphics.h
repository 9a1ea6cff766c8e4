#pragma once
// The low-level drawing queue every visible thing goes through: textured, vertex-coloured triangles
// in screen pixels (origin top-left, y down), drawn in the order they are submitted within a frame.
// The SDL backend turns each batch into SDL_RenderGeometry calls; headless test runs with no
// renderer keep the calls as counts only.

#include <vector>

#include "platform/core/Math.h"

class Texture;

struct Vertex2D {
    Vector2 position;  // screen pixels
    Color color;
    Vector2 uv;  // 0..1
};

enum class BlendMode { Alpha, Additive };

class Graphics {
public:
    // Queues triangles; `texture` may be null for plain colour. Texture coordinates must be in 0..1.
    static void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                              const int* indices, int indexCount, BlendMode blend = BlendMode::Alpha);
    // An axis-aligned textured quad (uv rect in 0..1), optionally rotated about its centre.
    static void DrawQuad(const Texture* texture, Rect screenRect, Color color, Rect uv = {0, 0, 1, 1},
                         float rotationDegrees = 0.f);
    // Clip later draws to this screen rectangle (scroll views); pop with PopClip.
    static void PushClip(Rect screenRect);
    static void PopClip();

    // Size of the drawable area in pixels (the window, or the offscreen target).
    static int ScreenWidth();
    static int ScreenHeight();
    // Screen offset applied to everything drawn this frame (the desktop vibration nudge).
    static Vector2 shakeOffset;
};
