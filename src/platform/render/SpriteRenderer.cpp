/*
 * Draws a sprite as one textured quad: local corners from size and pivot go through the object's
 * and camera's matrices to screen points, then to Graphics.
 */
#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

Vector2 SpriteRenderer::size() const {
    if (!sprite || sprite->pixelsPerUnit <= 0.f) return {};
    return sprite->size() / sprite->pixelsPerUnit;
}

void SpriteRenderer::Render(const Camera& camera) {
    if (!sprite || !sprite->texture) return;
    Vector2 s = size();
    if (s.x <= 0.f || s.y <= 0.f) return;
    // A 200x100 pixel sprite at 100 pixels per unit with a centred pivot spans -1..1 by -0.5..0.5.
    float x0 = -sprite->pivot.x * s.x, x1 = x0 + s.x;
    float y0 = -sprite->pivot.y * s.y, y1 = y0 + s.y;
    Rect uv = sprite->uv();
    float u0 = uv.x, u1 = uv.xMax(), vTop = uv.y, vBottom = uv.yMax();
    // Flipping swaps texture coordinates, not corners, so the quad stays in place around its
    // pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(vTop, vBottom);
    Color c = color;
    if (material) c = c * material->DrawColor();
    const Vector3 local[4] = {{x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}, {x0, y0, 0}};
    const Vector2 uvs[4] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
    Matrix4x4 toView = camera.viewMatrix() * transform->localToWorldMatrix();
    float height = static_cast<float>(Graphics::ScreenHeight());
    Vertex2D v[4];
    for (int i = 0; i < 4; ++i) {
        Vector3 p = camera.ViewToScreenPoint(toView.MultiplyPoint3x4(local[i]));
        // The camera's screen points count y up from the bottom, the vertices down from the top.
        v[i] = {{p.x, height - p.y}, c, uvs[i]};
    }
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    Graphics::DrawTriangles(sprite->texture.get(), v, 4, kQuad, 6, blend);
}
