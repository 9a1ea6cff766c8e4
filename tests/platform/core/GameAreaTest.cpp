/*
 * Checks the portrait area that a window gives to the game, and that drawing, captures and pointer
 * input agree on it. The first suite compares plain numbers from GameArea::Fit. The second draws
 * to an offscreen window of 1280 x 800 and feeds raw pointer events to the input system, with
 * positions expected in pixels of the area, not of the window. Its backend has to be set in
 * Graphics before a test draws or sends events.
 */
#include <gtest/gtest.h>

#include "platform/core/GameArea.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputFixture.h"
#include "platform/input/RawPointerEvent.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace {

// The name becomes part of the test's name, where gtest wants unique names without spaces or
// punctuation.
struct FitCase {
    const char* name;
    int windowWidth, windowHeight;
    GameArea::Box area;
};

class GameAreaFitTest : public ::testing::TestWithParam<FitCase> {};

// The expected widths on wide windows are height * 9 / 16 rounded down, at full height: 1080 * 9 /
// 16 = 607.5 gives 607, and the left edge is (1920 - 607) / 2 = 656, rounded down too. A window
// narrower than that shape is used whole, and an empty one gives an empty box.
TEST_P(GameAreaFitTest, KeepsThePortraitShapeCentredOnWideWindowsAndAllOfATallOne) {
    const FitCase& c = GetParam();
    GameArea::Box a = GameArea::Fit(c.windowWidth, c.windowHeight);
    EXPECT_EQ(a.x, c.area.x);
    EXPECT_EQ(a.y, c.area.y);
    EXPECT_EQ(a.width, c.area.width);
    EXPECT_EQ(a.height, c.area.height);
}

INSTANTIATE_TEST_SUITE_P(Windows, GameAreaFitTest,
                         ::testing::Values(FitCase{"Reference", 750, 1334, {0, 0, 750, 1334}},
                                           FitCase{"TallPhone", 1080, 2340, {0, 0, 1080, 2340}},
                                           FitCase{"NineBySixteen", 1080, 1920, {0, 0, 1080, 1920}},
                                           FitCase{"Tablet", 1000, 1334, {125, 0, 750, 1334}},
                                           FitCase{"Laptop", 1280, 800, {415, 0, 450, 800}},
                                           FitCase{"FullHd", 1920, 1080, {656, 0, 607, 1080}},
                                           FitCase{"Empty", 0, 0, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

using K = RawPointerEvent::Kind;

RawPointerEvent Mouse(K kind, float x, float y) {
    RawPointerEvent e;
    e.kind = kind;
    e.window = {x, y};
    e.windowSize = {640, 400};  // a HiDPI window: half the output's 1280 x 800 pixels
    return e;
}

// Positions are fractions of the whole window, not of the game area. Device and finger stay the
// same in each event, so an up matches its down.
RawPointerEvent Finger(K kind, float nx, float ny) {
    RawPointerEvent e;
    e.kind = kind;
    e.device = 3;
    e.finger = 1;
    e.normalized = {nx, ny};
    return e;
}

// A 1280 x 800 landscape window: the game area is 450 x 800 at window x 415.
class WideWindowTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        backend = SdlRenderBackend::CreateOffscreen(1280, 800);
        // A failed assertion leaves SetUp here, before a null backend is handed to Graphics.
        ASSERT_NE(backend, nullptr);
        Graphics::SetBackend(backend.get());
    }
    void TearDown() override {
        // Graphics holds a plain pointer, so it must let go before the backend is destroyed.
        Graphics::SetBackend(nullptr);
        backend.reset();
        InputFixture::TearDown();
    }
    std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(WideWindowTest, TheGameDrawsInTheCentredAreaAndTheBackdropCoversTheSides) {
    // Screen reports the game area and not the window: 800 * 9 / 16 = 450.
    EXPECT_EQ(Screen::width, 450);
    EXPECT_EQ(Screen::height, 800);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    auto backdrop = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) backdrop->SetPixel(x, y, red);
    backend->SetBackdrop(backdrop);
    Graphics::BeginFrame({0, 0, 1, 1});
    Graphics::DrawQuad(nullptr, {0, 0, 20, 20}, green);  // the game area's top-left corner
    Graphics::Flush();

    auto window = backend->ReadWindowPixels();
    ASSERT_EQ(window->width(), 1280);
    EXPECT_EQ(window->GetPixel(10, 400), red);
    EXPECT_EQ(window->GetPixel(1270, 400), red);
    // The quad's left edge is at area x 0, which is window x 415, so 414 is the last backdrop
    // column. The blue clear colour fills the area only and leaves the red sides alone.
    EXPECT_EQ(window->GetPixel(415 + 5, 5), green);
    EXPECT_EQ(window->GetPixel(414, 5), red);
    EXPECT_EQ(window->GetPixel(640, 400), (Color{0, 0, 1, 1}));

    auto area = backend->ReadPixels();  // what a game capture (a painting, a photo) sees
    ASSERT_EQ(area->width(), 450);
    ASSERT_EQ(area->height(), 800);
    // The same quad is read here without the 415 offset, since the capture starts at the area's
    // own corner.
    EXPECT_EQ(area->GetPixel(5, 5), green);
    EXPECT_EQ(area->GetPixel(440, 400), (Color{0, 0, 1, 1}));
}

TEST_F(WideWindowTest, APressOnTheBackdropIsNoTouchAndOneOnTheAreaLandsInGamePixels) {
    InputSystem::HandlePointer(Mouse(K::MouseDown, 100, 200));  // window pixel 200: backdrop
    // 0.95 * 1280 = 1216 lies right of the area, which ends at 415 + 450 = 865.
    InputSystem::HandlePointer(Finger(K::FingerDown, 0.95f, 0.5f));
    Engine::Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Both pointers are released so that the next press starts afresh.
    InputSystem::HandlePointer(Mouse(K::MouseUp, 100, 200));
    InputSystem::HandlePointer(Finger(K::FingerUp, 0.95f, 0.5f));
    Engine::Frame();

    InputSystem::HandlePointer(Mouse(K::MouseDown, 320, 100));  // window pixels (640, 200)
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // x is 640 - 415 = 225. Touch y counts up from the bottom, so 200 from the top becomes 800 -
    // 200 = 600.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{225, 600}));
    // A finger that began on the area keeps its touch when it slides onto the backdrop.
    InputSystem::HandlePointer(Mouse(K::MouseMove, 50, 100));
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Window pixel 100 gives 100 - 415 = -315: the position is not clamped to the area.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{-315, 600}));
}

}  // namespace
