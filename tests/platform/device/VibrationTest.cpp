// Vibration pulses are counted; without a gamepad each one nudges the picture briefly.

#include "platform/core/Screen.h"
#include "platform/device/Vibration.h"
#include "support/EngineFixture.h"

// Checks Vibration's pulse counter and the picture offset that NextNudgeOffset hands out step by
// step after a pulse. The count outlives a test, so SetUp resets it.
class VibrationTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Vibration::ResetCount();
    }
};

TEST_F(VibrationTest, EveryCallIsOnePulse) {
    for (int i = 0; i < 34; ++i) Vibration::Vibrate();
    EXPECT_EQ(Vibration::PulseCount(), 34);
    Vibration::ResetCount();
    EXPECT_EQ(Vibration::PulseCount(), 0);
}

TEST_F(VibrationTest, NudgeIsSmallDiesOutAndRestartsWithTheNextPulse) {
    EXPECT_EQ(Vibration::NextNudgeOffset(), Vector2{});
    Vibration::Vibrate();
    float most = 0;
    int frames = 0;
    // Reading the offset also advances it, so the loop asks until it gets zero. The cap of 100
    // keeps a nudge that does not die out from hanging the test.
    for (Vector2 o = Vibration::NextNudgeOffset(); o != Vector2{} && frames < 100;
         o = Vibration::NextNudgeOffset()) {
        most = std::max(most, o.magnitude());
        ++frames;
    }
    EXPECT_GT(most, 0.f);
    EXPECT_LT(most, Screen::height * 0.005f);  // a nudge, not a shake
    EXPECT_LE(frames, 8);
    EXPECT_EQ(Vibration::NextNudgeOffset(), Vector2{});
    Vibration::Vibrate();
    EXPECT_NE(Vibration::NextNudgeOffset(), Vector2{});
}
