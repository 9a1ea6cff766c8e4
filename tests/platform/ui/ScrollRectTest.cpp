/*
 * Drives a scroll view with scripted touches and checks how its content follows, coasts, springs
 * back and stops at the ends. The fixture builds six pages in one row, remembers their rectangles
 * and records which page was clicked, so one set-up serves for both dragging and tapping.
 * Positions are read as the content's anchored x, which falls as later pages come in, or as a
 * normalised value from 0 at the first page to 1 at the last.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/InputFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIFactory.h"

namespace {

// A full-width pager of six 750 x 400 pages in a 750 x 400 scroll view at the screen centre.
class ScrollRectTest : public InputFixture {
  protected:
    // Called by the tests and not from SetUp, so that a test can set the screen size first.
    void Build() {
        canvas = UIFactory::CreateCanvas("Canvas");
        scroll = UIFactory::CreateScrollView("Pager", canvas->transform, {0, 0}, {750, 400});
        RectTransform* content = scroll->content.Get(scroll->gameObject);
        auto* grid = content->gameObject->AddComponent<GridLayoutGroup>();
        grid->cellSize = {750, 400};
        grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        // Makes the content 6 * 750 = 4500 wide. The scroll range is that less the width of the
        // view, 3750.
        grid->fitToContent = true;
        for (int p = 0; p < 6; ++p) {
            Button* b =
                UIFactory::CreateButton("Page" + std::to_string(p), content->transform, {}, {750, 400});
            // The page number is captured by value because the loop variable is gone by the time
            // of a click.
            b->onClick.AddListener([this, p] { clicked.push_back(p); });
            pages.push_back(b->GetComponent<RectTransform>());
        }
        // Runs the grid once, so the pages are in place before a test measures or taps them.
        TestDriver::RunFrames(1);
    }
    RectTransform* Content() const { return scroll->content.Get(scroll->gameObject); }
    // Screen x of a page's left edge.
    float PageLeft(int p) const {
        Vector3 c[4];
        pages[static_cast<size_t>(p)]->GetWorldCorners(c);
        return canvas->WorldToScreen(c[0]).x;
    }
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> pages;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, PagePSitsAtNormalisedPositionPOverFive) {
    Build();
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        Content()->SetAnchoredPosition({-750.f * p, 0});
        // Page p needs a shift of 750 * p out of 3750, which is p / 5.
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), p / 5.f, 1e-5f);
        // Moved away first, so the next call has to bring the page into view itself and cannot
        // pass on the position set above.
        scroll->SetHorizontalNormalizedPosition(0.f);
        scroll->SetHorizontalNormalizedPosition(p / 5.f);
        EXPECT_NEAR(PageLeft(p), 0.f, 1e-3f);
    }
}

TEST_F(ScrollRectTest, ADragOf40PixelsMovesTheContent40ScreenPixels) {
    SetScreen(1500, 2668);  // two screen pixels per canvas unit
    Build();
    // 0.4 of 3750 is 1500, which shows page 2 and leaves room to move both ways.
    scroll->SetHorizontalNormalizedPosition(0.4f);
    TestDriver::RunFrames(1);
    float before = PageLeft(2);
    InputScript& s = Script();
    s.Press(0, {900, 1334});
    s.MoveAlong(0, {{900, 1334}, {860, 1334}}, 4);
    TestDriver::RunScript();
    // The finger is still down, so no coasting is mixed in. On this screen the 40 pixels are 20
    // canvas units, and the content must follow the finger, not the units.
    EXPECT_NEAR(PageLeft(2) - before, -40.f, 1e-3f);
    EXPECT_TRUE(scroll->dragging());
    s.Release(0);
    TestDriver::RunScript();
    EXPECT_FALSE(scroll->dragging());
    EXPECT_TRUE(clicked.empty());  // a drag is not a tap on the page under it
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndSlowsDown) {
    Build();
    scroll->SetHorizontalNormalizedPosition(0.4f);
    // Starts from page 2, so the drag and the coasting after it have pages to the left to run
    // into.
    TestDriver::Drag({500, 667}, {300, 667}, 5);
    float atRelease = Content()->anchoredPosition.x;
    TestDriver::RunFrames(10);
    float later = Content()->anchoredPosition.x;
    EXPECT_LT(later, atRelease);  // still moving left
    TestDriver::RunFrames(300);
    // Exactly zero, so the slowing has to come to a real stop and not just get ever smaller.
    EXPECT_EQ(scroll->velocity, Vector2{});
}

TEST_F(ScrollRectTest, ElasticStretchesPastTheEndAndSpringsBack) {
    Build();
    InputScript& s = Script();
    s.Press(0, {300, 667});
    s.MoveAlong(0, {{300, 667}, {500, 667}}, 5);  // pulling page 0 to the right
    TestDriver::RunScript();
    float pulled = Content()->anchoredPosition.x;
    EXPECT_GT(pulled, 0.f);
    // The finger went 200 to the right, but past the end the content follows only part of the way.
    EXPECT_LT(pulled, 200.f);  // with resistance
    s.Release(0);
    // Two seconds for the content to return to the start after the release.
    TestDriver::RunFrames(120);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.f, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheEnds) {
    Build();
    scroll->movementType = ScrollRect::MovementType::Clamped;
    InputScript& s = Script();
    s.Press(0, {300, 667});
    s.MoveAlong(0, {{300, 667}, {500, 667}}, 5);
    TestDriver::RunScript();
    // Already at the first page, so a drag to the right may not shift it at all, not even for one
    // frame's rounding.
    EXPECT_EQ(Content()->anchoredPosition.x, 0.f);
    s.Release(0);
    scroll->SetHorizontalNormalizedPosition(1.f);
    // The same at the other end: neither the pull to the left nor any speed kept after it may
    // carry the content past the last page.
    TestDriver::Drag({500, 667}, {100, 667}, 3);
    TestDriver::RunFrames(60);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.f, 1e-5f);
}

TEST_F(ScrollRectTest, ATapOnAPageStillClicksIt) {
    Build();
    // 0.2 of the range is one page, so page 1 lies under the centre of the screen.
    scroll->SetHorizontalNormalizedPosition(0.2f);
    TestDriver::Tap({375, 667});
    EXPECT_EQ(clicked, std::vector<int>{1});
}

TEST_F(ScrollRectTest, DragsOutsideTheViewportDoNotReachTheContent) {
    Build();
    // The view spans y from 467 to 867 on the screen, so the whole drag runs above it.
    TestDriver::Drag({375, 1100}, {100, 1100}, 5);  // above the 400-unit-high view
    EXPECT_EQ(Content()->anchoredPosition.x, 0.f);
}

}  // namespace
