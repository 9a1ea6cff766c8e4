#pragma once
// Draws the queue's batches into a plain RGBA8 pixel buffer on the CPU: the headless target's
// rasteriser. SDL's software renderer handles a vertex-coloured or blended triangle through a
// temporary surface per triangle, which made a full-screen slime of ten thousand triangles cost
// about 100 ms; here each triangle is a few integer edge steps per pixel.
//
// Pixels are covered when their centre is inside the triangle, with a top-left rule on the edges
// and exact integer edge functions on vertices snapped to 1/16 pixel, so triangles that share an
// edge never both draw (or both miss) a pixel: an additive pass over a mesh shows no seams. Texels
// are sampled nearest, modulated by the interpolated vertex colour, then written, alpha-blended or
// added as the batch asks; fully opaque batches are copied without blending.

#include <cstdint>
#include <unordered_map>

#include "platform/render/Graphics.h"

class Texture;

class SoftwareRaster {
  public:
    // Row-major RGBA8, `pitch` bytes per row; the buffer stays the caller's.
    SoftwareRaster(uint8_t* pixels, int width, int height, int pitch);

    // Draws into another buffer (or another part of the same one) from now on.
    void Aim(uint8_t* pixels, int width, int height, int pitch);
    void Clear(Color background);
    void Draw(const DrawBatch& batch);
    // The buffer's pixels as width x height tightly packed rows (the smaller of the two sizes).
    void CopyTo(uint8_t* out, int width, int height) const;
    // Forgets what it knew about a texture that is going away.
    void Forget(const Texture& texture) { opaque_.erase(&texture); }
    // True when every pixel of `texture` has alpha 255 (remembered per version of its pixels).
    bool Opaque(const Texture& texture);

  private:
    struct Opacity {
        unsigned version = 0;
        bool opaque = false;
    };

    uint8_t* pixels_;
    int width_, height_, pitch_;
    std::unordered_map<const Texture*, Opacity> opaque_;
};
