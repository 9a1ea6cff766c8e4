/*
 * Runs tween animations frame by frame and checks the values they write. Animations are components
 * found by id on a game object: the tests start them either directly or through the static
 * helpers, which reach every animation with that id on the object. Restart writes the start value
 * at once, and frames then move it on. Most tests use a linear slide from 0 to 10 over 60 frames,
 * so 15 frames are worth 2.5. Later tests cover values outside the transform, copies, and faults
 * in user callbacks.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenAnimations.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kFps = Time::kFramesPerSecond;

class TweenAnimationTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("Test", [] {});
        Load("Test");
        panel = GameObject::Create("Panel");
    }
    // A linear one-second slide of the local x from 0 to 10, played only when asked.
    TweenAnimation* Slide(const std::string& id, GameObject* on = nullptr) {
        // Without a given object the slide goes on the shared panel, whose x is what X() reads.
        auto* a = (on ? on : panel)->AddComponent<TweenAnimation>();
        a->id = id;
        a->kind = TweenAnimationKind::LocalMove;
        a->useFrom = true;
        a->from = {0, 0, 0};
        a->to = {10, 0, 0};
        a->ease = EaseType::linear;
        a->autoPlay = false;
        return a;
    }
    float X() const { return panel->transform->localPosition.x; }
    GameObject* panel = nullptr;
};

TEST_F(TweenAnimationTest, RestartStartsAgainFromTheBeginning) {
    Slide("In");
    TweenAnimations::Restart(panel, "In");
    Engine::RunFrames(45);
    // 45 of 60 frames give 10 * 45 / 60 = 7.5.
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
    TweenAnimations::Restart(panel, "In");
    EXPECT_FLOAT_EQ(X(), 0.f);  // back at the start at once
    Engine::RunFrames(15);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
}

TEST_F(TweenAnimationTest, PauseKeepsItsPlaceAndPlayGoesOnFromThere) {
    Slide("StirScale");
    TweenAnimations::Play(panel, "StirScale");
    Engine::RunFrames(15);
    TweenAnimations::Pause(panel, "StirScale");
    // A full second passes while paused; it must not count towards the tween's time.
    Engine::RunFrames(60);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    EXPECT_FALSE(TweenAnimations::IsPlaying(panel, "StirScale"));
    // Played every drag frame, as the pouring tool does: it simply goes on.
    for (int i = 0; i < 15; ++i) {
        // Play on a running animation must not start it over. The 15 frames before the pause and
        // these 15 make 30, which is half way.
        TweenAnimations::Play(panel, "StirScale");
        Engine::Frame();
    }
    EXPECT_NEAR(X(), 5.f, 1e-4f);
}

TEST_F(TweenAnimationTest, WithoutFromTheStartIsWhereTheObjectStoodWhenFirstPlayed) {
    auto* a = Slide("Out");
    a->useFrom = false;
    a->relative = true;
    a->to = {0, -5, 0};
    panel->transform->localPosition = {3, 2, 0};
    TweenAnimations::Restart(panel, "Out");
    Engine::RunFrames(kFps);
    // A relative target is added to the start: (3, 2) plus (0, -5) gives (3, -3).
    EXPECT_EQ(panel->transform->localPosition, Vector3(3, -3, 0));
    // Restarting later goes back to the same start, not to where it ended.
    TweenAnimations::Restart(panel, "Out");
    // The start was captured at the first play. Capturing it again here would make the panel sink
    // by 5 with each restart.
    EXPECT_EQ(panel->transform->localPosition, Vector3(3, 2, 0));
}

TEST_F(TweenAnimationTest, EveryAnimationWithTheIdIsReachedAndNoOther) {
    Slide("Show");
    auto* grow = Slide("Show");
    // The two "Show" animations drive different properties, position and scale, so each can be
    // checked without the other overwriting it.
    grow->kind = TweenAnimationKind::Scale;
    grow->from = {0, 0, 1};
    grow->to = {1, 1, 1};
    auto* hide = Slide("Hide");
    // A start of 50 would show up in x if this animation were played by mistake.
    hide->from = {50, 0, 0};
    // The return value is the number of animations reached, so an unknown id gives 0, while a null
    // object throws.
    EXPECT_EQ(TweenAnimations::Restart(panel, "Show"), 2);
    Engine::RunFrames(30);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    EXPECT_NEAR(panel->transform->localScale.x, 0.5f, 1e-4f);
    EXPECT_FALSE(hide->isPlaying());
    EXPECT_EQ(TweenAnimations::Restart(panel, "Missing"), 0);
    EXPECT_THROW(TweenAnimations::Restart(nullptr, "Show"), NullReferenceError);
}

TEST_F(TweenAnimationTest, OnCompleteRunsOncePerFinishedRunAndAFinishedAnimationStaysPut) {
    auto* a = Slide("In");
    int done = 0;
    a->onComplete = [&] { ++done; };
    a->Restart();
    // Twice the needed time, so that a callback repeated after the end would be counted.
    Engine::RunFrames(2 * kFps);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(a->isComplete());
    // Play does not rewind a finished animation, so there is no new run and no second callback;
    // only Restart brings one.
    a->Play();  // from where it stands: already at the end
    Engine::RunFrames(kFps);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(X(), 10.f);
    a->Restart();
    Engine::RunFrames(2 * kFps);
    EXPECT_EQ(done, 2);
}

// One loop setting and the state expected after the given number of frames. A loop count of -1
// never completes.
struct LoopsCase {
    int loops;
    LoopType type;
    int frames;
    float x;
    bool complete;
};

// One pass takes 60 frames. With pingPong, 75 frames are 15 into the way back, so x is 7.5. Two
// passes end at 0 and three at 10, because odd-numbered passes run forward. 615 frames are ten
// whole passes and 15 frames of the eleventh, so x is 2.5.
TEST_F(TweenAnimationTest, LoopsRepeatOrSwingAndEndOnTheRightSide) {
    const LoopsCase cases[] = {
        {2, LoopType::loop, 90, 5, false},          {2, LoopType::loop, 200, 10, true},
        {2, LoopType::pingPong, 90, 5, false},      {2, LoopType::pingPong, 75, 7.5f, false},
        {2, LoopType::pingPong, 200, 0, true},      {3, LoopType::pingPong, 400, 10, true},
        {-1, LoopType::pingPong, 615, 2.5f, false},
    };
    for (const LoopsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + " loops, " + std::to_string(c.frames) + " frames");
        // Each case gets an object of its own, so no position or running tween carries over to the
        // next one.
        GameObject* o = GameObject::Create("Looper");
        auto* a = Slide("Loop", o);
        a->loops = c.loops;
        a->loopType = c.type;
        a->Restart();
        Engine::RunFrames(c.frames);
        EXPECT_NEAR(o->transform->localPosition.x, c.x, 1e-4f);
        EXPECT_EQ(a->isComplete(), c.complete);
        Destroy(o);
    }
}

TEST_F(TweenAnimationTest, DelayWaitsBeforeEveryRestart) {
    auto* a = Slide("Show");
    a->delay = 0.5f;
    a->Restart();
    Engine::RunFrames(30);
    // The delay of 0.5 seconds uses up exactly these 30 frames, and the slide moves only in the
    // frames after it.
    EXPECT_FLOAT_EQ(X(), 0.f);
    Engine::RunFrames(30);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    a->Restart();
    Engine::RunFrames(30);
    EXPECT_FLOAT_EQ(X(), 0.f);
}

TEST_F(TweenAnimationTest, BackwardsRewindAndForward) {
    auto* a = Slide("Door");
    a->Restart();
    Engine::RunFrames(30);
    TweenAnimations::PlayBackwards(panel, "Door");
    // Playing backwards continues from the current place: 30 frames forward less 15 back leaves
    // 2.5.
    Engine::RunFrames(15);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    // More frames than the way back needs; the tween stops at its start and does not go below 0.
    Engine::RunFrames(60);
    EXPECT_FLOAT_EQ(X(), 0.f);
    EXPECT_FALSE(a->isPlaying());
    TweenAnimations::PlayForward(panel, "Door");
    Engine::RunFrames(30);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    // Rewind returns to the start and also stops, so the frames that follow change nothing.
    TweenAnimations::Rewind(panel, "Door");
    Engine::RunFrames(30);
    EXPECT_FLOAT_EQ(X(), 0.f);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(TweenAnimationTest, AutoPlayStartsWithTheObjectAndAutoKillSpendsIt) {
    auto* a = Slide("Intro");
    // These are set after the component was added but before the first frame, which is when
    // automatic play begins.
    a->autoPlay = true;
    a->autoKill = true;
    Engine::RunFrames(kFps);  // started and stepped from the first frame on
    EXPECT_TRUE(a->isComplete());
    // With autoKill a finished animation is used up: the restart neither moves the panel back nor
    // sets it playing.
    a->Restart();
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(TweenAnimationTest, AnInactiveObjectHoldsAndGoesOnWhenShownAgain) {
    Slide("In")->Restart();
    Engine::RunFrames(15);
    panel->SetActive(false);
    // Time does not pass for an animation on an inactive object, so these frames leave it at 2.5.
    Engine::RunFrames(60);
    panel->SetActive(true);
    EXPECT_NEAR(X(), 2.5f, 1e-4f);
    Engine::RunFrames(15);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
}

TEST_F(TweenAnimationTest, FadeAndCustomKindsGoThroughTheirSetters) {
    float alpha = 1.f;
    Vector3 anchored{100, 0, 0};
    auto* fade = panel->AddComponent<TweenAnimation>();
    fade->id = "Hide";
    fade->kind = TweenAnimationKind::Fade;
    // A fade takes its target alpha from the x component; y and z play no part in the result.
    fade->to = {0, 0, 0};
    fade->ease = EaseType::linear;
    fade->getAlpha = [&] { return alpha; };
    fade->setAlpha = [&](float a) { alpha = a; };
    auto* slide = panel->AddComponent<TweenAnimation>();
    slide->id = "Hide";
    slide->kind = TweenAnimationKind::Custom;
    slide->relative = true;
    // The target is relative: 100 - 100 = 0 at the end, hence 50 half way.
    slide->to = {-100, 0, 0};
    slide->ease = EaseType::linear;
    slide->getVector = [&] { return anchored; };
    slide->setVector = [&](Vector3 v) { anchored = v; };
    Engine::RunFrames(30);  // both start by themselves and step from the first frame on
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(anchored.x, 50.f, 1e-3f);
    // Neither kind touches the transform; the values go only through the functions given above.
    EXPECT_EQ(panel->transform->localPosition, Vector3::zero());
}

// Stands in for an image: anything with a public colour.
struct Tinted : Component {
    Color color = Color::white();
};

TEST_F(TweenAnimationTest, AColourFadeFollowsItsGraphicAndSurvivesItsLoss) {
    auto* image = panel->AddComponent<Tinted>();
    auto* fade = panel->AddComponent<TweenAnimation>();
    fade->id = "Show";
    fade->FadeColorOf(image);
    fade->useFrom = true;
    fade->from = {0, 0, 0};
    fade->to = {1, 0, 0};
    fade->ease = EaseType::linear;
    fade->autoPlay = false;
    fade->Restart();
    // The colour starts out white and opaque, so an alpha of 0 shows that Restart wrote the start
    // value through the graphic.
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    Engine::RunFrames(30);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    // The graphic goes away half way through the fade. The remaining 30 frames must record a fault
    // and still bring the animation to its end.
    Destroy(image);
    Engine::RunFrames(30);
    EXPECT_GE(Engine::FaultCount(), 1);  // logged, not a crash
    EXPECT_TRUE(fade->isComplete());
}

TEST_F(TweenAnimationTest, ACopiedTemplateStartsFreshAndDestroyedOnesAreForgotten) {
    auto* a = Slide("In");
    a->Restart();
    Engine::RunFrames(30);
    // The copy is taken in the middle of a run. It keeps settings such as the id, but not the
    // playing state or the elapsed time.
    GameObject* copy = Instantiate(panel);
    auto* b = copy->GetComponent<TweenAnimation>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->id, "In");
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(b->elapsed(), 0.0);
    TweenAnimations::Restart(copy, "In");
    Engine::RunFrames(15);
    EXPECT_NEAR(copy->transform->localPosition.x, 2.5f, 1e-4f);
    // The original ran on beside its copy: 30 + 15 frames give 7.5, against 2.5 for the copy.
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
    Destroy(panel);
    Destroy(copy);
    Engine::RunFrames(3);
    // Frames after the destruction show that no removed animation is still being stepped.
    EXPECT_EQ(Engine::FaultCount(), 0);
}

TEST_F(TweenAnimationTest, AFaultInOnCompleteAbortsOnlyThatCallback) {
    auto* a = Slide("In");
    a->onComplete = [] { throw NullReferenceError("dead reference"); };
    a->Restart();
    // The second object finishes in the same frame as the first, so it shows whether the exception
    // stopped the other animations.
    GameObject* other = GameObject::Create("Other");
    Slide("In", other)->Restart();
    Engine::RunFrames(2 * kFps);
    // One fault and one log line mean the callback was not tried again in the second after the
    // end.
    EXPECT_EQ(Engine::FaultCount(), 1);
    EXPECT_EQ(LoggedCount("dead reference"), 1);
    EXPECT_FLOAT_EQ(other->transform->localPosition.x, 10.f);
}

}  // namespace
