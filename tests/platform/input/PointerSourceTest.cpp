/*
 * Hands raw mouse, finger and window events to InputSystem::HandlePointer, runs a frame and reads
 * the result from Input, from button clicks or from a PointerProbe's log. Small builders fill in
 * the events: the mouse speaks in window points, fingers in fractions of the window. Touch phases
 * belong to a single frame, so the order of events and Engine::Frame calls is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFactory.h"

namespace {

using K = RawPointerEvent::Kind;

RawPointerEvent Mouse(K kind, float x, float y, int button = 1, bool fromTouch = false) {
    RawPointerEvent e;
    e.kind = kind;
    e.window = {x, y};
    e.windowSize = {375, 667};  // a window of half the screen's pixels (a HiDPI window)
    e.button = button;
    e.fromTouch = fromTouch;
    return e;
}

// All fingers share one device number, so the id alone tells them apart. The fractions scale to
// the screen: (0.5, 0.5) becomes pixel (375, 667).
RawPointerEvent Finger(K kind, int64_t id, float nx, float ny) {
    RawPointerEvent e;
    e.kind = kind;
    e.device = 7;
    e.finger = id;
    e.normalized = {nx, ny};
    return e;
}

RawPointerEvent Plain(K kind) {
    RawPointerEvent e;
    e.kind = kind;
    return e;
}

class PointerSourceTest : public InputFixture {};

TEST_F(PointerSourceTest, TheMouseIsTouchZeroWhileItsButtonIsHeld) {
    InputSystem::HandlePointer(Mouse(K::MouseMove, 100, 200));
    Engine::Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // The screen has twice the window's size: x is 100 * 2 = 200, and y is 1334 - 200 * 2 = 934.
    EXPECT_EQ(Input::mousePosition(), (Vector3{200, 934, 0}));  // window points -> screen pixels, y up

    InputSystem::HandlePointer(Mouse(K::MouseDown, 100, 200));
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    InputSystem::HandlePointer(Mouse(K::MouseMove, 110, 200));
    Engine::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Ten window points are twenty screen pixels.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 0}));

    InputSystem::HandlePointer(Mouse(K::MouseUp, 110, 200));
    Engine::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is still listed in the frame of its lift and is gone one frame later.
    Engine::Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerSourceTest, MouseEventsMadeUpFromTouchesAndOtherButtonsAreIgnored) {
    InputSystem::HandlePointer(Finger(K::FingerDown, 1, 0.5f, 0.5f));
    // The same spot as the finger in window points, flagged as made from a touch. Counting it
    // would turn one finger into two touches.
    InputSystem::HandlePointer(Mouse(K::MouseDown, 187, 333, 1, true));
    InputSystem::HandlePointer(Mouse(K::MouseDown, 10, 10, 3));  // right button
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{375, 667}));
}

TEST_F(PointerSourceTest, RealFingersGiveMultiTouchWithSmallReusedIds) {
    InputSystem::HandlePointer(Finger(K::FingerDown, 111, 0.1f, 0.1f));
    InputSystem::HandlePointer(Finger(K::FingerDown, 222, 0.9f, 0.9f));
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    InputSystem::HandlePointer(Finger(K::FingerUp, 111, 0.1f, 0.1f));
    InputSystem::HandlePointer(Finger(K::FingerMove, 222, 0.8f, 0.9f));
    Engine::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    InputSystem::HandlePointer(Finger(K::FingerDown, 333, 0.5f, 0.5f));
    Engine::Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The list index is not the id: finger 222 keeps id 1 and now comes first, while the new
    // finger comes second with the freed id 0.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id comes back
}

TEST_F(PointerSourceTest, LosingFocusCancelsThePressWithoutAClick) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    Button* b = UIFactory::CreateButton("B", canvas->transform, {}, {200, 200});
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Engine::Frame();
    InputSystem::HandlePointer(Finger(K::FingerDown, 5, 0.5f, 0.5f));
    Engine::Frame();
    InputSystem::HandlePointer(Plain(K::FocusLost));
    Engine::Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The button reads as released even though the touch was cancelled, so code that waits for the
    // release is not left hanging.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    InputSystem::HandlePointer(
        Finger(K::FingerUp, 5, 0.5f, 0.5f));  // the late lift is for a finger already gone
    Engine::RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerSourceTest, AHoveringMouseEntersCollidersWithoutPressing) {
    MakeCamera();
    GameObject* o = GameObject::Create("Ball");
    o->AddComponent<CircleCollider2D>();
    std::vector<std::string> log;
    o->AddComponent<PointerProbe>()->log = &log;
    Engine::Frame();
    // Doubled, this is (375, 667), where the ball at the world origin appears.
    InputSystem::HandlePointer(Mouse(K::MouseMove, 187.5f, 333.5f));  // the screen centre
    Engine::Frame();
    InputSystem::HandlePointer(Mouse(K::MouseDown, 187.5f, 333.5f));
    Engine::Frame();
    InputSystem::HandlePointer(Mouse(K::MouseUp, 187.5f, 333.5f));
    Engine::Frame();
    InputSystem::HandlePointer(Plain(K::PointerLeft));
    Engine::Frame();
    // Unlike a lifted finger, the mouse still hovers after its button goes up in frame 3, so Exit
    // waits until the pointer leaves the window in frame 4.
    std::vector<std::string> expected = {"Ball:Enter@1", "Ball:Over@1", "Ball:Over@2",       "Ball:Down@2",
                                         "Ball:Over@3",  "Ball:Up@3",   "Ball:UpAsButton@3", "Ball:Exit@4"};
    EXPECT_EQ(log, expected);
}

}  // namespace
