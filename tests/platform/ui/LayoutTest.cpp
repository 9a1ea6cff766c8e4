/*
 * Checks where layout puts elements on screens of different shapes, from single anchored elements
 * up to row and grid groups. A test sets the screen size, builds a canvas and elements, and reads
 * back screen rectangles through one helper that runs a layout pass before it measures. Expected
 * numbers are in canvas units measured from an edge, and are multiplied by the scale wherever the
 * screen is not at the 750 x 1334 reference size. Y grows upwards, so distances from the top are
 * taken as the screen height minus the upper edge.
 */
#include <gtest/gtest.h>

#include "platform/input/InputFixture.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

namespace {

class LayoutTest : public InputFixture {
  protected:
    // Screen rectangle (bottom-left origin) of an element after a layout pass.
    static Rect ScreenRect(const RectTransform* rt) {
        // Changes made since the last pass would not be seen without this. It also means that
        // merely measuring updates the whole layout.
        UISystem::LayoutAll();
        Vector3 c[4];
        rt->GetWorldCorners(c);
        Canvas* canvas = Canvas::RootOf(rt->gameObject);
        // Corners 0 and 2 are the opposite ones, bottom left and top right, so two points are
        // enough for the rectangle.
        Vector2 a = canvas->WorldToScreen(c[0]), b = canvas->WorldToScreen(c[2]);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static RectTransform* Element(Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 pos,
                                  Vector2 size) {
        RectTransform* rt = UIFactory::CreateElement("E", parent)->GetComponent<RectTransform>();
        // With both anchors on one point the parent's size does not enter the element's own size,
        // so sizeDelta is simply its width and height.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
};

TEST_F(LayoutTest, AnElementAnchoredTopRightKeepsItsDistanceToTheCorner) {
    struct Case {
        int w, h;
        float scale;  // screen pixels per reference pixel
    } cases[] = {{750, 1334, 1.f}, {750, 1624, 1.f}, {1080, 1920, 1920 / 1334.f}, {1080, 2340, 1.44f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // Each screen size gets a fresh engine, and the size is set before the canvas is made.
        Engine::Shutdown();
        SetScreen(c.w, c.h);
        Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        RectTransform* coins = Element(canvas->transform, {1, 1}, {1, 1}, {-20, -30}, {180, 60});
        Rect r = ScreenRect(coins);
        // The pivot is the element's own top right corner, so the offset of (-20, -30) is exactly
        // the gap to the screen's corner, in reference pixels.
        EXPECT_NEAR(c.w - r.xMax(), 20 * c.scale, 1e-3f);
        EXPECT_NEAR(c.h - r.yMax(), 30 * c.scale, 1e-3f);
        EXPECT_NEAR(r.width, 180 * c.scale, 1e-3f);
    }
}

TEST_F(LayoutTest, TheReferenceAreaAlwaysFitsAndTheCanvasGrowsAlongTheLongerSide) {
    struct Case {
        int w, h;
        Vector2 size;
    } cases[] = {{750, 1334, {750, 1334}},
                 {750, 1624, {750, 1624}},
                 {1536, 2048, {1000.5f, 1334}},
                 {375, 667, {750, 1334}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SetScreen(c.w, c.h);
        Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f);
    }
}

TEST_F(LayoutTest, MatchWidthOrHeightBlendsTheTwoRatios) {
    CanvasScaler s;
    s.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    s.matchWidthOrHeight = 0.5f;
    // The ratios are 1500 / 750 = 2 and 1334 / 1334 = 1. Blended half and half they give the
    // square root of 2, so the mean is geometric; a plain average would be 1.5.
    EXPECT_NEAR(s.ScaleFor({1500, 1334}), std::sqrt(2.f), 1e-5f);
    // At 0 the width alone counts.
    s.matchWidthOrHeight = 0;
    EXPECT_NEAR(s.ScaleFor({1500, 1334}), 2.f, 1e-5f);
}

TEST_F(LayoutTest, StretchedElementsFollowTheCanvasWithTheirMargins) {
    SetScreen(750, 1624);
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* panel =
        UIFactory::CreateElement("Panel", canvas->transform)->GetComponent<RectTransform>();
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 1};
    // The first pair is the inset at the bottom left and the second at the top right, where
    // inwards is negative. That leaves 750 - 10 - 10 = 730 by 1624 - 100 - 50 = 1474.
    panel->SetOffsets({10, 100}, {-10, -50});
    Rect r = ScreenRect(panel);
    EXPECT_NEAR(r.x, 10, 1e-3f);
    EXPECT_NEAR(r.y, 100, 1e-3f);
    EXPECT_NEAR(r.width, 730, 1e-3f);
    EXPECT_NEAR(r.height, 1624 - 150, 1e-3f);
}

TEST_F(LayoutTest, AMovedTransformIsTakenOverAndStillFollowsItsAnchorsAfterAResize) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* badge = Element(canvas->transform, {1, 1}, {0.5f, 0.5f}, {-100, -100}, {50, 50});
    UISystem::LayoutAll();
    // Written straight to the transform, past the anchored position. The next layout pass must
    // take the change over, -100 - 40 = -140, and not put the element back.
    badge->transform->localPosition.x -= 40;  // as a tween would
    UISystem::LayoutAll();
    EXPECT_NEAR(badge->anchoredPosition.x, -140, 1e-3f);
    // The screen grows by 290 in height, so the element only keeps its 100 from the top if the
    // move was stored relative to the anchor.
    SetScreen(750, 1624);
    Rect r = ScreenRect(badge);
    EXPECT_NEAR(750 - r.center().x, 140, 1e-3f);
    EXPECT_NEAR(1624 - r.center().y, 100, 1e-3f);
}

TEST_F(LayoutTest, AUiElementsWorldPositionIsWhereItShowsOnAnOverlayCanvas) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    // Anchored to the bottom left corner, so the offset from the anchor is the screen position
    // itself.
    RectTransform* e = Element(canvas->transform, {0, 0}, {0.5f, 0.5f}, {100, 200}, {10, 10});
    UISystem::LayoutAll();
    EXPECT_EQ(e->transform->position(), (Vector3{100, 200, 0}));
}

TEST_F(LayoutTest, AHorizontalGroupLinesChildrenUpAndCanFitItsContent) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* row = Element(canvas->transform, {0, 1}, {0, 1}, {0, 0}, {10, 100});
    auto* h = row->gameObject->AddComponent<HorizontalLayoutGroup>();
    h->padding = {5, 5, 10, 10};
    h->spacing = 20;
    h->childAlignment = TextAnchor::MiddleLeft;
    // The row is created only 10 wide and has to grow to its children.
    h->fitToContent = true;
    std::vector<RectTransform*> kids;
    for (float w : {50.f, 70.f, 30.f}) kids.push_back(Element(row->transform, {}, {0.5f, 0.5f}, {}, {w, 40}));
    // Were it counted, the fitted width checked below would come out more than 999 too large.
    Element(row->transform, {}, {0.5f, 0.5f}, {}, {999, 40})->gameObject->SetActive(false);  // left out
    std::vector<float> lefts;
    for (auto* k : kids) lefts.push_back(ScreenRect(k).x);
    // Left padding 5, then each width and the spacing: 5 + 50 + 20 = 75 and 75 + 70 + 20 = 165.
    EXPECT_EQ(lefts, (std::vector<float>{5, 75, 165}));
    EXPECT_NEAR(row->rect().width, 5 + 50 + 20 + 70 + 20 + 30 + 5, 1e-3f);
    Rect k0 = ScreenRect(kids[0]);
    // Of the 100 units of height the padding leaves 80, and a child of 40 gets 20 above it, so its
    // top lies 30 below the row's top.
    EXPECT_NEAR(1334 - k0.yMax(), 10 + (80 - 40) / 2.f, 1e-3f);  // middle of the padded height
}

TEST_F(LayoutTest, AGridFillsRowsFirstAndAFixedRowCountMakesAStrip) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* box = Element(canvas->transform, {0, 1}, {0, 1}, {0, 0}, {330, 500});
    auto* g = box->gameObject->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(Element(box->transform, {}, {0.5f, 0.5f}, {}, {1, 1}));
    // Three cells need 3 * 100 + 2 * 10 = 320, a fourth would need 430. Item 4 therefore sits one
    // column in, at 100 + 10 = 110, and one row down, at 50 + 5 = 55.
    Rect r4 = ScreenRect(kids[4]);  // three columns fit in 330: item 4 is row 1, column 1
    EXPECT_NEAR(r4.x, 110, 1e-3f);
    EXPECT_NEAR(1334 - r4.yMax(), 55, 1e-3f);
    // The child was made 1 x 1, so this width comes from the cell size.
    EXPECT_NEAR(r4.width, 100, 1e-3f);
    g->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    g->constraintCount = 1;
    g->fitToContent = true;
    // Measuring runs the layout again with the new constraint. With one row, item 4 has four cells
    // and four gaps before it: 4 * 110 = 440.
    EXPECT_NEAR(ScreenRect(kids[4]).x, 440, 1e-3f);
    EXPECT_NEAR(box->rect().width, 5 * 100 + 4 * 10, 1e-3f);
}

// Two pictures in a grid of four columns aligned to the top centre: the short row sits in the
// middle, as wide as its two cells, instead of keeping to the left.
TEST_F(LayoutTest, AShortRowOfAFixedColumnGridFollowsItsAlignment) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* box = Element(canvas->transform, {0, 1}, {0, 1}, {0, 0}, {450, 300});
    auto* g = box->gameObject->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 4;
    g->childAlignment = TextAnchor::UpperCenter;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 2; ++i) kids.push_back(Element(box->transform, {}, {0.5f, 0.5f}, {}, {1, 1}));
    // Two cells and one gap are 210 wide, which leaves 120 free on each side of the 450.
    EXPECT_NEAR(ScreenRect(kids[0]).x, (450 - 210) / 2.f, 1e-3f);
    EXPECT_NEAR(ScreenRect(kids[1]).xMax(), (450 + 210) / 2.f, 1e-3f);
    // Six items now: one full row of 4 * 100 + 3 * 10 = 430 and two left over. The block is
    // centred as a whole, so the second row starts at 10 like the first and is not centred by
    // itself.
    for (int i = 0; i < 4; ++i) kids.push_back(Element(box->transform, {}, {0.5f, 0.5f}, {}, {1, 1}));
    EXPECT_NEAR(ScreenRect(kids[0]).x, (450 - 430) / 2.f, 1e-3f) << "a full row spans all four";
    EXPECT_NEAR(ScreenRect(kids[4]).x, (450 - 430) / 2.f, 1e-3f) << "the next row starts under it";
}

}  // namespace
