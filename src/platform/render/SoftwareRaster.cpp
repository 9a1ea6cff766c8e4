#include "platform/render/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace {
constexpr int kSubBits = 4;  // vertices snap to 1/16 pixel
constexpr int64_t kSub = 1 << kSubBits;
constexpr float kMaxCoordinate = 1 << 16;  // pixels; farther geometry is cut there (no overflow)

enum class Write { Copy, Blend, Add };

struct Region {
    int x0, y0, x1, y1;  // x0..x1-1, y0..y1-1
};

struct Fixed {
    int64_t x, y;
};

// One triangle edge as an integer function of the pixel: >= 0 on the inside (top-left rule folded in).
struct EdgeFn {
    int64_t stepX, stepY, origin;  // value at pixel (0, 0), change per pixel to the right and down

    EdgeFn(Fixed a, Fixed b) {
        const int64_t dx = b.x - a.x, dy = b.y - a.y;
        stepX = -dy * kSub;
        stepY = dx * kSub;
        // Pixel centres sit at (x + 1/2, y + 1/2); an edge that is not top-left owns no pixel it
        // passes exactly through, so two triangles sharing it never both draw that pixel.
        const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        origin = dx * (kSub / 2 - a.y) - dy * (kSub / 2 - a.x) - (topLeft ? 0 : 1);
    }
    int64_t At(int x, int y) const { return origin + stepX * x + stepY * y; }
};

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Narrows [left, right] on one row to where the edge, worth `value` at `left`, stays >= 0.
void Narrow(const EdgeFn& e, int64_t value, int left, int& lo, int& hi) {
    if (e.stepX == 0) {
        if (value < 0) hi = lo - 1;
    } else if (e.stepX > 0) {
        lo = std::max<int64_t>(lo, left + FloorDiv(-value + e.stepX - 1, e.stepX));
    } else {
        hi = static_cast<int>(std::min<int64_t>(hi, left + FloorDiv(value, -e.stepX)));
    }
}

// A value across the triangle as a plane: its value at the triangle's top-left pixel (kept near the
// triangle, so a steep plane loses no precision) and its change per pixel.
struct Plane {
    float origin = 0, dx = 0, dy = 0;
};

struct Attributes {
    Plane r, g, b, a, u, v;
};

struct Weights {
    const EdgeFn &ca, &ab;  // their values over the area are the weights of b and of c
    int left, top;
    double invArea;
};

Plane PlaneThrough(float va, float vb, float vc, const Weights& w) {
    // value = va + (vb - va) * wb + (vc - va) * wc. The top-left bias shifts a weight by one part in
    // the area: it never shows in a colour or a texel.
    const double db = vb - va, dc = vc - va;
    Plane p;
    p.dx = static_cast<float>((db * w.ca.stepX + dc * w.ab.stepX) * w.invArea);
    p.dy = static_cast<float>((db * w.ca.stepY + dc * w.ab.stepY) * w.invArea);
    p.origin =
        static_cast<float>(va + (db * w.ca.At(w.left, w.top) + dc * w.ab.At(w.left, w.top)) * w.invArea);
    return p;
}

struct Source {
    const uint8_t* texels = nullptr;  // null: plain colour
    int width = 0, height = 0;
    bool alphaOnly = false;  // one byte of coverage a texel, the colour white
};

inline uint8_t Clamp255(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f) + 0.5f);
}

inline void Put(uint8_t* d, int r, int g, int b, int a, Write mode) {
    if (mode == Write::Copy || (mode == Write::Blend && a == 255)) {
        d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b);
        d[3] = static_cast<uint8_t>(a);
    } else if (mode == Write::Blend) {
        const int keep = 255 - a;
        d[0] = static_cast<uint8_t>((r * a + d[0] * keep + 127) / 255);
        d[1] = static_cast<uint8_t>((g * a + d[1] * keep + 127) / 255);
        d[2] = static_cast<uint8_t>((b * a + d[2] * keep + 127) / 255);
        d[3] = static_cast<uint8_t>(a + (d[3] * keep + 127) / 255);
    } else {
        d[0] = static_cast<uint8_t>(std::min(255, d[0] + (r * a + 127) / 255));
        d[1] = static_cast<uint8_t>(std::min(255, d[1] + (g * a + 127) / 255));
        d[2] = static_cast<uint8_t>(std::min(255, d[2] + (b * a + 127) / 255));
    }
}

// Pixels lo..hi of one row; `x` and `y` count from the triangle's top-left pixel.
void Span(uint8_t* row, int lo, int hi, int x, int y, const Attributes& at, const Source& src, Write mode) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    auto start = [&](const Plane& p) { return p.origin + p.dx * fx + p.dy * fy; };
    float r = start(at.r), g = start(at.g), b = start(at.b), a = start(at.a), u = start(at.u),
          v = start(at.v);
    constexpr float k = 1.f / 255.f;
    for (int px = lo; px <= hi; ++px) {
        int cr = Clamp255(r), cg = Clamp255(g), cb = Clamp255(b), ca = Clamp255(a);
        if (src.texels) {
            const int tx = std::clamp(static_cast<int>(u), 0, src.width - 1);
            const int ty = std::clamp(static_cast<int>(v), 0, src.height - 1);
            const size_t at = static_cast<size_t>(ty) * src.width + tx;
            if (src.alphaOnly) {
                ca = static_cast<int>(src.texels[at] * ca * k + 0.5f);
            } else {
                const uint8_t* t = src.texels + at * 4;
                cr = static_cast<int>(t[0] * cr * k + 0.5f), cg = static_cast<int>(t[1] * cg * k + 0.5f);
                cb = static_cast<int>(t[2] * cb * k + 0.5f), ca = static_cast<int>(t[3] * ca * k + 0.5f);
            }
        }
        if (ca != 0 || mode == Write::Copy) Put(row + static_cast<size_t>(px) * 4, cr, cg, cb, ca, mode);
        r += at.r.dx, g += at.g.dx, b += at.b.dx, a += at.a.dx, u += at.u.dx, v += at.v.dx;
    }
}

bool Snap(const PackedVertex& p, Fixed& out) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const float x = std::clamp(p.x, -kMaxCoordinate, kMaxCoordinate);
    const float y = std::clamp(p.y, -kMaxCoordinate, kMaxCoordinate);
    out = {static_cast<int64_t>(std::lround(x * kSub)), static_cast<int64_t>(std::lround(y * kSub))};
    return true;
}

void Triangle(uint8_t* pixels, int pitch, const Region& clip, const PackedVertex* va, const PackedVertex* vb,
              const PackedVertex* vc, const Source& src, Write mode) {
    Fixed a, b, c;
    if (!Snap(*va, a) || !Snap(*vb, b) || !Snap(*vc, c)) return;
    int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0) return;
    if (area < 0) std::swap(b, c), std::swap(vb, vc), area = -area;
    const EdgeFn ab(a, b), bc(b, c), ca(c, a);
    auto pixel = [](int64_t fixed) { return static_cast<int>(fixed >> kSubBits); };
    const int left = std::max(clip.x0, pixel(std::min({a.x, b.x, c.x})));
    const int right = std::min(clip.x1 - 1, pixel(std::max({a.x, b.x, c.x})));
    const int top = std::max(clip.y0, pixel(std::min({a.y, b.y, c.y})));
    const int bottom = std::min(clip.y1 - 1, pixel(std::max({a.y, b.y, c.y})));
    if (left > right || top > bottom) return;
    const Weights w{ca, ab, left, top, 1.0 / static_cast<double>(area)};
    const float uScale = static_cast<float>(src.width), vScale = static_cast<float>(src.height);
    const Attributes at{PlaneThrough(va->r, vb->r, vc->r, w),
                        PlaneThrough(va->g, vb->g, vc->g, w),
                        PlaneThrough(va->b, vb->b, vc->b, w),
                        PlaneThrough(va->a, vb->a, vc->a, w),
                        PlaneThrough(va->u * uScale, vb->u * uScale, vc->u * uScale, w),
                        PlaneThrough(va->v * vScale, vb->v * vScale, vc->v * vScale, w)};
    for (int y = top; y <= bottom; ++y) {
        int lo = left, hi = right;
        Narrow(ab, ab.At(left, y), left, lo, hi);
        Narrow(bc, bc.At(left, y), left, lo, hi);
        Narrow(ca, ca.At(left, y), left, lo, hi);
        if (lo <= hi)
            Span(pixels + static_cast<size_t>(y) * pitch, lo, hi, lo - left, y - top, at, src, mode);
    }
}

bool AllOpaque(const DrawBatch& batch) {
    for (const PackedVertex& v : batch.vertices)
        if (v.a != 255) return false;
    return true;
}
}  // namespace

SoftwareRaster::SoftwareRaster(uint8_t* pixels, int width, int height, int pitch)
    : pixels_(pixels), width_(width), height_(height), pitch_(pitch) {}

void SoftwareRaster::Aim(uint8_t* pixels, int width, int height, int pitch) {
    pixels_ = pixels, width_ = std::max(0, width), height_ = std::max(0, height), pitch_ = pitch;
}

void SoftwareRaster::CopyTo(uint8_t* out, int width, int height) const {
    const int w = std::min(width, width_), h = std::min(height, height_);
    for (int y = 0; y < h; ++y)
        std::copy_n(pixels_ + static_cast<size_t>(y) * pitch_, static_cast<size_t>(w) * 4,
                    out + static_cast<size_t>(y) * width * 4);
}

void SoftwareRaster::Clear(Color c) {
    const uint8_t px[4] = {Clamp255(c.r * 255.f), Clamp255(c.g * 255.f), Clamp255(c.b * 255.f), 255};
    for (int y = 0; y < height_; ++y) {
        uint8_t* row = pixels_ + static_cast<size_t>(y) * pitch_;
        for (int x = 0; x < width_; ++x) std::copy(px, px + 4, row + static_cast<size_t>(x) * 4);
    }
}

bool SoftwareRaster::Opaque(const Texture& texture) {
    Opacity& known = opaque_[&texture];
    if (known.version == texture.version() + 1) return known.opaque;
    const auto& px = texture.pixels();
    const size_t step = static_cast<size_t>(texture.bytesPerPixel());
    known.opaque = true;
    for (size_t i = step - 1; i < px.size() && known.opaque; i += step) known.opaque = px[i] == 255;
    known.version = texture.version() + 1;
    return known.opaque;
}

void SoftwareRaster::Draw(const DrawBatch& batch) {
    Region clip{0, 0, width_, height_};
    if (batch.clipped) {
        const int x = static_cast<int>(batch.clip.x), y = static_cast<int>(batch.clip.y);
        clip = {std::max(0, x), std::max(0, y), std::min(width_, x + static_cast<int>(batch.clip.width)),
                std::min(height_, y + static_cast<int>(batch.clip.height))};
        if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    }
    Source src;
    if (batch.texture) {
        if (batch.texture->width() <= 0 || batch.texture->height() <= 0) return;
        src = {batch.texture->pixels().data(), batch.texture->width(), batch.texture->height(),
               batch.texture->format() == Texture::Format::Alpha8};
    }
    Write mode = batch.blend == BlendMode::Additive ? Write::Add : Write::Blend;
    // Opaque triangles cover whatever is below them: copied, not blended.
    if (mode == Write::Blend && (!batch.texture || Opaque(*batch.texture)) && AllOpaque(batch))
        mode = Write::Copy;
    const auto& v = batch.vertices;
    const int count = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const int i0 = batch.indices[i], i1 = batch.indices[i + 1], i2 = batch.indices[i + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) continue;
        Triangle(pixels_, pitch_, clip, &v[i0], &v[i1], &v[i2], src, mode);
    }
}
