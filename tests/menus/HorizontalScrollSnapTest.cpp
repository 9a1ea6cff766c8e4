/*
 * Drives the page-snapping scroller through direct calls and scripted drags, then compares its
 * scroll position, current page and lit dot. Build lays out the pages and dots and leaves the
 * plain pager disabled, so a test has to call Initialize before it turns pages. Positions are
 * normalized from 0 to 1, so page p of n rests at p / (n - 1): with six pages the steps are 0.2,
 * with four they are a third.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "menus/HorizontalScrollSnap.h"
#include "menus/ScrollPanelChecking.h"
#include "platform/input/InputFixture.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFactory.h"

namespace {

// A full-width pager of `pages` 750 x 400 pages at the screen centre, with a dot per page unless
// told otherwise, and no hub around it.
class HorizontalScrollSnapTest : public InputFixture {
  protected:
    // The Snap parameter lets the same layout carry either the plain pager or ScrollPanelChecking.
    // Call it once per test, as the dots are appended to dotToggles and not cleared.
    template <class Snap = HorizontalScrollSnap>
    Snap* Build(int pages, int dots, bool withPagination = true) {
        canvas = UIFactory::CreateCanvas("Canvas");
        scroll = UIFactory::CreateScrollView("Pager", canvas->transform, {0, 0}, {750, 400});
        // Without inertia, movement after a drag is released comes from the snap and not from
        // leftover scrolling.
        scroll->inertia = false;
        RectTransform* content = scroll->content.Get(scroll->gameObject);
        auto* grid = content->gameObject->AddComponent<GridLayoutGroup>();
        grid->cellSize = {750, 400};
        grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
        grid->constraintCount = 1;
        // The content has to grow with its pages or there is nothing to scroll: six pages make
        // 4500 across a 750 view, leaving 3750 to travel, and one page is 750 / 3750 = 0.2 of
        // that.
        grid->fitToContent = true;
        for (int p = 0; p < pages; ++p)
            UIFactory::CreateElement("Page" + std::to_string(p), content->transform);
        GameObject* pagination = UIFactory::CreateElement("Pagination", canvas->transform, {0, -300});
        auto* group = pagination->AddComponent<ToggleGroup>();
        for (int d = 0; d < dots; ++d) {
            Toggle* t = UIFactory::CreateToggle("Dot" + std::to_string(d), pagination->transform,
                                                {40.f * d, 0}, {30, 30});
            t->SetGroup(group);
            dotToggles.push_back(t);
        }
        Snap* snap = scroll->gameObject->AddComponent<Snap>();
        snap->ScrollRect = scroll;
        if (withPagination) snap->Pagination = pagination;
        // As the hub places it: switched off until its pages exist.
        if (!std::is_same_v<Snap, ScrollPanelChecking>) snap->SetEnabled(false);
        TestDriver::RunFrames(1);
        return snap;
    }
    float Position() const { return scroll->horizontalNormalizedPosition(); }
    // Gives the index of the first lit dot, or -1 when none is lit or no dots were built.
    int DotOn() const {
        for (size_t i = 0; i < dotToggles.size(); ++i)
            if (dotToggles[i]->isOn()) return static_cast<int>(i);
        return -1;
    }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Toggle*> dotToggles;
};

TEST_F(HorizontalScrollSnapTest, SlidesGlideExactlyOntoThePageAndStopAtTheEnds) {
    auto* snap = Build(6, 6);
    snap->Initialize(false);
    // Already on page 0, so the call must not even start a glide.
    snap->SlidePrev();
    EXPECT_FALSE(snap->Gliding());
    for (int page = 1; page <= 5; ++page) {
        snap->SlideNext();
        TestDriver::RunFrames(120);
        // An exact comparison on purpose: the glide has to finish on the page's own position, not
        // merely close to it.
        EXPECT_EQ(Position(), page / 5.f);
        EXPECT_EQ(DotOn(), page);
        EXPECT_FALSE(snap->Gliding());
    }
    snap->SlideNext();
    EXPECT_EQ(snap->CurrentPage(), 5);
    EXPECT_FALSE(snap->Gliding());
}

TEST_F(HorizontalScrollSnapTest, TheGlideIsAFifthOfTheWayPerTwelfthOfASecond) {
    auto* snap = Build(6, 6);
    snap->Initialize(false);
    snap->SlideNext();
    TestDriver::RunFrames(1);
    // Page 1 lies 0.2 away and the first frame covers 5/60 of that, about 0.0167.
    EXPECT_NEAR(Position(), 0.2f * (5.f / 60.f), 1e-5f);
}

TEST_F(HorizontalScrollSnapTest, NothingMovesBeforeInitialize) {
    auto* snap = Build(6, 6);
    EXPECT_FALSE(snap->enabled());
    TestDriver::Drag({600, 667}, {100, 667}, 8);
    TestDriver::RunFrames(120);
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->Initialize(false);
    EXPECT_TRUE(snap->enabled());
    // Whatever the earlier drag did to the scroll view, Initialize must leave page 0 exactly in
    // place with its dot lit.
    EXPECT_EQ(Position(), 0.f);
    EXPECT_EQ(DotOn(), 0);
}

TEST_F(HorizontalScrollSnapTest, ARandomStartJumpsToAnotherPage) {
    auto* snap = Build(6, 6);
    snap->Initialize(true);
    // The start is random, so the test only rules out page 0 and measures the rest against the
    // page that was picked.
    EXPECT_NE(snap->CurrentPage(), 0);
    // No frame has run since Initialize, so the position was set at once and not glided to.
    EXPECT_FLOAT_EQ(Position(), snap->CurrentPage() / 5.f);
    EXPECT_FALSE(snap->Gliding());
    EXPECT_EQ(DotOn(), snap->CurrentPage());
}

// Leaving out the current page leaves no other to pick, so a random start must stay on page 0.
TEST_F(HorizontalScrollSnapTest, OnePageHasNowhereRandomToGo) {
    auto* snap = Build(1, 1);
    snap->Initialize(true);
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->SlideNext();
    EXPECT_FALSE(snap->Gliding());
}

TEST_F(HorizontalScrollSnapTest, WorksWithoutDots) {
    auto* bare = Build(6, 0, false);
    bare->Initialize(false);
    // A pull of 200 to the left, little more than a quarter of the 750 page, is enough to turn it.
    TestDriver::Drag({500, 667}, {300, 667}, 6);
    TestDriver::RunFrames(120);
    EXPECT_EQ(bare->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(Position(), 0.2f);
    EXPECT_EQ(Engine::FaultCount(), 0);
}

// Only pages 0 and 1 have dots here, so turning to page 4 must cope with a dot index past the end.
TEST_F(HorizontalScrollSnapTest, APageWithoutItsDotStillTurns) {
    auto* snap = Build(6, 2);
    snap->Initialize(false);
    snap->SlideTo(4);
    TestDriver::RunFrames(120);
    EXPECT_FLOAT_EQ(Position(), 0.8f);
    EXPECT_EQ(Engine::FaultCount(), 0);
}

// Build leaves this type enabled and the test never calls Initialize, so the page turn below shows
// that it set itself up.
TEST_F(HorizontalScrollSnapTest, ScrollPanelCheckingStartsItselfAndIsTheInstance) {
    auto* panel = Build<ScrollPanelChecking>(4, 4);
    TestDriver::RunFrames(1);
    EXPECT_EQ(ScrollPanelChecking::instance.get(), panel);
    TestDriver::Drag({500, 667}, {300, 667}, 6);
    TestDriver::RunFrames(120);
    EXPECT_EQ(panel->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(Position(), 1.f / 3.f);
    EXPECT_EQ(DotOn(), 1);
}

}  // namespace
