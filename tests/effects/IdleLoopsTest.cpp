/*
 * Watches two looping behaviours over several whole swings and keeps the extremes they reach. The
 * scene is stepped a single frame at a time and read after each, because a reading at the end
 * would miss the turning points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/LoopEffects.h"
#include "effects/TweenEffects.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputFixture.h"

namespace {

// The idle loops scenes put on titles and buttons, watched over whole swings.
using IdleLoopsTest = InputFixture;

// Degrees folded into -180..180, so a small rock to the left reads as negative.
float Signed(float degrees) {
    while (degrees > 180.f) degrees -= 360.f;
    // A reading of 357 becomes -3, the short way round; without this the highest angle would come
    // out near 360.
    return degrees;
}

TEST_F(IdleLoopsTest, ToAndFroRocksTheShortWayBetweenItsTwoSides) {
    GameObject* title = GameObject::Create("Title");
    title->AddComponent<ToAndFro>(3.f, 1.f);
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        TestDriver::RunFrames(1);
        const float z = Signed(title->transform->localEulerAngles().z);
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(lowest, -3.f, 0.1f);
    EXPECT_NEAR(highest, 3.f, 0.1f);
}

TEST_F(IdleLoopsTest, ItemsScaleEffectBreathesBetweenItsOwnSizeAndTheGivenScale) {
    GameObject* button = GameObject::Create("Button");
    // Half a second each way, so the two seconds below hold two full breaths.
    button->AddComponent<ItemsScaleEffect>(1.1f, 0.5f);
    // Both start outside the expected range, so the first frame's reading replaces them.
    float smallest = 2, largest = 0;
    for (int frame = 0; frame < 2 * 60; ++frame) {
        TestDriver::RunFrames(1);
        smallest = std::min(smallest, button->transform->localScale.x);
        largest = std::max(largest, button->transform->localScale.x);
    }
    EXPECT_NEAR(smallest, 1.f, 0.01f);
    EXPECT_NEAR(largest, 1.1f, 0.01f);
}

}  // namespace
