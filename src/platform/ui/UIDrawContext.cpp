/*
 * Carries shapes from an element's local space to triangles for Graphics. DrawQuad builds four
 * corners and passes them to DrawFan, which maps, clamps and indexes them. PixelBounds maps
 * corners through the same ToPixels, so a clip rectangle lines up with what is drawn.
 */
#include "platform/ui/UIDrawContext.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"

Vector2 UIDrawContext::ToPixels(const Matrix4x4& m, Vector2 local) const {
    Vector2 s = canvas.WorldToScreen(m.MultiplyPoint3x4(Vector3(local)));
    // Screen y grows upwards, pixel rows downwards: on a screen 1000 high, y = 100 becomes 900.
    return {s.x, static_cast<float>(Screen::height) - s.y};
}

namespace {
// Only clamps each channel to 0..1; alpha is not multiplied into the colour here.
Color Premixed(Color c) {
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
}
Vector2 ClampUV(Vector2 uv) {
    return {Mathf::Clamp01(uv.x), Mathf::Clamp01(uv.y)};
}
}  // namespace

void UIDrawContext::DrawQuad(const Texture* texture, const Matrix4x4& m, Rect r, Rect uv, Color color) const {
    std::vector<Vector2> pts{
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // Local y grows upwards, texture rows downwards: the top edge takes the uv rectangle's top.
    std::vector<Vector2> uvs{
        {uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}};
    DrawFan(texture, m, pts, uvs, color);
}

void UIDrawContext::DrawFan(const Texture* texture, const Matrix4x4& m, const std::vector<Vector2>& points,
                            const std::vector<Vector2>& uvs, Color color) const {
    // Each point reads the uv at its own index, so the two lists must match in length; otherwise
    // nothing is drawn.
    if (points.size() < 3 || uvs.size() != points.size() || color.a <= 0) return;
    std::vector<Vertex2D> v;
    v.reserve(points.size());
    Color c = Premixed(color);
    for (size_t i = 0; i < points.size(); ++i) v.push_back({ToPixels(m, points[i]), c, ClampUV(uvs[i])});
    std::vector<int> idx;
    // Four points give the triangles (0, 1, 2) and (0, 2, 3); n points give n - 2.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    Graphics::DrawTriangles(texture, v.data(), static_cast<int>(v.size()), idx.data(),
                            static_cast<int>(idx.size()));
}

Rect UIDrawContext::PixelBounds(const Matrix4x4& m, Rect r) const {
    // A turned rectangle can have its extremes at any corner: a 100 x 100 square at 45 degrees
    // gets bounds of about 141 x 141 at one pixel per unit.
    Vector2 c[4] = {ToPixels(m, {r.xMin(), r.yMin()}), ToPixels(m, {r.xMin(), r.yMax()}),
                    ToPixels(m, {r.xMax(), r.yMax()}), ToPixels(m, {r.xMax(), r.yMin()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
