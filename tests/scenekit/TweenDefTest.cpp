#include <gtest/gtest.h>

#include "platform/input/InputFixture.h"
#include "platform/tween/TweenAnimations.h"
#include "scenekit/TweenDef.h"

using namespace SceneKit;

namespace {

using TweenDefTest = InputFixture;

// Slides wait to be played by id; one leaves from wherever the object stands, the other always
// arrives from its start, however often it runs.
TEST_F(TweenDefTest, SlidesWaitForTheirIdAndEndWhereTheySay) {
    GameObject* pager = GameObject::Create("Pager");
    pager->transform->localPosition = {10, 0, 0};
    SlideBy(pager, "Out", {-900, 0, 0}, 0.5f);
    GameObject* panel = GameObject::Create("Panel");
    panel->transform->localPosition = {900, 0, 0};
    SlideIn(panel, "In", {900, 0, 0}, {0, 0, 0}, 0.5f, 0.1f);
    TestDriver::RunFrames(60);
    EXPECT_FLOAT_EQ(pager->transform->localPosition.x, 10.f);
    EXPECT_FLOAT_EQ(panel->transform->localPosition.x, 900.f);

    TweenAnimations::Play(pager, "Out");
    TweenAnimations::Play(panel, "In");
    TestDriver::RunFrames(60);
    EXPECT_NEAR(pager->transform->localPosition.x, -890.f, 0.01f);
    EXPECT_NEAR(panel->transform->localPosition.x, 0.f, 0.01f);

    TweenAnimations::Restart(panel, "In");
    TestDriver::RunFrames(3);  // still in its delay: back at the start
    EXPECT_NEAR(panel->transform->localPosition.x, 900.f, 0.01f);
}

TEST_F(TweenDefTest, RampHandsOverZeroToOneOverItsTime) {
    GameObject* bar = GameObject::Create("Bar");
    float value = -1;
    Ramp(bar, "Fill", 2.f, [&value](float v) { value = v; });
    TestDriver::RunFrames(60);
    EXPECT_NEAR(value, 0.5f, 0.02f);
    TestDriver::RunFrames(90);
    EXPECT_FLOAT_EQ(value, 1.f);
}

}  // namespace
