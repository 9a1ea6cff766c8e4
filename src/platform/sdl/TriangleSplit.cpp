/*
 * Cuts oversized textured triangles into smaller ones by repeated halving. SplitLarge first scans
 * the list with TooLarge and leaves it alone if nothing exceeds the limit; otherwise Split
 * recurses over each triangle. Midpoints are appended to the caller's vertices, so existing
 * indices stay valid, while the index list is built anew.
 */
#include "platform/sdl/TriangleSplit.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace TriangleSplit {

namespace {
// Twice the triangle's area in pixels, times the largest texel coordinate, must stay well inside
// 31 bits once SDL adds its sub-pixel bits.
constexpr double kLimit = 1 << 26;
// Ends the recursion: one triangle yields at most 2^12 = 4096 pieces.
constexpr int kMaxDepth = 12;

PackedVertex Mid(const PackedVertex& a, const PackedVertex& b) {
    // The sum is done in int, so 255 + 255 does not wrap, and halves round up: 10 and 11 give 11.
    auto avg = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, avg(a.r, b.r),      avg(a.g, b.g),
            avg(a.b, b.b),      avg(a.a, b.a),      (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f};
}

float Length2(const PackedVertex& a, const PackedVertex& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

void Split(std::vector<PackedVertex>& out, std::vector<int>& idx, int a, int b, int c, int w, int h,
           int depth) {
    if (depth >= kMaxDepth || !TooLarge(out[a], out[b], out[c], w, h)) {
        idx.insert(idx.end(), {a, b, c});
        return;
    }
    // Rotate so that a-b is the longest edge, then cut it in half.
    float ab = Length2(out[a], out[b]), bc = Length2(out[b], out[c]), ca = Length2(out[c], out[a]);
    if (bc >= ab && bc >= ca)
        std::tie(a, b, c) = std::make_tuple(b, c, a);
    else if (ca >= ab && ca >= bc)
        std::tie(a, b, c) = std::make_tuple(c, a, b);
    // Corners travel as indices because push_back may move the vertex storage.
    int m = static_cast<int>(out.size());
    out.push_back(Mid(out[a], out[b]));
    // Both halves keep the parent's winding order.
    Split(out, idx, a, m, c, w, h, depth + 1);
    Split(out, idx, m, b, c, w, h, depth + 1);
}
}  // namespace

bool TooLarge(const PackedVertex& a, const PackedVertex& b, const PackedVertex& c, int w, int h) {
    double area2 = std::fabs((b.x - a.x) * static_cast<double>(c.y - a.y) -
                             (c.x - a.x) * static_cast<double>(b.y - a.y));
    double texel = 0;
    for (const PackedVertex* p : {&a, &b, &c})
        texel = std::max({texel, p->u * static_cast<double>(w), p->v * static_cast<double>(h)});
    // With texel 1024, a 1080 x 1920 right triangle has area2 2073600 and is far over the limit.
    // Five halvings bring it to 64800, and 64800 * 1025 is about 66.4 million, just under 67.1
    // million.
    return area2 * (texel + 1) > kLimit;
}

bool SplitLarge(std::vector<PackedVertex>& vertices, std::vector<int>& indices, int w, int h) {
    bool any = false;
    for (size_t t = 0; t + 2 < indices.size() && !any; t += 3)
        any = TooLarge(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]], w, h);
    if (!any) return false;
    std::vector<int> out;
    out.reserve(indices.size() * 2);
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
        Split(vertices, out, indices[t], indices[t + 1], indices[t + 2], w, h, 0);
    indices = std::move(out);
    return true;
}

}  // namespace TriangleSplit
