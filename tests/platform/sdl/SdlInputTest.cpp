// SDL's pointer events reach the touch model in game pixels: fingers, the left mouse button, the
// mouse events SDL makes up from touches (ignored), and losing the window's focus (cancels).

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputFixture.h"
#include "platform/sdl/SdlInput.h"

namespace {

// Finger coordinates are fractions of the window from 0 to 1, with y growing downwards. The touch
// device id is fixed, so two fingers differ by their finger id alone.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

// No window exists in tests, so window points are game pixels (y measured from the top).
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event KeyDown() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    return e;
}

// The kind of window change goes in the window part of the event, while the event's own type stays
// SDL_WINDOWEVENT for each kind.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// One event and the touches it must lead to; an empty list means the event has to be ignored.
struct PressCase {
    const char* name;
    SDL_Event press;
    std::vector<Vector2> touches;  // where the frame's touches are, in game pixels
};

class SdlInputPressTest : public InputFixture, public ::testing::WithParamInterface<PressCase> {};

// The event is handled before the frame runs, because the touches are read as that frame's state.
TEST_P(SdlInputPressTest, BecomesTheTouchAPlayerMade) {
    SdlInput::Handle(GetParam().press);
    Engine::Frame();
    std::vector<Vector2> at;
    for (int i = 0; i < Input::touchCount(); ++i) {
        EXPECT_EQ(Input::GetTouch(i).phase, TouchPhase::Began);
        at.push_back(Input::GetTouch(i).position);
    }
    // Comparing whole lists checks the number of touches too, so an ignored event passes only if
    // nothing was collected.
    EXPECT_EQ(at, GetParam().touches);
}

INSTANTIATE_TEST_SUITE_P(
    Events, SdlInputPressTest,
    ::testing::Values(
        PressCase{"aFinger", Finger(SDL_FINGERDOWN, 9, 0.25f, 0.75f), {{187.5f, 333.5f}}},
        PressCase{"theLeftButton", MouseButton(SDL_MOUSEBUTTONDOWN, 100, 334), {{100, 1000}}},
        PressCase{"theRightButton", MouseButton(SDL_MOUSEBUTTONDOWN, 100, 334, SDL_BUTTON_RIGHT), {}},
        PressCase{"aButtonMadeUpFromATouch",
                  MouseButton(SDL_MOUSEBUTTONDOWN, 100, 334, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                  {}},
        PressCase{"aKey", KeyDown(), {}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

class SdlInputTest : public InputFixture {};

TEST_F(SdlInputTest, AFingerMovesAndLiftsAndLosingTheWindowCancelsTheRest) {
    SdlInput::Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    SdlInput::Handle(Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f));
    Engine::Frame();
    SdlInput::Handle(Finger(SDL_FINGERMOTION, 1, 0.6f, 0.5f));
    SdlInput::Handle(Finger(SDL_FINGERUP, 2, 0.1f, 0.1f));
    Engine::Frame();
    // The lifted finger still counts in the frame that reports its end, so both touches are there.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // 0.6 * 750 = 450, compared loosely because 0.6 has no exact float form.
    EXPECT_NEAR(Input::GetTouch(0).position.x, 450, 1e-3);
    EXPECT_EQ(Input::GetTouch(0).position.y, 667);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    SdlInput::Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Engine::Frame();
    // Finger 2 was gone after its Ended frame, which leaves finger 1 as the one touch to cancel.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
