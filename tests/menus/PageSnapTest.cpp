#include <gtest/gtest.h>

#include "menus/PageSnap.h"

namespace {

TEST(PageSnapTest, SixPagesSitAtFifths) {
    const float expected[] = {0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f};
    for (int p = 0; p < 6; ++p) {
        EXPECT_FLOAT_EQ(PageSnap::PositionOf(p, 6), expected[p]) << p;
        EXPECT_EQ(PageSnap::NearestPage(expected[p], 6), p) << p;
    }
    EXPECT_EQ(PageSnap::PositionOf(0, 1), 0.f);
}

TEST(PageSnapTest, NearestPageRoundsHalvesToEvenAndClamps) {
    struct Case {
        float position;
        int page;
    } cases[] = {{0.1f, 0}, {0.11f, 1}, {0.3f, 2}, {0.5f, 2}, {0.7f, 4}, {0.9f, 4}, {-0.4f, 0}, {1.7f, 5}};
    for (auto c : cases) EXPECT_EQ(PageSnap::NearestPage(c.position, 6), c.page) << c.position;
}

TEST(PageSnapTest, SwipeNeedsDistanceAndSpeed) {
    struct Case {
        float press, release, seconds;
        int direction;
    } cases[] = {
        {400, 360, 0.1f, 0},   // 40 px is not a swipe
        {400, 349, 0.1f, 1},   // 51 px to the left: next page
        {400, 451, 0.1f, -1},  // to the right: previous page
        {400, 200, 0.6f, 0},   // far but slow
        {400, 350, 0.1f, 0},   // exactly the threshold is not past it
        {400, 200, 0.5f, 0},   // exactly the swipe time is too slow
    };
    for (auto c : cases)
        EXPECT_EQ(PageSnap::SwipeDirection(c.press, c.release, c.seconds, 50, 0.5f), c.direction)
            << c.press << "->" << c.release << " in " << c.seconds;
}

TEST(PageSnapTest, GlideClosesInAndLandsExactly) {
    bool arrived = false;
    float pos = 0.f;
    int frames = 0;
    while (!arrived && frames < 1000) {
        pos = PageSnap::GlideStep(pos, 0.4f, 1.f / 60.f, arrived);
        ++frames;
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(pos, 0.4f);
    EXPECT_GT(frames, 20);  // a glide, not a jump
    float first = PageSnap::GlideStep(0.f, 1.f, 1.f / 60.f, arrived);
    EXPECT_NEAR(first, 5.f / 60.f, 1e-6);
}

}  // namespace
