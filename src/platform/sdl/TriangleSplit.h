#pragma once
// SDL's software renderer maps textures with 32-bit fixed-point sums that overflow on big
// triangles over big textures (a full-screen backdrop shows a torn wedge). Splitting such
// triangles along their longest edge until each one is small enough keeps every sum in range; the
// pieces share their vertices exactly, so no seam appears.

#include <vector>

#include "platform/render/Graphics.h"

namespace TriangleSplit {

// True when the software renderer could overflow on this triangle over a texture of that size.
bool TooLarge(const PackedVertex& a, const PackedVertex& b, const PackedVertex& c, int textureWidth,
              int textureHeight);
// Rewrites the triangle list so that no triangle is TooLarge. Returns false when nothing changed.
bool SplitLarge(std::vector<PackedVertex>& vertices, std::vector<int>& indices, int textureWidth,
                int textureHeight);

}  // namespace TriangleSplit
