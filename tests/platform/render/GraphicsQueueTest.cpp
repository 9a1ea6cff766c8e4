// The drawing queue: batching, clipping and what it does with broken draws.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "platform/core/Screen.h"
#include "platform/device/ImageWriter.h"
#include "platform/render/RenderFixture.h"

namespace {
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1};
}

// Starts each test with a camera on a black background and no world objects, so the statistics
// count what the overlay draws and black marks the places it left alone.
class GraphicsQueueTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera(4.f, Color::black());
    }
    // Draws through a single overlay and returns the frame.
    template <class F>
    std::shared_ptr<Texture> DrawWith(F draw) {
        int id = RenderSystem::AddOverlay(0, draw);
        auto frame = DrawOneFrame();
        // Removed before returning, since callers pass lambdas that refer to their own local
        // variables and must not run in a later frame.
        RenderSystem::RemoveOverlay(id);
        return frame;
    }
};

TEST_F(GraphicsQueueTest, QuadsSharingATextureGoOutAsOneCall) {
    auto a = Solid(kRed), b = Solid(kGreen);
    DrawWith([&] {
        for (int i = 0; i < 100; ++i) Graphics::DrawQuad(a.get(), {float(i), 0, 4, 4}, Color::white());
    });
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 1);
    // Each quad is two triangles, so 100 quads make 200.
    EXPECT_EQ(Graphics::FrameStats().triangles, 200);
    DrawWith([&] {
        // The quads are 4 px wide and 1 px apart, so neighbours overlap. Grouping them by texture
        // would save calls but change which one is on top.
        for (int i = 0; i < 10; ++i)
            Graphics::DrawQuad((i % 2 ? a : b).get(), {float(i), 0, 4, 4}, Color::white());
    });
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 10);  // alternating pictures keep their order
}

TEST_F(GraphicsQueueTest, LaterDrawsCoverEarlierOnesAcrossTextures) {
    auto a = Solid(kRed), b = Solid(kGreen);
    auto frame = DrawWith([&] {
        Graphics::DrawQuad(a.get(), {0, 0, 50, 50}, Color::white());
        Graphics::DrawQuad(b.get(), {25, 25, 50, 50}, Color::white());
        // Goes back to the first texture. Joining this quad to the first batch would put it under
        // the green one, and (45, 45) would come out green.
        Graphics::DrawQuad(a.get(), {40, 40, 10, 10}, Color::white());
    });
    EXPECT_COLOR_NEAR(At(frame, 10, 10), kRed);
    EXPECT_COLOR_NEAR(At(frame, 30, 30), kGreen);
    EXPECT_COLOR_NEAR(At(frame, 45, 45), kRed);
}

TEST_F(GraphicsQueueTest, ClipRectanglesNestAndLimitDrawing) {
    auto frame = DrawWith([] {
        Graphics::PushClip({0, 0, 100, 100});
        Graphics::PushClip({50, 50, 100, 100});  // together: 50..100
        // As large as the screen, so the edges that show come from the clips alone.
        Graphics::DrawQuad(nullptr, {0, 0, 200, 400}, kRed);
        Graphics::PopClip();
        // After one PopClip the outer clip of 0..100 is in force again. This quad lies inside it
        // but outside the inner clip, so it shows only if the pop restored the outer one.
        Graphics::DrawQuad(nullptr, {0, 0, 20, 20}, kGreen);
        Graphics::PopClip();
        Graphics::PopClip();  // one too many: logged, harmless
    });
    EXPECT_COLOR_NEAR(At(frame, 75, 75), kRed);
    EXPECT_COLOR_NEAR(At(frame, 120, 75), Color::black());
    EXPECT_COLOR_NEAR(At(frame, 40, 40), Color::black());
    EXPECT_COLOR_NEAR(At(frame, 10, 10), kGreen);
    EXPECT_EQ(LoggedCount("PopClip"), 1);
}

TEST_F(GraphicsQueueTest, RotatedQuadTurnsCounterClockwiseOnScreen) {
    // The bar turns about its centre (100, 200): it covers 50..150 by 190..210 before and 90..110
    // by 150..250 after. The first probe is hit only by the turned bar, the second only by the
    // unturned one.
    auto frame = DrawWith([] { Graphics::DrawQuad(nullptr, {50, 190, 100, 20}, kRed, {0, 0, 1, 1}, 90.f); });
    EXPECT_COLOR_NEAR(At(frame, 100, 160), kRed);  // a 100 x 20 bar turned upright
    EXPECT_COLOR_NEAR(At(frame, 60, 200), Color::black());
}

TEST_F(GraphicsQueueTest, BrokenDrawsAreDroppedAndCountedNeverDrawn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Vertex2D good[3] = {{{0, 0}, kRed, {0, 0}}, {{50, 0}, kRed, {1, 0}}, {{0, 50}, kRed, {0, 1}}};
    // The same triangle as the good one but green and with one coordinate that is not a number, so
    // a single bad corner must reject the whole draw.
    Vertex2D bad[3] = {{{nan, 0}, kGreen, {0, 0}}, {{50, 0}, kGreen, {1, 0}}, {{0, 50}, kGreen, {0, 1}}};
    // With three vertices the valid indices are 0 to 2, so 7 is past the end and -1 is before the
    // start.
    const int tri[3] = {0, 1, 2}, outside[3] = {0, 1, 7}, negative[3] = {0, -1, 2};
    auto frame = DrawWith([&] {
        Graphics::DrawTriangles(nullptr, good, 3, tri, 3);
        Graphics::DrawTriangles(nullptr, bad, 3, tri, 3);
        Graphics::DrawTriangles(nullptr, good, 3, outside, 3);
        Graphics::DrawTriangles(nullptr, good, 3, negative, 3);
        Graphics::DrawTriangles(nullptr, good, 3, tri, 2);  // not whole triangles
        Graphics::DrawTriangles(nullptr, nullptr, 0, nullptr, 0);
    });
    // The five calls after the first: the NaN corner, the index 7, the index -1, the two indices
    // and the empty draw. An empty call with null pointers counts as rejected too.
    EXPECT_EQ(Graphics::FrameStats().rejected, 5);
    EXPECT_COLOR_NEAR(At(frame, 10, 10), kRed);
}

TEST_F(GraphicsQueueTest, TextureCoordinatesSlightlyOutsideZeroToOneStillDraw) {
    auto tex = Solid(kRed);
    // The coordinates miss the range by one ten-thousandth, as rounding can cause. Such a draw
    // must be neither rejected nor sampled outside the picture.
    Vertex2D v[3] = {{{0, 0}, Color::white(), {-0.0001f, -0.0001f}},
                     {{60, 0}, Color::white(), {1.0001f, 0}},
                     {{0, 60}, Color::white(), {0, 1.0001f}}};
    const int tri[3] = {0, 1, 2};
    auto frame = DrawWith([&] { Graphics::DrawTriangles(tex.get(), v, 3, tri, 3); });
    EXPECT_COLOR_NEAR(At(frame, 10, 10), kRed);
}

TEST_F(GraphicsQueueTest, ATextureDestroyedAfterDrawingIsForgotten) {
    auto frame = DrawWith([] {
        auto temp = Solid(kRed);
        Graphics::DrawQuad(temp.get(), {0, 0, 30, 30}, Color::white());
    });  // the picture died before the batch went out: nothing drawn, nothing read after free
    EXPECT_COLOR_NEAR(At(frame, 10, 10), Color::black());
    // The queue is handed raw pointers, and a new texture may be given the address of the dead
    // one. It must draw normally and not be taken for the forgotten picture.
    auto kept = Solid(kGreen);
    frame = DrawWith([&] { Graphics::DrawQuad(kept.get(), {0, 0, 30, 30}, Color::white()); });
    EXPECT_COLOR_NEAR(At(frame, 10, 10), kGreen);
}

// Texture times vertex colour with a grey level added over it: what the slime's highlights use.
TEST_F(GraphicsQueueTest, GlowDrawsAsTheTrianglesThenTheirAdditivePassAndStandsAlone) {
    // The glow quad maps v = 0 to y = 10 and v = 1 to y = 110, so its upper half, where the probe
    // at y = 30 lies, takes the red half of the picture.
    auto tex = TopBottom(kRed, Color(0.2f, 0.4f, 0.6f, 1));
    const Color shade{0.5f, 0.5f, 0.5f, 1};
    Vertex2D v[4] = {{{10, 10}, shade, {0, 0}},
                     {{110, 10}, shade, {1, 0}},
                     {{110, 110}, shade, {1, 1}},
                     {{10, 110}, shade, {0, 1}}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    const float glow[4] = {0.3f, 0.3f, 0.3f, 0.3f};
    auto once = DrawWith([&] {
        Graphics::DrawQuad(tex.get(), {0, 0, 20, 200}, Color::white());  // same picture, no glow
        Graphics::DrawTrianglesWithGlow(tex.get(), v, glow, 4, quad, 6);
        Graphics::DrawQuad(tex.get(), {100, 0, 40, 200}, Color::white());
    });
    // The three draws share one texture and would otherwise go out as one batch. The glow takes a
    // call of its own and splits them into plain, glow and plain.
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 3);  // the plain draws on either side stay plain
    Vertex2D grey[4];
    // The glow level becomes a grey vertex colour on the same corners. Drawn without a texture and
    // additively, it adds 0.3 to each channel.
    for (int i = 0; i < 4; ++i) grey[i] = {v[i].position, Color(0.3f, 0.3f, 0.3f, 1), v[i].uv};
    auto twice = DrawWith([&] {
        Graphics::DrawQuad(tex.get(), {0, 0, 20, 200}, Color::white());
        Graphics::DrawTriangles(tex.get(), v, 4, quad, 6);
        Graphics::DrawTriangles(nullptr, grey, 4, quad, 6, BlendMode::Additive);
        Graphics::DrawQuad(tex.get(), {100, 0, 40, 200}, Color::white());
    });
    ASSERT_NE(once, nullptr);
    ASSERT_NE(twice, nullptr);
    // Compared for exact equality, not within a tolerance, so the one-pass glow must also round
    // like the two separate passes.
    EXPECT_EQ(once->pixels(), twice->pixels());
    // Red is 1 * 0.5 + 0.3 = 0.8, and green and blue are 0 * 0.5 + 0.3 = 0.3.
    EXPECT_COLOR_NEAR(At(once, 60, 30), Color(0.8f, 0.3f, 0.3f, 1));
    EXPECT_COLOR_NEAR(At(once, 5, 30), kRed);    // left of the glow: the plain picture
    EXPECT_COLOR_NEAR(At(once, 120, 30), kRed);  // drawn after it, over it: not brightened
}

// Whatever lies under an opaque picture over the whole area is skipped; anything that lets a part
// of it show keeps it.
TEST_F(GraphicsQueueTest, OnlyAnOpaquePictureOverTheWholeAreaHidesWhatIsUnderIt) {
    auto solid = Solid(kGreen);
    auto holed = Solid(kGreen);
    holed->SetPixel(4, 4, Color(0, 1, 0, 0));  // a clear texel: the screen's (100..125, 200..250)
    const Rect all{0, 0, float(kWidth), float(kHeight)};
    // Draws a rectangle through DrawTriangles with a chosen index order, so the same four corners
    // can either fill it or leave a gap.
    auto quad = [&](const Texture* t, Rect r, Color c, const int* order) {
        Vertex2D v[4] = {{{r.x, r.y}, c, {0, 0}},
                         {{r.xMax(), r.y}, c, {1, 0}},
                         {{r.xMax(), r.yMax()}, c, {1, 1}},
                         {{r.x, r.yMax()}, c, {0, 1}}};
        Graphics::DrawTriangles(t, v, 4, order, 6);
    };
    // kCovers splits the rectangle along one diagonal and fills it. In kSameSide both triangles
    // stand on the top edge and overlap, which leaves a wedge open at the bottom. Their areas
    // still add up to the whole rectangle, so neither the corners nor the area alone prove cover.
    static const int kCovers[6] = {0, 1, 2, 0, 2, 3}, kSameSide[6] = {0, 1, 2, 0, 1, 3};
    struct Case {
        const char* name;
        std::function<void()> cover;
        int x, y;
        Color seen;
    } cases[] = {
        {"opaque", [&] { quad(solid.get(), all, Color::white(), kCovers); }, 10, 10, kGreen},
        {"clear texel", [&] { quad(holed.get(), all, Color::white(), kCovers); }, 112, 225, kRed},
        {"half see-through",
         [&] {
             // Half of the green over the red beneath gives (0.5, 0.5, 0), which needs the red to
             // have been drawn.
             quad(solid.get(), all, {1, 1, 1, 0.5f}, kCovers);
         },
         10, 10, Color(0.5f, 0.5f, 0, 1)},
        {"two triangles on one side", [&] { quad(solid.get(), all, Color::white(), kSameSide); }, 20, 380,
         kRed},
        {"short of the area",
         [&] {
             // Ends 10 rows above the bottom edge, and the probe at y = 395 lies in the strip left
             // open.
             quad(solid.get(), {0, 0, 200, 390}, Color::white(), kCovers);
         },
         10, 395, kRed},
        {"clipped",
         [&] {
             // The quad itself is full size, but the clip cuts it off at x = 100, so red must
             // remain at x = 150.
             Graphics::PushClip({0, 0, 100, 400});
             quad(solid.get(), all, Color::white(), kCovers);
             Graphics::PopClip();
         },
         150, 10, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = DrawWith([&] {
            // Lies under each cover. Where a case expects red, this quad must not have been
            // skipped.
            Graphics::DrawQuad(nullptr, all, kRed);
            c.cover();
        });
        ASSERT_NE(frame, nullptr);
        EXPECT_COLOR_NEAR(At(frame, c.x, c.y), c.seen);
    }
}

// Uses plain TEST, so the fixture does not set up a backend or camera first. With a null backend
// the queue must still count its draws, and the screen width comes from Screen.
TEST(GraphicsWithoutBackend, CountsDrawsAndUsesTheScreenSize) {
    Graphics::SetBackend(nullptr);
    Graphics::BeginFrame(Color::black());
    Graphics::DrawQuad(nullptr, {0, 0, 10, 10}, Color::white());
    Graphics::Flush();
    EXPECT_EQ(Graphics::FrameStats().drawCalls, 1);
    EXPECT_EQ(Graphics::ScreenWidth(), Screen::width);
}

TEST_F(GraphicsQueueTest, APictureFreedAfterItsBatchWentOutIsDroppedFromTheKeptFrame) {
    auto frame = DrawWith([] {
        auto temp = Solid(kRed);
        Graphics::DrawQuad(temp.get(), {0, 0, 30, 30}, Color::white());
        Graphics::Flush();  // the headless target keeps the batch until the pixels are read
        // Untextured and drawn after the flush, so it does not depend on the dead picture and must
        // survive when that batch is dropped.
        Graphics::DrawQuad(nullptr, {50, 50, 10, 10}, kGreen);
    });
    EXPECT_COLOR_NEAR(At(frame, 10, 10), Color::black());
    EXPECT_COLOR_NEAR(At(frame, 55, 55), kGreen);
}

TEST_F(GraphicsQueueTest, DrawingRightAwayGivesTheSamePixelsAsKeepingTheFrame) {
    auto tex = TopBottom(kRed, kGreen);
    auto draw = [&] {
        Graphics::DrawQuad(tex.get(), {10, 10, 100, 100}, Color::white());
        // Half transparent and overlapping the picture, so the result depends on blending as well
        // as on order, and a difference between the two modes would show.
        Graphics::DrawQuad(nullptr, {60, 60, 100, 100}, {0, 0, 1, 0.5f});
    };
    auto kept = DrawWith(draw);
    // Turns off the keeping of frames, so the second run draws its batches as they arrive.
    backend->SetDeferred(false);
    auto immediate = DrawWith(draw);
    EXPECT_EQ(kept->pixels(), immediate->pixels());
    EXPECT_COLOR_NEAR(At(immediate, 20, 20), kRed);
    // This point is in the lower, green half of the picture (y 60..110) and under the blue quad,
    // so half of each colour remains.
    EXPECT_COLOR_NEAR(At(immediate, 100, 100), (Color{0, 0.5f, 0.5f, 1}));
}

// Draws that nothing of could show are dropped before the backend: off the screen, outside the
// clip in force, or fully transparent. A quad that reaches in by a pixel still draws.
struct UnseenCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* name;
    Rect rect;
    float alpha;
    bool clipped;  // drawn inside a clip of (0, 0, 50, 50)
    bool culled;
};

class GraphicsCullingTest : public GraphicsQueueTest, public ::testing::WithParamInterface<UnseenCase> {};

TEST_P(GraphicsCullingTest, UnseenDrawsNeverReachTheBackend) {
    const UnseenCase& c = GetParam();
    DrawWith([&] {
        if (c.clipped) Graphics::PushClip({0, 0, 50, 50});
        Graphics::DrawQuad(nullptr, c.rect, {1, 0, 0, c.alpha});
        if (c.clipped) Graphics::PopClip();
    });
    EXPECT_EQ(Graphics::FrameStats().culled, c.culled ? 1 : 0);
    // A quad that gets through adds two triangles; a culled one adds none and raises the culled
    // count by one instead.
    EXPECT_EQ(Graphics::FrameStats().triangles, c.culled ? 0 : 2);
}

// The boundary cases differ by one pixel. A quad at x = -40 that is 40 wide ends at 0 and covers
// nothing, while the one at (-39, -19) reaches to (1, 1) and touches the corner pixel. The screen
// is 200 x 400, so quads that start at x = 200 or y = 400 are outside as well.
INSTANTIATE_TEST_SUITE_P(
    Draws, GraphicsCullingTest,
    ::testing::Values(UnseenCase{"OnScreen", {10, 10, 20, 20}, 1, false, false},
                      UnseenCase{"LeftOfTheScreen", {-40, 10, 40, 20}, 1, false, true},
                      UnseenCase{"RightOfTheScreen", {200, 10, 40, 20}, 1, false, true},
                      UnseenCase{"AboveTheScreen", {10, -30, 20, 30}, 1, false, true},
                      UnseenCase{"BelowTheScreen", {10, 400, 20, 20}, 1, false, true},
                      UnseenCase{"ReachingInByAPixel", {-39, -19, 40, 20}, 1, false, false},
                      UnseenCase{"CoveringTheWholeScreen", {-100, -100, 400, 600}, 1, false, false},
                      UnseenCase{"OutsideTheClip", {60, 10, 20, 20}, 1, true, true},
                      UnseenCase{"InsideTheClip", {10, 10, 20, 20}, 1, true, false},
                      UnseenCase{"FullyTransparent", {10, 10, 20, 20}, 0, false, true},
                      UnseenCase{"BarelyVisible", {10, 10, 20, 20}, 0.01f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsQueueTest, APictureDrawnOffScreenIsNeverDecoded) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("gloop-cull-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(ImageWriter::WritePng(*Solid(kGreen), dir / "parked.png"));
    auto parked = Texture::Load(dir / "parked.png");
    ASSERT_NE(parked, nullptr);
    // Starts 10 px past the right edge, so no part of it can show.
    DrawWith([&] { Graphics::DrawQuad(parked.get(), {kWidth + 10.f, 0, 100, 100}, Color::white()); });
    // Loading alone does not decode the file, and the quad has to be culled before anything asks
    // for its pixels.
    EXPECT_FALSE(parked->decoded());
    // The same texture drawn on the screen must be decoded, which shows that the check above could
    // have failed.
    auto frame = DrawWith([&] { Graphics::DrawQuad(parked.get(), {0, 0, 100, 100}, Color::white()); });
    EXPECT_TRUE(parked->decoded());
    EXPECT_COLOR_NEAR(At(frame, 50, 50), kGreen);
    std::filesystem::remove_all(dir);
}
