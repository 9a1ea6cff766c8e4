// The slime's look: the texture shows as it is where the slime is flat, and a dent's slopes turn
// lighter and darker than the flat around them.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/RenderFixture.h"
#include "slime/SlimeBodyPrefab.h"
#include "slime/SlimeController.h"
#include "slime/SlimeRenderer.h"
#include "slime/VectorGrid.h"

namespace {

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

}  // namespace
