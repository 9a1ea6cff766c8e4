#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/web/FrameClock.h"

namespace {

// Feeds `seconds` of frames at `hz` (each frame `jitterMs` early or late, alternating) and returns
// the ticks run.
int TicksOver(double hz, double seconds, double jitterMs = 0) {
    FrameClock clock;
    int frames = static_cast<int>(std::lround(hz * seconds));
    int ticks = clock.TicksFor(0) - 1;  // the first frame's tick starts the clock
    for (int i = 1; i <= frames; ++i) {
        double t = i * 1000.0 / hz + (i % 2 ? jitterMs : -jitterMs);
        ticks += clock.TicksFor(t);
    }
    return ticks;
}

struct RateCase {
    double hz;
    double jitterMs;
};

class FrameClockRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(FrameClockRateTest, TenSecondsOfFramesRunSixHundredTicks) {
    int ticks = TicksOver(GetParam().hz, 10, GetParam().jitterMs);
    EXPECT_NEAR(ticks, 600, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameClockRateTest,
                         testing::Values(RateCase{60, 0}, RateCase{60, 0.4}, RateCase{90, 0},
                                         RateCase{120, 0}, RateCase{120, 0.5}, RateCase{144, 0},
                                         RateCase{30, 0}, RateCase{24, 0}));

TEST(FrameClockTest, SixtyHertzWithJitterDrawsOneTickEveryFrame) {
    FrameClock clock;
    clock.TicksFor(0);
    std::vector<int> perFrame;
    for (int i = 1; i <= 120; ++i) perFrame.push_back(clock.TicksFor(i * 1000.0 / 60 + (i % 2 ? 0.6 : -0.6)));
    EXPECT_EQ(perFrame, std::vector<int>(120, 1));
}

TEST(FrameClockTest, HundredTwentyHertzTicksEveryOtherFrame) {
    FrameClock clock;
    clock.TicksFor(0);
    std::vector<int> perFrame;
    for (int i = 1; i <= 8; ++i) perFrame.push_back(clock.TicksFor(i * 1000.0 / 120));
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
}

TEST(FrameClockTest, ASlowFrameCatchesUpAndALongPauseIsCappedNotOwed) {
    FrameClock clock;
    clock.TicksFor(0);
    EXPECT_EQ(clock.TicksFor(50), 3);  // three ticks' worth of time in one frame
    EXPECT_EQ(clock.TicksFor(5050), FrameClock::kMaxTicks);
    EXPECT_EQ(clock.TicksFor(5050 + 1000.0 / 60), 1);  // back to normal, nothing left over
    EXPECT_EQ(clock.TicksFor(5000), 0);                // a clock that stepped back
}

}  // namespace
