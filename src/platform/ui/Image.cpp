#include "platform/ui/Image.h"

#include <cmath>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace {
// The whole quad as a fan, corners bottom-left, top-left, top-right, bottom-right (fractions of the rect).
void Quad(float x0, float y0, float x1, float y1, std::vector<Vector2>& f) {
    f = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
}

// Where the ray from the centre at `degrees` leaves the unit square, as fractions 0..1 of the rect.
Vector2 EdgePoint(double degrees) {
    double a = degrees * 3.14159265358979323846 / 180.0;
    double c = std::cos(a), s = std::sin(a);
    double m = std::max(std::fabs(c), std::fabs(s));
    return {static_cast<float>((c / m + 1) * 0.5), static_cast<float>((s / m + 1) * 0.5)};
}

// A pie of `amount` of a full turn starting at `startDegrees`, as fractions of the rect.
void Radial(double startDegrees, double amount, bool clockwise, std::vector<Vector2>& f) {
    double sweep = amount * 360.0 * (clockwise ? -1 : 1);
    double end = startDegrees + sweep;
    f = {{0.5f, 0.5f}, EdgePoint(startDegrees)};
    // The square's corners sit at 45 + 90k degrees; each one inside the sweep is a vertex.
    double step = clockwise ? -90.0 : 90.0;
    double corner = clockwise ? std::floor((startDegrees - 45.0) / 90.0) * 90.0 + 45.0
                              : std::ceil((startDegrees - 45.0) / 90.0) * 90.0 + 45.0;
    if (corner == startDegrees) corner += step;
    for (; clockwise ? corner > end : corner < end; corner += step) f.push_back(EdgePoint(corner));
    f.push_back(EdgePoint(end));
}

const double kRadialStart[4] = {-90.0, 0.0, 90.0, 180.0};  // bottom, right, top, left
}  // namespace

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.height <= 0)
        return r;
    float want = sprite->rect.width / sprite->rect.height;
    float have = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot;
    if (have > want) {
        float w = r.height * want;
        return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
    }
    float h = r.width / want;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
}

void Image::BuildShape(std::vector<Vector2>& points, std::vector<Vector2>& uvs) const {
    points.clear();
    uvs.clear();
    if (!rectTransform()) return;
    float amount = fillAmount;
    std::vector<Vector2> f;  // fractions of the rect, y up
    if (type == Type::Simple || amount >= 1.f)
        Quad(0, 0, 1, 1, f);
    else if (amount <= 0.f)
        return;
    else if (fillMethod == FillMethod::Horizontal)
        fillOrigin == Right ? Quad(1 - amount, 0, 1, 1, f) : Quad(0, 0, amount, 1, f);
    else if (fillMethod == FillMethod::Vertical)
        fillOrigin == Top ? Quad(0, 1 - amount, 1, 1, f) : Quad(0, 0, 1, amount, f);
    else
        Radial(kRadialStart[Mathf::Clamp(fillOrigin, 0, 3)], amount, fillClockwise, f);
    Rect r = DrawRect();
    Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
    for (Vector2 p : f) {
        points.push_back({r.x + p.x * r.width, r.y + p.y * r.height});
        uvs.push_back({uv.x + p.x * uv.width, uv.y + (1 - p.y) * uv.height});  // texture rows run downwards
    }
}

void Image::Draw(const UIDrawContext& ctx) {
    std::vector<Vector2> points, uvs;
    BuildShape(points, uvs);
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    ctx.DrawFan(tex, transform->localToWorldMatrix(), points, uvs, DrawColor());
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    rt->SetSizeWithCurrentAnchors(0, sprite->rect.width);
    rt->SetSizeWithCurrentAnchors(1, sprite->rect.height);
}
