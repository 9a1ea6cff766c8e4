/*
 * Feeds touches to the input system and checks, frame by frame, the phases, order, movement and
 * mouse-button view that Input reports. Events come from a script, where each step is placed on a
 * frame by a cursor that can be set back to overlap two fingers, or from PushLiveEvent, which
 * offers them to the next frame. What a frame took in is visible only until the next one runs, so
 * the checks sit between frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "InputFixture.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"

namespace {

using P = TouchPhase;

class TouchModelTest : public InputFixture {
  protected:
    // The phase of `finger` in the current frame, or nothing when it is not among the touches.
    static std::optional<TouchPhase> PhaseOf(int finger) {
        // A finger's index can change as others lift, so it is looked up by id.
        for (int i = 0; i < Input::touchCount(); ++i)
            if (Input::GetTouch(i).fingerId == finger) return Input::GetTouch(i).phase;
        return std::nullopt;
    }
};

TEST_F(TouchModelTest, TwoFingersKeepIndependentPhasesAcrossFrames) {
    InputScript& s = Script();
    // Press and each later step move the cursor on by one frame, so the start is kept to lay
    // finger 1 over the same stretch.
    long long f0 = s.cursor();
    s.Press(0, {100, 100});  // frame 0
    s.Move(0, {110, 100});   // frame 1
    s.Wait(1);               // frame 2: finger 0 still
    s.Release(0);            // frame 3
    s.SetCursor(f0 + 1);
    s.Press(1, {500, 900});  // frame 1
    s.Wait(1);               // frame 2
    s.Move(1, {500, 880});   // frame 3
    s.Release(1);            // frame 4

    struct Expect {
        std::optional<P> finger0, finger1;
        int count;
        bool down, held, up;
    };
    // One row per frame. In frame 3 finger 0 has Ended but is still listed, so the count is 2,
    // while the button reads up and no longer held.
    const Expect table[] = {
        {P::Began, std::nullopt, 1, true, true, false},        {P::Moved, P::Began, 2, false, true, false},
        {P::Stationary, P::Stationary, 2, false, true, false}, {P::Ended, P::Moved, 2, false, false, true},
        {std::nullopt, P::Ended, 1, false, false, false},  // finger 1 was never the primary pointer
        {std::nullopt, std::nullopt, 0, false, false, false},
    };
    for (size_t k = 0; k < std::size(table); ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        // This runs the input step alone instead of a whole Engine::Frame, which is why the loop
        // raises the frame count itself.
        InputSystem::ApplyFrameInput();
        const Expect& e = table[k];
        EXPECT_EQ(PhaseOf(0), e.finger0);
        EXPECT_EQ(PhaseOf(1), e.finger1);
        EXPECT_EQ(Input::touchCount(), e.count);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
        ++Time::frameCount;
    }
}

TEST_F(TouchModelTest, TouchesKeepPressOrderAndReportMovementSinceLastFrame) {
    InputScript& s = Script();
    long long f0 = s.cursor();
    s.Press(3, {10, 10});
    s.Move(3, {25, 18});
    // Back to the first frame, so both fingers land together and only the order of the presses
    // decides their index.
    s.SetCursor(f0);
    s.Press(7, {300, 300});
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});  // the press frame has no movement
    // Finger 3 went from (10, 10) to (25, 18), a delta of (15, 8). It is the primary finger, so
    // the mouse position follows it.
    Engine::Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{15, 8}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{25, 18}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::mousePosition(), (Vector3{25, 18, 0}));
}

TEST_F(TouchModelTest, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
    // A very quick tap can arrive as down and up between two frames; the press must still be seen.
    InputSystem::PushLiveEvent({0, TouchPhase::Began, {50, 60}});
    InputSystem::PushLiveEvent({0, TouchPhase::Ended, {50, 60}});
    Engine::Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Engine::Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Engine::Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchModelTest, StrayEventsForUnknownFingersAreIgnored) {
    InputSystem::PushLiveEvent({4, TouchPhase::Moved, {1, 1}});
    InputSystem::PushLiveEvent({5, TouchPhase::Ended, {1, 1}});
    Engine::Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(TouchModelTest, ReadingPastTheLastTouchThrows) {
    Engine::Frame();
    // With no touches, index 0 is already past the end.
    EXPECT_THROW(Input::GetTouch(0), IndexOutOfRangeError);
}

TEST_F(TouchModelTest, ANewFingerBecomesPrimaryOnlyAfterThePrimaryLifted) {
    InputScript& s = Script();
    long long f0 = s.cursor();
    s.Press(0, {10, 10});  // frame 0
    s.Release(0);          // frame 1
    s.SetCursor(f0 + 1);
    s.Press(1, {20, 20});  // frame 1: lands while 0 lifts, so it is not primary
    s.Wait(1);             // frame 2
    s.Press(2, {30, 30});  // frame 3: nobody is primary now
    std::vector<int> primary;
    for (int i = 0; i < 4; ++i) {
        Engine::Frame();
        // Finger 0 stays primary in frame 1, where it is Ended. Finger 1 is still down in frame 2
        // but is not promoted, hence -1, and finger 2 takes the role in frame 3.
        primary.push_back(InputSystem::Model().primaryFinger());
    }
    EXPECT_EQ(primary, (std::vector<int>{0, 0, -1, 2}));
}

}  // namespace
