/*
 * Plays scripted taps, drags and holds through TestDriver and checks which object answers: UI
 * buttons through onClick, colliders through the callbacks that PointerProbe records as
 * name:what@frame. One fixture offers a button on a canvas, the other a ball in front of a camera,
 * and some tests add rivals in the way. New objects get a frame to start before input reaches
 * them, and the expected frame numbers count on that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

namespace {

class EventSystemTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        canvas = UIFactory::CreateCanvas("Canvas");
        // 200 x 100 at the screen centre: x 275..475, y 617..717.
        button = UIFactory::CreateButton("Play", canvas->transform, {0, 0}, {200, 100});
        button->onClick.AddListener([this] { ++clicks; });
        TestDriver::RunFrames(1);  // everything started
    }
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, PressAndReleaseOnAButtonClicksOnce) {
    TestDriver::Tap({375, 667});
    EXPECT_EQ(clicks, 1);
    // Idle frames would bring out a click delivered late or twice.
    TestDriver::RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PressingOnAButtonMovingOffAndReleasingDoesNotClick) {
    // The button's top edge is at y = 717, so the finger lifts well outside it at 900.
    TestDriver::Drag({375, 667}, {375, 900}, 5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, MovingOffAndBackBeforeReleasingStillClicks) {
    InputScript& s = Script();
    s.Press(0, {375, 667});
    // The last point, (380, 670), is back inside the button. Where the finger lifts decides the
    // click, not where it has been meanwhile.
    s.MoveAlong(0, {{375, 667}, {375, 900}, {380, 670}}, 6);
    s.Release(0);
    TestDriver::RunScript();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressStaysWithTheControlItStartedOn) {
    // Sits 300 px above Play and covers y 917..1017, so the drag below ends at its centre.
    Button* other = UIFactory::CreateButton("Other", canvas->transform, {0, 300}, {200, 100});
    int otherClicks = 0;
    other->onClick.AddListener([&] { ++otherClicks; });
    // The probe leaves control false, so it listens beside the Button without claiming presses
    // itself.
    auto* probe = other->gameObject->AddComponent<PointerProbe>();
    probe->log = &log;
    TestDriver::RunFrames(1);
    TestDriver::Drag({375, 667}, {375, 967}, 4);  // from Play onto Other
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 0);
    // Enter and exit may reach a control the finger merely passes over; down and up belong to the
    // one that was pressed.
    for (auto& line : log) {
        EXPECT_EQ(line.find("PointerDown"), std::string::npos) << line;
        EXPECT_EQ(line.find("PointerUp"), std::string::npos) << line;
    }
    EXPECT_FALSE(log.empty());  // it did see the finger pass over it
}

TEST_F(EventSystemTest, APressOnAControlIsReportedAsOverAControl) {
    // Both flags start as the opposite of what is expected, so a watcher that never ran would fail
    // the test.
    bool overAtPress = false, overElsewhere = true;
    // Asks during Update in the very frame of the press, while the press is fresh. The height of
    // the press, 667 or 1000, picks the flag to write.
    struct Watch : Component {
        bool* atPress;
        bool* elsewhere;
        void Update() override {
            if (Input::GetMouseButtonDown(0)) {
                bool over = EventSystem::IsPointerOverGameObject(Input::GetTouch(0).fingerId);
                (Input::mousePosition().y > 800 ? *elsewhere : *atPress) = over;
            }
        }
    };
    auto* w = GameObject::Create("Watcher")->AddComponent<Watch>();
    w->atPress = &overAtPress;
    w->elsewhere = &overElsewhere;
    TestDriver::RunFrames(1);
    TestDriver::Tap({375, 667});
    TestDriver::Tap({375, 1000});
    EXPECT_TRUE(overAtPress);
    EXPECT_FALSE(overElsewhere);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());  // the finger has lifted
}

TEST_F(EventSystemTest, ANonInteractableButtonCatchesThePressButDoesNotClick) {
    button->interactable = false;
    TestDriver::Tap({375, 667});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AButtonShowsItsPressedLookOnlyWhileHeldOverIt) {
    Image* img = button->GetComponent<Image>();
    InputScript& s = Script();
    // No release is queued, so the finger is still down when RunScript returns and the moves below
    // continue the same press.
    s.Press(0, {375, 667});
    TestDriver::RunScript();
    EXPECT_LT(img->tint.r, 1.f);
    s.Move(0, {375, 1000});
    // The comparison with white is exact, so any fade back must have finished by then; the pressed
    // look is checked after a single frame.
    TestDriver::RunFrames(20);
    EXPECT_EQ(img->tint, Color::white());
    s.Move(0, {375, 667});
    TestDriver::RunFrames(1);
    EXPECT_LT(img->tint.r, 1.f);
    s.Release(0);
    TestDriver::RunFrames(20);
    EXPECT_EQ(img->tint, Color::white());
}

TEST_F(EventSystemTest, AFailingListenerDoesNotStopTheOthers) {
    int after = 0;
    // Stands between the counting listener from SetUp and the one added next, so `after` rises
    // only if the calls go on past the throw.
    button->onClick.AddListener([] { throw std::runtime_error("broken listener"); });
    button->onClick.AddListener([&] { ++after; });
    TestDriver::Tap({375, 667});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(LoggedCount("broken listener"), 1);
}

class ColliderEventsTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeCamera();
        // A circle of radius 1 world unit (100 px) at world (1, 0): screen centre (475, 667).
        GameObject* o = GameObject::Create("Ball");
        // At 100 px per unit the ball reaches x 375..575 along y = 667 and y 567..767 along x =
        // 475; the positions in the tests rely on these edges.
        o->transform->localPosition = {1, 0, 0};
        o->AddComponent<CircleCollider2D>()->radius = 1.f;
        o->AddComponent<PointerProbe>()->log = &log;
        TestDriver::RunFrames(1);
        // Drops anything noted in the starting frame, because the tests compare the whole list.
        // That frame was number 0, so scripted input begins at frame 1.
        log.clear();
    }
    std::vector<std::string> log;
    long long F(int k) const { return start + k; }
    long long start = 1;
};

TEST_F(ColliderEventsTest, EnterStayAndLeaveArriveInOrderWithFrameCounts) {
    InputScript& s = Script();
    s.Press(0, {200, 667});                       // frame 1: outside
    s.MoveAlong(0, {{200, 667}, {475, 667}}, 1);  // frame 2: inside
    s.Wait(2);                                    // frames 3, 4: resting inside
    s.Move(0, {475, 900});                        // frame 5: outside again
    s.Release(0);                                 // frame 6
    TestDriver::RunScript();
    // Over comes in the frame of entering too, right after Enter, while the frame of leaving gets
    // Exit alone.
    std::vector<std::string> expected = {"Ball:Enter@2", "Ball:Over@2", "Ball:Over@3", "Ball:Over@4",
                                         "Ball:Exit@5"};
    EXPECT_EQ(log, expected);
}

TEST_F(ColliderEventsTest, PressDragAndReleaseGoToTheColliderPressed) {
    InputScript& s = Script();
    s.Press(0, {475, 667});  // frame 1
    s.Move(0, {475, 700});   // frame 2: still on it
    s.Move(0, {475, 900});   // frame 3: off it
    s.Move(0, {475, 1100});  // frame 4
    s.Release(0);            // frame 5
    TestDriver::RunScript();
    // Drag starts the frame after Down and keeps coming once the finger is off the ball, after
    // Exit in frame 3. Up still goes to the ball, but without UpAsButton, since the lift is
    // elsewhere.
    std::vector<std::string> expected = {"Ball:Enter@1", "Ball:Over@1", "Ball:Down@1",
                                         "Ball:Over@2",  "Ball:Drag@2", "Ball:Exit@3",
                                         "Ball:Drag@3",  "Ball:Drag@4", "Ball:Up@5"};
    EXPECT_EQ(log, expected);
}

TEST_F(ColliderEventsTest, ATapOnTheColliderEndsWithUpAsButtonAndExit) {
    TestDriver::Tap({475, 667});
    // A tap takes two frames, down and up. A lifted finger is over nothing any more, so Exit
    // follows in the frame of the lift.
    std::vector<std::string> expected = {"Ball:Enter@1", "Ball:Over@1",       "Ball:Down@1", "Ball:Over@2",
                                         "Ball:Up@2",    "Ball:UpAsButton@2", "Ball:Exit@2"};
    EXPECT_EQ(log, expected);
}

TEST_F(ColliderEventsTest, AUiElementInFrontShieldsTheCollider) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    // Covers x 325..625 and y 517..817, which hides the whole ball. A plain image with no click
    // handler is enough to block it.
    UIFactory::CreateImage("Panel", canvas->transform, {100, 0}, {300, 300});
    TestDriver::RunFrames(1);
    TestDriver::Tap({475, 667});
    EXPECT_TRUE(log.empty());
}

TEST_F(ColliderEventsTest, APressOnTheColliderKeepsItWhileTheFingerCrossesTheUi) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    // Over the ball's right side: x 500..600, y 617..717.
    Button* front = UIFactory::CreateButton("Front", canvas->transform, {150, 0}, {100, 100});
    int clicks = 0;
    front->onClick.AddListener([&] { ++clicks; });
    front->gameObject->AddComponent<PointerProbe>()->log = &log;
    struct Watch : Component {
        int overControl = 0;
        void Update() override { overControl += EventSystem::IsPointerOverGameObject(); }
    };
    auto* watch = GameObject::Create("Watch")->AddComponent<Watch>();
    TestDriver::RunFrames(1);
    log.clear();
    InputScript& s = Script();
    // Starting the UI used up another frame, so the expected numbers count from the script's
    // cursor instead of from 1.
    const long long f0 = s.cursor();
    auto at = [&](const char* what, long long k) {
        return "Ball:" + std::string(what) + "@" + std::to_string(f0 + k);
    };
    s.Press(0, {420, 667});  // frame 0: the ball, beside the button
    // The path stays within the ball's x 375..575, while 525 also lies on the button's 500..600.
    // Over and Drag must therefore run on without a gap or an Exit.
    s.MoveAlong(0, {{420, 667}, {525, 667}, {420, 667}, {525, 667}}, 6);  // frames 1-6: to and fro
    s.Release(0);                                                         // frame 7: over the button
    TestDriver::RunScript();
    std::vector<std::string> expected = {at("Enter", 0), at("Over", 0), at("Down", 0)};
    for (int f = 1; f <= 6; ++f)
        for (const char* what : {"Over", "Drag"}) expected.push_back(at(what, f));
    for (const char* what : {"Over", "Up", "UpAsButton", "Exit"}) expected.push_back(at(what, 7));
    EXPECT_EQ(log, expected);  // the button saw nothing of this finger
    EXPECT_EQ(clicks, 0);
    // Read before the next tap, because a press that starts on the button does count as over a
    // control.
    EXPECT_EQ(watch->overControl, 0);
    // The next press on the button goes to the button.
    TestDriver::Tap({550, 667});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ColliderEventsTest, TheNearestColliderWinsAndDisabledOnesAreSkipped) {
    GameObject* front = GameObject::Create("Front");
    // The camera looks from z = -10, so z = -1 is nearer than the ball at 0. The box spans 50 px
    // around the ball's centre, and the tap hits both.
    front->transform->localPosition = {1, 0, -1};
    auto* box = front->AddComponent<BoxCollider2D>();
    box->size = {0.5f, 0.5f};
    front->AddComponent<PointerProbe>()->log = &log;
    TestDriver::RunFrames(1);
    TestDriver::Tap({475, 667});
    ASSERT_FALSE(log.empty());
    // Finding the prefix at position 0 means the line came from Front; one line from the ball
    // would fail.
    for (auto& l : log) EXPECT_EQ(l.rfind("Front:", 0), 0u) << l;
    log.clear();
    box->SetEnabled(false);
    TestDriver::Tap({475, 667});
    ASSERT_FALSE(log.empty());
    for (auto& l : log) EXPECT_EQ(l.rfind("Ball:", 0), 0u) << l;
}

TEST_F(ColliderEventsTest, TapObjectFindsCollidersAndUiByName) {
    EXPECT_TRUE(TestDriver::TapObject("Ball"));
    // The object is pressed in frame 1 and released in frame 2, as with a plain Tap.
    EXPECT_NE(std::find(log.begin(), log.end(), "Ball:UpAsButton@2"), log.end());
    EXPECT_FALSE(TestDriver::TapObject("Nobody"));
}

TEST_F(ColliderEventsTest, ADestroyedPressTargetIsDroppedQuietly) {
    InputScript& s = Script();
    s.Press(0, {475, 667});
    TestDriver::RunScript();
    // Destroyed while the finger still holds it, so the move and release below have no target left
    // to call and must raise no fault.
    Destroy(GameObject::Find("Ball"));
    s.Move(0, {480, 667});
    s.Release(0);
    TestDriver::RunScript();
    EXPECT_EQ(Engine::FaultCount(), 0);
}

}  // namespace
