/*
 * Shifts a picture by an offset, with wrap-around, by copying its pixels into a texture kept here.
 * The copy is made again only when the source, its version or the shift in whole pixels changes;
 * with no shift the source itself is returned.
 */
#include "platform/render/OffsetTexture.h"

#include <cmath>
#include <cstring>

namespace {
// In C++ % keeps the sign, so -1 % 4 is -1; adding n makes it 3.
int Wrap(int v, int n) {
    return ((v % n) + n) % n;
}
}  // namespace

const Texture* OffsetTexture::Get(const std::shared_ptr<Texture>& source, Vector2 offset) {
    if (!source) return nullptr;
    int w = source->width(), h = source->height();
    if (w <= 0 || h <= 0 || !std::isfinite(offset.x) || !std::isfinite(offset.y)) return source.get();
    double fx = offset.x - std::floor(offset.x), fy = offset.y - std::floor(offset.y);
    // Rounding can reach the full size: 0.999 of 100 pixels rounds to 100, which Wrap turns into
    // 0.
    int dx = Wrap(static_cast<int>(std::lround(fx * w)), w),
        dy = Wrap(static_cast<int>(std::lround(fy * h)), h);
    if (dx == 0 && dy == 0) return source.get();
    if (shifted_ && source_.lock() == source && sourceVersion_ == source->version() && dx == dx_ && dy == dy_)
        return shifted_.get();
    if (!shifted_ || shifted_->width() != w || shifted_->height() != h)
        shifted_ = std::make_shared<Texture>(w, h);
    const auto& src = source->pixels();
    auto& dst = shifted_->MutablePixels();
    size_t row = static_cast<size_t>(w) * 4;
    // Column c shows source column c + dx; an upward offset moves the picture down on screen, so
    // row r shows source row r - dy (rows count from the top).
    for (int r = 0; r < h; ++r) {
        const uint8_t* s = &src[static_cast<size_t>(Wrap(r - dy, h)) * row];
        uint8_t* d = &dst[static_cast<size_t>(r) * row];
        // Each row is copied in two pieces: with w = 4 and dx = 1, ABCD becomes BCD, then A.
        size_t tail = static_cast<size_t>(w - dx) * 4;
        std::memcpy(d, s + static_cast<size_t>(dx) * 4, tail);
        std::memcpy(d + tail, s, static_cast<size_t>(dx) * 4);
    }
    shifted_->name = source->name;
    source_ = source;
    sourceVersion_ = source->version();
    dx_ = dx;
    dy_ = dy;
    return shifted_.get();
}
