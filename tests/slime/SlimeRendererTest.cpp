// The slime's look: the texture shows as it is where the slime is flat, and a dent's slopes turn
// lighter and darker than the flat around them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/render/RenderFixture.h"
#include "platform/render/SoftwareRaster.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/SlimeRenderer.h"
#include "slime/VectorGrid.h"

namespace {

// Stands in for a backend that draws a batch with glow in one pass, as the OpenGL window does: every
// pixel shows the last triangle over it, its texture times its colour plus its own glow. Pictures
// are one flat grey, so that is a plain triangle in colour grey * colour + glow. Each batch also
// goes on to `twoPasses`, which draws glow batches as the batch then its additive pass.
class OnePassBackend : public GraphicsBackend {
  public:
    OnePassBackend(GraphicsBackend& twoPasses, float grey)
        : twoPasses_(twoPasses),
          grey_(grey),
          pixels_(size_t(kSide) * kSide * 4),
          raster_(pixels_.data(), kSide, kSide, kSide * 4) {}
    static constexpr int kSide = 400;
    int Width() const override { return twoPasses_.Width(); }
    int Height() const override { return twoPasses_.Height(); }
    void Clear(Color c) override { raster_.Clear(c), twoPasses_.Clear(c); }
    void Draw(const DrawBatch& batch) override {
        twoPasses_.Draw(batch);
        if (batch.glow.empty()) return raster_.Draw(batch);
        DrawBatch flat = batch;
        flat.texture = nullptr;
        flat.glow.clear();
        for (size_t i = 0; i < flat.vertices.size(); ++i) {
            PackedVertex& v = flat.vertices[i];
            auto lit = [&](uint8_t c) { return uint8_t(std::min(255.f, grey_ * c + batch.glow[i] + 0.5f)); };
            v.r = lit(v.r), v.g = lit(v.g), v.b = lit(v.b), v.a = 255;
        }
        raster_.Draw(flat);
    }
    std::shared_ptr<Texture> ReadPixels() override {
        auto frame = std::make_shared<Texture>(Width(), Height());
        raster_.CopyTo(frame->MutablePixels().data(), Width(), Height());
        return frame;
    }
    void Present() override {}
    void ReleaseTexture(Texture& t) override { raster_.Forget(t), twoPasses_.ReleaseTexture(t); }

  private:
    GraphicsBackend& twoPasses_;
    float grey_;
    std::vector<uint8_t> pixels_;
    SoftwareRaster raster_;
};

// The largest difference of any channel between two frames, in steps of 255.
int LargestDifference(const Texture& a, const Texture& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels().size() && i < b.pixels().size(); ++i)
        if (i % 4 != 3) most = std::max(most, std::abs(int(a.pixels()[i]) - int(b.pixels()[i])));
    return most;
}

class SlimeRendererTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera(5.f, Color(0, 0, 0, 1));
        body = SlimeBodyPrefab([](SlimeController& c) { c.MySlimeMode = true; });
        grey = Solid(Color(0.5f, 0.5f, 0.5f, 1));
        Engine::Frame();  // the grid builds
        body.renderer->material->mainTexture = grey;
        body.renderer->specular = 0.f, body.renderer->sheen = 0.f;  // shading alone
        for (int i = 0; i < 60; ++i) Engine::Frame();  // the colours settle from white to their start
    }
    void TearDown() override {
        SlimeController::m_bDown = false;
        SlimeController::m_fUpDelay = 0;
        RenderFixture::TearDown();
    }
    // The frame's pixel over a point of the slime's plane (100 / 2.5 pixels per unit here).
    static Color Over(const std::shared_ptr<Texture>& frame, float x, float y) {
        const float ppu = kHeight / 10.f;
        return At(frame, static_cast<int>(kWidth / 2 + x * ppu), static_cast<int>(kHeight / 2 - y * ppu));
    }
    SlimeBody body;
    std::shared_ptr<Texture> grey;
};

TEST_F(SlimeRendererTest, FlatSlimeShowsItsTexture) {
    auto frame = DrawOneFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_COLOR_NEAR(Over(frame, 0, 0), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_NEAR(Over(frame, 1.5f, -1.5f).r, 0.5f, 0.06f);
    EXPECT_COLOR_NEAR(Over(frame, 0, 4.f), Color(0, 0, 0, 1));  // off the slime: the background
}

TEST_F(SlimeRendererTest, ADentsSlopesShowLightAndShade) {
    SlimeController::m_bDown = true;
    for (int i = 0; i < 12; ++i) {
        body.grid->AddGridForce({0, 0, 0}, {0, 0, 0}, -1.f, 0.5f, Color::white(), false);
        Engine::Frame();
    }
    auto frame = DrawOneFrame();
    ASSERT_NE(frame, nullptr);
    // The key light is up and to the left: the dent's lower-left and upper-right walls face it
    // differently from its upper-left and lower-right ones; at least one pair differs clearly.
    const float ul = Over(frame, -0.45f, 0.45f).r, lr = Over(frame, 0.45f, -0.45f).r;
    EXPECT_GT(std::fabs(ul - lr), 0.08f) << ul << " " << lr;
    EXPECT_NEAR(Over(frame, 1.9f, 1.9f).r, 0.5f, 0.08f);  // far from the dent: still flat
}

TEST_F(SlimeRendererTest, GlossAddsAHighlight) {
    body.renderer->specular = 1.f;
    auto frame = DrawOneFrame();
    float brightest = 0;
    for (float x = -2.f; x <= 2.f; x += 0.25f)
        for (float y = -2.f; y <= 2.f; y += 0.25f) brightest = std::max(brightest, Over(frame, x, y).r);
    EXPECT_GT(brightest, 0.6f);
}

// Where a scribble folds the sheet over itself, the two passes add up the highlights of every layer
// there. A backend that draws in one pass must still show that: the renderer keeps the passes for
// the triangles near the folds, and both ways give the same picture.
TEST_F(SlimeRendererTest, AFoldedSlimeLooksTheSameDrawnInOnePass) {
    body.renderer->specular = 0.3f, body.renderer->sheen = 0.1f;  // no channel reaches white
    SlimeController::m_bDown = true;
    Vector3 last{0.6f, 0, 0};
    for (int i = 1; i <= 40; ++i) {
        const float a = static_cast<float>(i) * 0.3f;
        const Vector3 at{0.6f * std::cos(a), 0.6f * std::sin(a), 0};
        body.grid->AddGridForce(at, last, -1.5f, 0.6f, Color::white(), false);
        last = at;
        Engine::Frame();
    }
    OnePassBackend onePass(*backend, 0.5f);
    Graphics::SetBackend(&onePass);
    Engine::Frame();
    auto twoPasses = backend->ReadPixels(), inOnePass = onePass.ReadPixels();
    Graphics::SetBackend(backend.get());
    ASSERT_NE(twoPasses, nullptr);
    ASSERT_GT(Graphics::FrameStats().drawCalls, 1) << "the scribble made no fold";
    EXPECT_LE(LargestDifference(*twoPasses, *inOnePass), 3);
}

}  // namespace
