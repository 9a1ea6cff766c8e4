/*
 * Holds a picture as four floats per pixel and does the painting, resizing and saving that the
 * generators build on. Pixel access goes through Index, which wraps coordinates, so a mark that
 * crosses one edge comes back at the opposite one. Disc works out coverage and shading and leaves
 * the compositing to Blend. Set does not limit colours, which may run past 1 until SavePng clamps
 * them on the way to bytes.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {
float Clamp01(float v) {
    return std::min(1.f, std::max(0.f, v));
}
}  // namespace

Rgb Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(const Rgb& c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}
Rgb Lighten(const Rgb& c, float t) {
    return Mix(c, Rgb{1.f, 1.f, 1.f}, t);
}
Rgb FromHex(unsigned hex) {
    return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f};
}

// Rotates the colour about the grey axis: cheap, keeps lightness roughly, good enough for shimmer.
Rgb HueShift(const Rgb& c, float degrees) {
    // Each row of this matrix sums to 1, so greys stay put. At 120 degrees the channels just trade
    // places and pure red becomes pure green; other angles can push a channel outside 0..1, hence
    // the clamps.
    const float a = degrees * 3.14159265f / 180.f;
    const float cs = std::cos(a), sn = std::sin(a), k = 1.f / 3.f, sq = std::sqrt(k);
    const float m00 = cs + (1 - cs) * k, m01 = k * (1 - cs) - sq * sn, m02 = k * (1 - cs) + sq * sn;
    const float m10 = k * (1 - cs) + sq * sn, m11 = cs + k * (1 - cs), m12 = k * (1 - cs) - sq * sn;
    const float m20 = k * (1 - cs) - sq * sn, m21 = k * (1 - cs) + sq * sn, m22 = cs + k * (1 - cs);
    return {Clamp01(c.r * m00 + c.g * m01 + c.b * m02), Clamp01(c.r * m10 + c.g * m11 + c.b * m12),
            Clamp01(c.r * m20 + c.g * m21 + c.b * m22)};
}

Image::Image(int width, int height, Rgb fill, float alpha)
    : width_(width), height_(height), px_(static_cast<size_t>(width) * height * 4) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, fill, alpha);
}

int Image::Index(int x, int y) const {
    // The remainder of a negative number is negative, so the width is added and the remainder
    // taken again: at width 512, -1 becomes 511.
    x = ((x % width_) + width_) % width_;
    y = ((y % height_) + height_) % height_;
    return (y * width_ + x) * 4;
}

Image Image::Shrunk(int width, int height) const {
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer bounds split the source without gaps or overlap: from 512 to 192, pixel 0
            // averages columns 0-1 and pixel 1 columns 2-4. The max keeps at least one column when
            // the target is larger, so n is never 0.
            const int x0 = x * width_ / width, x1 = std::max(x0 + 1, (x + 1) * width_ / width);
            const int y0 = y * height_ / height, y1 = std::max(y0 + 1, (y + 1) * height_ / height);
            float sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += px_[Index(sx, sy) + c];
            const float n = static_cast<float>((x1 - x0) * (y1 - y0));
            out.Set(x, y, {sum[0] / n, sum[1] / n, sum[2] / n}, sum[3] / n);
        }
    return out;
}

Rgb Image::Get(int x, int y) const {
    const int i = Index(x, y);
    return {px_[i], px_[i + 1], px_[i + 2]};
}

float Image::Alpha(int x, int y) const {
    return px_[Index(x, y) + 3];
}

void Image::Set(int x, int y, const Rgb& c, float alpha) {
    const int i = Index(x, y);
    px_[i] = c.r;
    px_[i + 1] = c.g;
    px_[i + 2] = c.b;
    px_[i + 3] = alpha;
}

void Image::Blend(int x, int y, const Rgb& c, float a) {
    a = Clamp01(a);
    if (a <= 0.f) return;
    const int i = Index(x, y);
    // Source-over with colour that is not premultiplied: over an opaque pixel w equals a, while
    // over a fully transparent one w is 1, so the colour stored there does not tint the mark.
    const float da = px_[i + 3], oa = a + da * (1 - a);
    if (oa <= 0.f) return;
    const float w = a / oa;
    px_[i] += (c.r - px_[i]) * w;
    px_[i + 1] += (c.g - px_[i + 1]) * w;
    px_[i + 2] += (c.b - px_[i + 2]) * w;
    px_[i + 3] = oa;
}

void Image::Disc(float cx, float cy, float radius, const Rgb& c, float opacity) {
    const int x0 = static_cast<int>(std::floor(cx - radius - 1)),
              x1 = static_cast<int>(std::ceil(cx + radius + 1));
    const int y0 = static_cast<int>(std::floor(cy - radius - 1)),
              y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The edge is a ramp one pixel wide: a pixel centre exactly on the radius gets half
            // coverage.
            const float cover = Clamp01(radius - d + 0.5f);
            if (cover <= 0.f) continue;
            // A little 3D: lighter towards the top-left, darker at the lower-right rim.
            const float shade = 1.f + 0.18f * (-(dx + dy) / (radius * 1.414f + 1e-3f));
            Blend(x, y, Rgb{Clamp01(c.r * shade), Clamp01(c.g * shade), Clamp01(c.b * shade)},
                  cover * opacity);
        }
}

bool Image::SavePng(const std::string& path, int channels) const {
    // Copies the first `channels` floats of each pixel, so the count must be 1 to 4.
    std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * channels);
    for (int p = 0; p < width_ * height_; ++p)
        for (int ch = 0; ch < channels; ++ch)
            out[p * channels + ch] = static_cast<uint8_t>(std::lround(Clamp01(px_[p * 4 + ch]) * 255.f));
    return stbi_write_png(path.c_str(), width_, height_, channels, out.data(), width_ * channels) != 0;
}
