// The headless rasteriser on a small buffer: which pixels a triangle owns, how colours are written.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/SoftwareRaster.h"
#include "platform/render/Texture.h"

namespace {
constexpr int kSide = 32;

struct Canvas {
    std::vector<uint8_t> px = std::vector<uint8_t>(kSide * kSide * 4, 0);
    SoftwareRaster raster{px.data(), kSide, kSide, kSide * 4};
    const uint8_t* At(int x, int y) const { return &px[(static_cast<size_t>(y) * kSide + x) * 4]; }
};

PackedVertex V(float x, float y, uint8_t grey = 255, uint8_t a = 255, float u = 0, float v = 0) {
    return {x, y, grey, grey, grey, a, u, v};
}

DrawBatch Batch(std::vector<PackedVertex> v, std::vector<int> i, BlendMode blend = BlendMode::Alpha) {
    DrawBatch b;
    b.blend = blend;
    b.vertices = std::move(v);
    b.indices = std::move(i);
    return b;
}
}  // namespace

// Meshes of triangles sharing edges, drawn additively at a low level: a pixel drawn twice would be
// twice as bright (a seam), a pixel missed would stay black (a crack). One mesh is skewed and
// jittered; in the other every edge runs exactly through pixel centres, where only the tie rule decides.
TEST(SoftwareRasterTest, TrianglesSharingEdgesCoverEachPixelOnce) {
    for (bool onCentres : {false, true}) {
        Canvas c;
        std::vector<PackedVertex> v;
        for (int y = 0; y <= 4; ++y)
            for (int x = 0; x <= 4; ++x)  // larger than the canvas
                v.push_back(onCentres ? V(-7.5f + x * 10.f, -7.5f + y * 10.f, 40)
                                      : V(-3.3f + x * 9.7f + y * 0.7f + 0.37f * std::sin(x * 7.f + y),
                                          -2.1f + y * 9.1f + 0.41f * std::cos(x * 3.f + y * 5.f), 40));
        std::vector<int> idx;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                int i = y * 5 + x;
                idx.insert(idx.end(), {i, i + 1, i + 5, i + 1, i + 6, i + 5});
            }
        c.raster.Draw(Batch(v, idx, BlendMode::Additive));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) ASSERT_EQ(c.At(x, y)[0], 40) << x << "," << y << " " << onCentres;
    }
}

TEST(SoftwareRasterTest, WindingDoesNotMatterAndPixelCentresDecide) {
    for (bool reversed : {false, true}) {
        Canvas c;
        std::vector<int> idx = reversed ? std::vector<int>{0, 2, 1} : std::vector<int>{0, 1, 2};
        c.raster.Draw(Batch({V(2, 2), V(10, 2), V(2, 10)}, idx));
        EXPECT_EQ(c.At(2, 2)[0], 255);  // centre (2.5, 2.5) inside
        EXPECT_EQ(c.At(1, 2)[0], 0);    // left of the triangle
        EXPECT_EQ(c.At(6, 6)[0], 0);    // centre (6.5, 6.5) past the long edge
        EXPECT_EQ(c.At(5, 4)[0], 255);  // centre (5.5, 4.5) just inside it
        EXPECT_EQ(c.At(10, 2)[0], 0);   // the corner's own pixel centre is outside
    }
}

TEST(SoftwareRasterTest, ClipAndBrokenInputDrawNothingOutside) {
    Canvas c;
    DrawBatch clipped = Batch({V(0, 0), V(32, 0), V(0, 32), V(32, 32)}, {0, 1, 2, 1, 3, 2});
    clipped.clipped = true;
    clipped.clip = {4, 6, 8, 10};
    c.raster.Draw(clipped);
    EXPECT_EQ(c.At(4, 6)[0], 255);
    EXPECT_EQ(c.At(11, 15)[0], 255);
    EXPECT_EQ(c.At(12, 15)[0], 0);
    EXPECT_EQ(c.At(11, 16)[0], 0);
    EXPECT_EQ(c.At(3, 6)[0], 0);
    // Indices past the vertices, a vertex at infinity, a huge triangle: skipped or cut, never out of bounds.
    Canvas d;
    d.raster.Draw(Batch({V(0, 0), V(1e30f, 0), V(0, INFINITY)}, {0, 1, 2, 0, 1, 7, -1, 0, 1}));
    d.raster.Draw(Batch({V(-1e9f, -1e9f), V(1e9f, -1e9f), V(0, 1e9f)}, {0, 1, 2}));
    EXPECT_EQ(d.At(16, 16)[0], 255);
}

struct WriteCase {
    const char* name;
    BlendMode blend;
    uint8_t grey, alpha;
    uint8_t expected;  // red channel over a background of 100
};

class SoftwareRasterWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SoftwareRasterWrite, BlendsOverTheBackground) {
    const WriteCase& w = GetParam();
    Canvas c;
    c.raster.Clear({100 / 255.f, 100 / 255.f, 100 / 255.f, 1});
    c.raster.Draw(Batch({V(0, 0, w.grey, w.alpha), V(32, 0, w.grey, w.alpha), V(0, 32, w.grey, w.alpha)},
                        {0, 1, 2}, w.blend));
    EXPECT_NEAR(c.At(3, 3)[0], w.expected, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, SoftwareRasterWrite,
                         ::testing::Values(WriteCase{"opaque", BlendMode::Alpha, 200, 255, 200},
                                           WriteCase{"half", BlendMode::Alpha, 200, 128, 150},
                                           WriteCase{"invisible", BlendMode::Alpha, 200, 0, 100},
                                           WriteCase{"added", BlendMode::Additive, 80, 255, 180},
                                           WriteCase{"addedHalf", BlendMode::Additive, 80, 128, 140},
                                           WriteCase{"addedPastWhite", BlendMode::Additive, 250, 255, 255}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRasterTest, TexelsAreModulatedByTheInterpolatedColour) {
    Texture tex(2, 1);
    tex.SetPixel(0, 0, {1, 0, 0, 1});
    tex.SetPixel(1, 0, {0, 0, 1, 1});
    Canvas c;
    DrawBatch b = Batch({{0, 0, 255, 255, 255, 255, 0, 0},
                         {32, 0, 255, 255, 255, 255, 1, 0},
                         {0, 32, 0, 0, 0, 255, 0, 1},
                         {32, 32, 0, 0, 0, 255, 1, 1}},
                        {0, 1, 2, 1, 3, 2});
    b.texture = &tex;
    c.raster.Draw(b);
    EXPECT_EQ(c.At(4, 0)[0], 251);  // left texel, white at the top (255 * 31.5/32 at row 0's centre)
    EXPECT_EQ(c.At(4, 0)[2], 0);
    EXPECT_EQ(c.At(28, 0)[2], 251);  // right texel
    EXPECT_EQ(c.At(28, 0)[0], 0);
    EXPECT_NEAR(c.At(4, 16)[0], 124, 1);  // half way down the colour fades to black
    EXPECT_LT(c.At(4, 31)[0], 8);
}

// A glyph atlas holds coverage only: drawn, it takes the vertex colour with the texel's coverage.
TEST(SoftwareRasterTest, AnAlphaOnlyPictureIsTheVertexColourWithItsCoverage) {
    Texture atlas(2, 1, Texture::Format::Alpha8);
    atlas.SetPixel(0, 0, {0, 0, 0, 1});
    atlas.SetPixel(1, 0, {0, 0, 0, 0.5f});
    EXPECT_EQ(atlas.pixels().size(), 2u);
    Canvas c;
    DrawBatch b = Batch({{0, 0, 200, 40, 0, 255, 0, 0},
                         {32, 0, 200, 40, 0, 255, 1, 0},
                         {0, 32, 200, 40, 0, 255, 0, 1},
                         {32, 32, 200, 40, 0, 255, 1, 1}},
                        {0, 1, 2, 1, 3, 2});
    b.texture = &atlas;
    c.raster.Draw(b);
    EXPECT_EQ(c.At(4, 4)[0], 200);
    EXPECT_EQ(c.At(4, 4)[1], 40);
    EXPECT_NEAR(c.At(28, 4)[0], 100, 1);  // half covered, over black
}
