/*
 * Plays particle bursts for set numbers of frames and checks their count, motion and drawn pixels.
 * Motion is read from the particle list, while the last test renders a frame and samples it. Most
 * tests first narrow the burst's random ranges or fix its count, so that the outcome can be worked
 * out by hand. Play throws particles at once, before any frame runs, and Stop clears them just as
 * promptly.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/RenderFixture.h"
#include "platform/tween/ParticleBurst.h"

namespace {

constexpr int kFps = Time::kFramesPerSecond;

class ParticleBurstTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        SceneManager::Register("Test", [] {});
        Load("Test");
        AddCamera(4.f);  // 200 x 400 pixels show 4 x 8 world units: 50 pixels per unit
        GameObject* o = GameObject::Create("Burst");
        burst = o->AddComponent<ParticleBurst>();
    }
    // One particle straight up at 2 units per second, living 10 seconds, no drag or randomness.
    void Single() {
        // Setting a minimum equal to its maximum leaves the random choice a single possible value.
        burst->count = 1;
        burst->spread = 0;
        burst->speedMin = burst->speedMax = 2.f;
        burst->lifetimeMin = burst->lifetimeMax = 10.f;
        burst->fade = burst->shrink = false;
    }
    ParticleBurst* burst = nullptr;
};

TEST_F(ParticleBurstTest, APlayThrowsOneBurstThatFliesFallsAndDies) {
    Single();
    burst->gravity = 4.f;
    burst->lifetimeMin = burst->lifetimeMax = 1.5f;
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    ASSERT_EQ(burst->particleCount(), 1);
    // With speed 2 and gravity 4 the particle is at its highest point after half a second, since 2
    // - 4 * 0.5 = 0. After a full second it is back near height 0, moving down at about 2.
    Engine::RunFrames(kFps / 2);
    float y = burst->particles()[0].position.y;
    EXPECT_NEAR(y, 2 * 0.5f - 0.5f * 4 * 0.25f, 0.05f);  // rising and slowing: about 0.5
    Engine::RunFrames(kFps / 2);
    EXPECT_LT(burst->particles()[0].position.y, y + 0.1f);
    EXPECT_LT(burst->particles()[0].velocity.y, 0.f);  // coming down by now
    Engine::RunFrames(kFps / 2);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());
}

TEST_F(ParticleBurstTest, StopRemovesEverythingAndLoopingKeepsBursting) {
    burst->count = 10;
    burst->Play();
    Engine::RunFrames(5);
    EXPECT_EQ(burst->particleCount(), 10);
    burst->Stop();
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());

    burst->loop = true;
    burst->interval = 0.5f;
    // The lifetime is far longer than the run, so no particle dies and the count is the sum of the
    // bursts, 3 * 10.
    burst->lifetimeMin = burst->lifetimeMax = 10.f;
    burst->Play();
    Engine::RunFrames(kFps);  // bursts at 0, 0.5 and 1 s
    EXPECT_EQ(burst->particleCount(), 30);
    burst->gameObject->SetActive(false);  // hiding the object ends the effect
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(ParticleBurstTest, TheSameSeedThrowsTheSameBurstAndCountsAreCapped) {
    burst->count = 20;
    burst->Play();
    // This is a copy, not a reference, because Stop and the second Play change the burst's own
    // list.
    auto first = burst->particles();
    burst->Stop();
    burst->Play();
    ASSERT_EQ(burst->particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(burst->particles()[i].velocity, first[i].velocity);
    burst->Stop();
    burst->count = 1000000;
    burst->Play();
    // The count is cut to 2000 however many are asked for.
    EXPECT_EQ(burst->particleCount(), 2000);
}

TEST_F(ParticleBurstTest, PresetsGiveSparklesThatFloatAndConfettiThatFalls) {
    burst->ApplyPreset(ParticlePreset::Confetti);
    burst->Play();
    EXPECT_EQ(burst->particleCount(), burst->count);
    Engine::RunFrames(kFps * 3 / 2);
    // The sum shows the overall direction, as single pieces may still differ. It also fails if all
    // the confetti has died, because an empty sum is 0.
    float sum = 0;
    for (auto& p : burst->particles()) sum += p.velocity.y;
    EXPECT_LT(sum, 0.f);  // on the way down
    burst->Stop();

    burst->ApplyPreset(ParticlePreset::Sparkles);
    burst->Play();
    Engine::RunFrames(20);
    // Without this check the loop below would pass on an empty list.
    ASSERT_GT(burst->particleCount(), 0);
    for (auto& p : burst->particles()) EXPECT_LT(p.position.magnitude(), 3.f);  // a glow around the spot
}

TEST_F(ParticleBurstTest, ParticlesAreDrawnWhereTheyFlyInTheirColour) {
    Single();
    burst->speedMin = burst->speedMax = 0.f;
    burst->colors = {{0, 1, 0, 1}};
    burst->sizeMin = burst->sizeMax = 0.5f;       // 25 pixels
    // The view's centre is pixel (100, 200), so the spot is at 100 + 1 * 50 across and 200 - 2 *
    // 50 down.
    burst->transform->localPosition = {1, 2, 0};  // screen (150, 100) from the top-left
    burst->Play();
    auto frame = DrawOneFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_COLOR_NEAR(At(frame, 150, 100), (Color{0, 1, 0, 1}));
    // The 25 pixel square reaches about 12.5 pixels to each side, up to x 162.5, so 170 already
    // shows the background.
    EXPECT_COLOR_NEAR(At(frame, 170, 100), (Color{0, 0, 0, 1}));
    // The world origin stays empty, which proves that the burst follows its object's position.
    EXPECT_COLOR_NEAR(At(frame, 100, 200), (Color{0, 0, 0, 1}));
    burst->Stop();
    frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 150, 100), (Color{0, 0, 0, 1}));
}

}  // namespace
