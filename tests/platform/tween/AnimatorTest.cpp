/*
 * Drives a two-state animator on a button and reads the result from the button's x position. A
 * state names the tweens it plays by their ids, and a bool parameter picks the transition between
 * the states. Parameter changes take effect when a frame runs, while Play switches at once. Each
 * slide lasts 0.5 seconds, which is 30 frames, so the frame counts below translate directly into
 * positions.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/tween/Animator.h"
#include "platform/tween/TweenAnimation.h"
#include "support/EngineFixture.h"

namespace {

// The painter's OK button: slides out while the player paints and back in afterwards.
class AnimatorTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("Test", [] {});
        Load("Test");
        // The scope lasts until SetUp returns, so the tweens, states and transitions are filled in
        // before the animator enters its first state.
        Engine::BuildScope scope;
        button = GameObject::Create("OkButton");
        AddSlide("In", 0.f)->useFrom = true;  // from x 100
        AddSlide("Out", 100.f);
        animator = button->AddComponent<Animator>();
        animator->states = {{"Shown", {"In"}, {}, [this] { ++shownEntered; }}, {"Hidden", {"Out"}, {}, {}}};
        animator->transitions = {{"", "Hidden", "MoveOut", true}, {"Hidden", "Shown", "MoveOut", false}};
    }
    // The start of 100 counts only where the caller sets useFrom on the returned tween. "Out"
    // leaves it unset and so starts from where the button stands.
    TweenAnimation* AddSlide(const std::string& id, float toX) {
        auto* a = button->AddComponent<TweenAnimation>();
        a->id = id;
        a->kind = TweenAnimationKind::LocalMove;
        a->from = {100, 0, 0};
        a->to = {toX, 0, 0};
        a->duration = 0.5f;
        a->ease = EaseType::linear;
        a->autoPlay = false;
        return a;
    }
    float X() const { return button->transform->localPosition.x; }
    GameObject* button = nullptr;
    Animator* animator = nullptr;
    int shownEntered = 0;
};

TEST_F(AnimatorTest, EntersItsDefaultStateWhenEnabled) {
    EXPECT_EQ(animator->currentState(), "Shown");
    EXPECT_EQ(shownEntered, 1);
    EXPECT_FLOAT_EQ(X(), 100.f);  // "In" restarted at its start
    Engine::RunFrames(30);
    EXPECT_NEAR(X(), 0.f, 1e-3f);
    // Enabling again enters the default state afresh: the callback runs a second time and "In"
    // jumps back to 100.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(shownEntered, 2);
    EXPECT_FLOAT_EQ(X(), 100.f);
}

TEST_F(AnimatorTest, ABoolParameterMovesTheMachineAndPlaysTheStatesTweens) {
    Engine::RunFrames(30);
    animator->SetBool("MoveOut", true);
    Engine::RunFrames(30);
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_NEAR(X(), 100.f, 1e-3f);
    animator->SetBool("MoveOut", false);
    Engine::RunFrames(1);
    EXPECT_EQ(animator->currentState(), "Shown");
    // The frame that made the transition already moved the tween one step, so 29 more complete the
    // 30.
    Engine::RunFrames(29);
    EXPECT_NEAR(X(), 0.f, 1e-3f);
    EXPECT_FALSE(animator->GetBool("MoveOut"));
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("NeverSet"));
}

TEST_F(AnimatorTest, LeavingAStatePausesItsTweens) {
    Engine::RunFrames(30);
    animator->SetBool("MoveOut", true);
    Engine::RunFrames(15);  // the transition and 15 steps: half way out
    EXPECT_NEAR(X(), 50.f, 1e-3f);
    // The parameter is cleared first; left true, it would send the machine back to Hidden on the
    // next frame.
    animator->SetBool("MoveOut", false);
    animator->Play("Shown");
    EXPECT_FLOAT_EQ(X(), 100.f);
    Engine::RunFrames(15);
    EXPECT_NEAR(X(), 50.f, 1e-3f);  // "In" half way back; "Out" no longer pulls
    // Index 1 is "Out", the second tween added in SetUp.
    EXPECT_FALSE(button->GetComponents<TweenAnimation>()[1]->isPlaying());
}

TEST_F(AnimatorTest, ADisabledAnimatorDoesNotMoveAndUnknownStatesAreLoggedOnce) {
    Engine::RunFrames(1);
    animator->SetEnabled(false);
    // The parameter would lead to Hidden if the animator were enabled; ten frames show that it is
    // not acted on.
    animator->SetBool("MoveOut", true);
    Engine::RunFrames(10);
    EXPECT_EQ(animator->currentState(), "Shown");
    animator->Play("Nowhere");
    animator->Play("Nowhere");
    EXPECT_EQ(LoggedCount("Nowhere"), 1);
    // A request for an unknown state leaves the current one in place.
    EXPECT_EQ(animator->currentState(), "Shown");
}

}  // namespace
