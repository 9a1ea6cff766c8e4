/*
 * Builds small canvases in code and checks which element a tap reaches, in what order canvases and
 * siblings are asked, and where a turned text is placed. Most tests run one frame after building,
 * so that the layout is in place before a point is tapped or measured. Screen points have their
 * origin at the bottom left, and (375, 667) is the centre of the 750 x 1334 screen, from which the
 * element offsets are counted.
 */
#include <gtest/gtest.h>

#include "platform/input/InputFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

namespace {

class CanvasTest : public InputFixture {};

TEST_F(CanvasTest, ButtonsWorkTheSameOnACameraModeCanvas) {
    for (bool cameraMode : {false, true}) {
        SCOPED_TRACE(cameraMode);
        // Starts each mode from an empty engine, so the canvas and button of the other mode cannot
        // take the taps. Input has to be installed again after that.
        Engine::Shutdown();
        InputSystem::Install();
        Camera* cam = MakeCamera();
        cam->transform->localPosition = {3, -2, -10};  // off the origin, so mistakes show
        Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        if (cameraMode) {
            canvas->renderMode = RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = cam;
        }
        Button* b = UIFactory::CreateButton("B", canvas->transform, {200, -300}, {100, 100});
        int clicks = 0;
        b->onClick.AddListener([&] { ++clicks; });
        TestDriver::RunFrames(1);
        // The button's centre is at (575, 367) and it covers y from 317 to 417. The second tap, at
        // y 307, misses it by 10 pixels, so exactly one click is expected.
        TestDriver::Tap({375 + 200, 667 - 300});
        TestDriver::Tap({375 + 200, 667 - 360});  // just below it
        EXPECT_EQ(clicks, 1);
        Vector2 p;
        // ASSERT because p has no meaningful value when the position cannot be found.
        ASSERT_TRUE(TestDriver::ScreenPositionOf(b->gameObject, p));
        EXPECT_NEAR(p.x, 575, 1e-2f);
        EXPECT_NEAR(p.y, 367, 1e-2f);
    }
}

TEST_F(CanvasTest, TheTopMostElementTakesTheTap) {
    Canvas* low = UIFactory::CreateCanvas("Low", 0);
    // The higher order number puts this canvas, with all its elements, in front of the other.
    Canvas* high = UIFactory::CreateCanvas("High", 5);
    int lowClicks = 0, highClicks = 0, siblingClicks = 0;
    UIFactory::CreateButton("Under", low->transform, {}, {300, 300})->onClick.AddListener([&] {
        ++lowClicks;
    });
    Button* a = UIFactory::CreateButton("First", high->transform, {}, {200, 200});
    Button* b = UIFactory::CreateButton("Second", high->transform, {}, {100, 100});  // later sibling: on top
    a->onClick.AddListener([&] { ++highClicks; });
    b->onClick.AddListener([&] { ++siblingClicks; });
    TestDriver::RunFrames(1);
    // All three buttons share a centre and reach 50, 100 and 150 pixels from it. The offsets 0, 80
    // and 130 therefore each hit one button fewer, and every tap must count for the front one
    // alone.
    TestDriver::Tap({375, 667});
    TestDriver::Tap({375 + 80, 667});
    TestDriver::Tap({375 + 130, 667});
    EXPECT_EQ(siblingClicks, 1);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(CanvasTest, TextAndNonTargetsLetTheTapThroughToTheButtonBehind) {
    Canvas* c = UIFactory::CreateCanvas("Canvas");
    Button* b = UIFactory::CreateButton("B", c->transform, {}, {300, 100});
    // The label covers the whole button and is drawn over it, so no part of the button could be
    // clicked if text took taps.
    UIFactory::CreateText("Label", b->transform, {}, {300, 100}, "Play");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    TestDriver::RunFrames(1);
    TestDriver::Tap({375, 667});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, AMaskHidesChildrenOutsideItFromTheHitTest) {
    Canvas* c = UIFactory::CreateCanvas("Canvas");
    GameObject* view = UIFactory::CreateElement("View", c->transform, {}, {200, 200});
    view->AddComponent<RectMask2D>();
    Button* b = UIFactory::CreateButton("Wide", view->transform, {}, {600, 100});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    TestDriver::RunFrames(1);
    // The button reaches 300 pixels from the centre but the mask only 100, so 250 lies on the
    // hidden part.
    TestDriver::Tap({375 + 250, 667});  // on the button but outside the view
    EXPECT_EQ(clicks, 0);
    TestDriver::Tap({375 + 50, 667});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ADestroyedCanvasIsForgotten) {
    Canvas* c = UIFactory::CreateCanvas("Canvas");
    // Fills the screen, so even the corner point (10, 10) is over the UI while the canvas lives.
    UIFactory::CreateImage("I", c->transform, {}, {750, 1334});
    TestDriver::RunFrames(1);
    EXPECT_TRUE(UISystem::IsOverUI({10, 10}));
    Destroy(c->gameObject);
    // The canvas is looked for only after another frame, which gives the destruction time to take
    // effect.
    TestDriver::RunFrames(1);
    EXPECT_FALSE(UISystem::IsOverUI({10, 10}));
    EXPECT_TRUE(UISystem::CanvasesInDrawOrder().empty());
}

TEST_F(CanvasTest, TextOnATurnedElementKeepsItsOwnSizeAndPlace) {
    Canvas* c = UIFactory::CreateCanvas("Canvas");
    Text* title = UIFactory::CreateText("Title", c->transform, {0, 400}, {700, 134}, "Pip-Pip's Quest");
    TestDriver::RunFrames(1);
    UIDrawContext ctx(*c);
    const Rect local = title->rectTransform()->rect();
    // Without rotation the upright box and the pixel bounds are the same rectangle, which makes
    // this one a fair reference for the turned case.
    const Rect upright = Text::UprightBox(ctx, title->transform->localToWorldMatrix(), local);
    const Rect bounds = ctx.PixelBounds(title->transform->localToWorldMatrix(), local);
    EXPECT_NEAR(upright.x, bounds.x, 1e-3f);
    EXPECT_NEAR(upright.width, bounds.width, 1e-3f);
    EXPECT_NEAR(upright.height, bounds.height, 1e-3f);

    // Three degrees are enough to tell the two boxes apart: the bounds of 700 x 134 grow to about
    // 700 * sin 3 + 134 * cos 3 = 170 in height, while the text must keep 134.
    title->transform->SetLocalEulerAngles({0, 0, 3});
    const Rect turned = Text::UprightBox(ctx, title->transform->localToWorldMatrix(), local);
    EXPECT_NEAR(turned.width, upright.width, 1e-2f);
    EXPECT_NEAR(turned.height, upright.height, 1e-2f);  // the turned bounds are a quarter taller
    EXPECT_NEAR(turned.center().x, upright.center().x, 1e-2f);
    EXPECT_NEAR(turned.center().y, upright.center().y, 1e-2f);
}

}  // namespace
