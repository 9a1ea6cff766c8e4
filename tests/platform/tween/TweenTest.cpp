/*
 * Drives tweens through whole engine frames and checks what they leave behind: position, scale,
 * rotation, the number of live tweens, callback calls and logged faults. Each test starts tweens
 * on the fixture's object, runs a counted number of frames and compares the result with a value
 * worked out by hand. Sixty frames make one second here, so a time of 0.5 s means 30 frames. The
 * fixture loads an empty scene and creates the object before a test starts, so frame numbers begin
 * at 0 in the test itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kFps = Time::kFramesPerSecond;

class TweenTest : public EngineFixture {
  protected:
    // The scene name must be registered before Load asks for it. The object is made last, once the
    // load is done.
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("Test", [] {});
        Load("Test");
        obj = GameObject::Create("Mover");
    }
    // Reads the world position, which equals the local one while the object has no parent.
    float X() const { return obj->transform->position().x; }
    // Not deleted here. After Destroy(obj) or Engine::Shutdown a test must not use this pointer
    // again.
    GameObject* obj = nullptr;
};

struct LoopCase {
    const char* loop;
    // Length of the run in tween cycles. One cycle is 1 s, so 1.25 means 75 frames.
    float cycles;
    float x;  // a linear tween from 0 to 10 over 1 s
};

TEST_F(TweenTest, LoopTypesPlaceTheValueByCycle) {
    // For pingPong the odd cycles run backwards: 1.25 cycles is one way up and a quarter of the
    // way back, 10 - 2.5 = 7.5, and 2.25 is on the way up again at 2.5. A loop jumps back to 0
    // instead, so 1.25 gives 2.5. Without a loop the value stays at 10.
    const LoopCase cases[] = {
        {"none", 0.5f, 5},         {"none", 1.5f, 10},    {"loop", 1.25f, 2.5f},
        {"loop", 1.5f, 5},         {"loop", 1.75f, 7.5f}, {"pingPong", 0.5f, 5},
        {"pingPong", 1.25f, 7.5f}, {"pingPong", 1.5f, 5}, {"pingPong", 1.75f, 2.5f},
        {"pingPong", 2.25f, 2.5f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(std::string(c.loop) + " after " + std::to_string(c.cycles) + " cycles");
        // A tween starts from where the object stands, and the last case left it somewhere between
        // 0 and 10.
        obj->transform->SetPosition({0, 0, 0});
        Tween::MoveTo(obj, {{"x", 10.f}, {"time", 1.f}, {"easetype", "linear"}, {"looptype", c.loop}});
        // The cycle counts are multiples of a quarter, so the product is a whole number of frames
        // and the cast drops nothing.
        Engine::RunFrames(static_cast<int>(c.cycles * kFps));
        EXPECT_NEAR(X(), c.x, 1e-4f);
        // The looping cases would otherwise still be running when the next case begins.
        Tween::Stop(obj);
    }
}

TEST_F(TweenTest, LoopingTweensKeepRunningAndNeverComplete) {
    int completions = 0;
    Tween::ScaleTo(
        obj, {{"x", 2.f}, {"time", 0.5f}, {"looptype", "pingPong"}, {"oncomplete", [&] { ++completions; }}});
    // Ten seconds at half a second a leg is twenty legs, so a completion reported at the end of a
    // leg would show up in the count.
    Engine::RunFrames(10 * kFps);
    EXPECT_EQ(Tween::Count(obj), 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, SpeedGivesTheTimeFromTheDistance) {
    // 6 units at 2 units per second: 3 seconds, whatever "time" says.
    Tween::MoveTo(obj, {{"x", 6.f}, {"speed", 2.f}, {"time", 0.1f}, {"easetype", "linear"}});
    // 1.5 s at 2 units per second is 3 units. Had "time" won, the tween would have been at 6 after
    // six frames.
    Engine::RunFrames(90);
    EXPECT_NEAR(X(), 3.f, 1e-4f);
    // 179 frames so far, one short of the full three seconds, so the tween must still be there.
    Engine::RunFrames(89);
    EXPECT_EQ(Tween::Count(obj), 1);
    // The 180th frame both puts the object on its end value and removes the tween.
    Engine::RunFrames(1);
    EXPECT_EQ(Tween::Count(obj), 0);
    EXPECT_FLOAT_EQ(X(), 6.f);
}

TEST_F(TweenTest, SpeedOfARotationIsDegreesPerSecond) {
    // The distance is the angle: 90 degrees at 45 per second takes 2 s, so one second brings it
    // half way.
    Tween::RotateBy(obj, {{"z", 90.f}, {"speed", 45.f}, {"easetype", "linear"}});
    Engine::RunFrames(kFps);
    EXPECT_NEAR(obj->transform->eulerAngles().z, 45.f, 1e-3f);
    Engine::RunFrames(kFps);
    EXPECT_NEAR(obj->transform->eulerAngles().z, 90.f, 1e-3f);
    EXPECT_EQ(Tween::Count(obj), 0);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItStartsFromWhereTheObjectIsThen) {
    // The quest map's intro timer: 3 s delay, then 1 s; completion lands on frame 240.
    int doneAt = -1;
    Tween::MoveTo(obj, {{"x", 10.f},
                        {"time", 1.f},
                        {"delay", 3.f},
                        {"easetype", "linear"},
                        {"oncomplete", [&] { doneAt = static_cast<int>(Time::frameCount); }}});
    Engine::RunFrames(60);
    obj->transform->SetPosition({4, 0, 0});  // moved while the tween waits
    // With the first 60 frames this makes 180, the whole delay. The object must still stand where
    // it was put by hand.
    Engine::RunFrames(120);
    EXPECT_FLOAT_EQ(X(), 4.f);
    Engine::RunFrames(30);
    EXPECT_NEAR(X(), 7.f, 1e-4f);  // half way from 4 to 10
    // The tween needs only 30 more frames. The other 30 show that nothing happens after the end
    // and that doneAt keeps the completing frame.
    Engine::RunFrames(60);
    EXPECT_EQ(doneAt, 239);  // the 240th frame (frames count from 0)
    EXPECT_FLOAT_EQ(X(), 10.f);
}

TEST_F(TweenTest, OnCompleteIsCalledExactlyOnceWithItsParams) {
    // Counts calls instead of setting a flag, so that a second call would be noticed.
    int calls = 0;
    float got = 0;
    Tween::ScaleTo(obj, {{"x", 3.f}, {"time", 0.5f}, {"oncomplete", [&] { ++calls; }}});
    Tween::MoveBy(
        obj, {{"y", 1.f}, {"time", 0.25f}, {"oncompleteparams", 42.f}, {"oncomplete", [&](const TweenArg& p) {
                                                                            // Dereferenced without a check because the parameter
                                                                            // passed above is known to be a number.
                                                                            got = *p.AsNumber();
                                                                        }}});
    // Ten times the length of the longer tween, which leaves plenty of room for an unwanted
    // repeat.
    Engine::RunFrames(5 * kFps);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(got, 42.f);
    EXPECT_FLOAT_EQ(obj->transform->localScale.x, 3.f);
}

TEST_F(TweenTest, StoppedTweensStayWhereTheyAreAndDoNotComplete) {
    int calls = 0;
    Tween::MoveTo(obj,
                  {{"x", 10.f}, {"time", 1.f}, {"easetype", "linear"}, {"oncomplete", [&] { ++calls; }}});
    Tween::ScaleTo(obj, {{"x", 2.f}, {"time", 1.f}});
    Engine::RunFrames(30);
    // Stops one kind only, so the scale tween on the same object has to survive.
    Tween::Stop(obj, TweenKind::MoveTo);
    EXPECT_EQ(Tween::Count(obj), 1);
    // Long enough for the stopped tween to have finished twice. The object stays at 5, where 30 of
    // 60 frames had brought it.
    Engine::RunFrames(2 * kFps);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DestroyedOrDeactivatedObjectsEndTheirTweensSilently) {
    GameObject* other = GameObject::Create("Other");
    int calls = 0;
    Tween::MoveTo(obj, {{"x", 10.f}, {"time", 1.f}, {"oncomplete", [&] { ++calls; }}});
    Tween::MoveTo(other, {{"x", 10.f}, {"time", 1.f}, {"oncomplete", [&] { ++calls; }}});
    Engine::RunFrames(10);
    Destroy(obj);
    other->SetActive(false);
    // These frames run while the object is inactive, so its tween is dropped then and not when it
    // is switched on again.
    Engine::RunFrames(2);
    // Taken before the object is reactivated: a tween that had merely been paused would move it
    // away from here.
    float stoppedAt = other->transform->position().x;
    other->SetActive(true);
    Engine::RunFrames(2 * kFps);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tween::Count(other), 0);
    EXPECT_FLOAT_EQ(other->transform->position().x, stoppedAt);
    // The destroyed object's tween must go without raising a fault, so no frame may touch the dead
    // object.
    EXPECT_EQ(Engine::FaultCount(), 0);
}

TEST_F(TweenTest, ACallbackWhoseTargetIsGoneIsSkipped) {
    GameObject* owner = GameObject::Create("Owner");
    int calls = 0;
    Tween::MoveTo(
        obj, {{"x", 1.f}, {"time", 0.5f}, {"oncomplete", [&] { ++calls; }}, {"oncompletetarget", owner}});
    // Only the callback's target goes. The moving object lives, so the tween itself still has to
    // arrive at 1.
    Destroy(owner);
    Engine::RunFrames(kFps);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(X(), 1.f);
}

TEST_F(TweenTest, AFaultInACallbackIsLoggedAndOtherTweensGoOn) {
    GameObject* other = GameObject::Create("Other");
    Tween::ValueTo(
        obj, {{"from", 0.f}, {"to", 1.f}, {"time", 1.f}, {"onupdate", [](float) {
                                                              // Thrown on each update of the tween, which is 60
                                                              // times in its one second.
                                                              throw NullReferenceError("null reference");
                                                          }}});
    Tween::MoveTo(other, {{"x", 2.f}, {"time", 1.f}});
    Engine::RunFrames(2 * kFps);
    EXPECT_FLOAT_EQ(other->transform->position().x, 2.f);
    // Sixty faults show that the faulty tween kept running to its end and was not removed at the
    // first throw.
    EXPECT_EQ(Engine::FaultCount(), kFps);
    EXPECT_EQ(LoggedCount("null reference"), 1);  // logged once, not every frame
}

TEST_F(TweenTest, ValueToHandsTheCurrentValueToOnUpdate) {
    std::vector<float> seen;
    // 0.1 s is six frames, and the first call comes after one step, not at the start value: 11.67,
    // 13.33, 15, 16.67, 18.33, 20.
    Tween::ValueTo(
        obj,
        {{"from", 10.f}, {"to", 20.f}, {"time", 0.1f}, {"easeType", "linear"}, {"onupdate", [&](float v) {
                                                                                    seen.push_back(v);
                                                                                }}});
    Engine::RunFrames(20);
    // ASSERT and not EXPECT, because the next lines index into the vector. Twenty frames were run,
    // so a size of 6 also means no calls after the end.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_NEAR(seen[2], 15.f, 1e-4f);
    EXPECT_FLOAT_EQ(seen.back(), 20.f);
}

TEST_F(TweenTest, KeysIgnoreCaseAndBadValuesFallBackWithAWarning) {
    // The value "LOOP" must be matched without regard to case as well. If it were not, the tween
    // would be over by the last checks.
    Tween::MoveTo(obj, {{"X", 3.f}, {"Time", 1.f}, {"EaseType", "easeBogus"}, {"loopType", "LOOP"}});
    Tween::ScaleTo(obj, {{"x", 2.f}, {"time", "soon"}, {"colour", 1.f}});
    Engine::RunFrames(kFps / 2);
    EXPECT_EQ(LoggedCount("easeBogus"), 1);
    EXPECT_EQ(LoggedCount("'time'"), 1);
    EXPECT_EQ(LoggedCount("'colour'"), 1);
    // 61 frames in all, one past the default length of one second.
    Engine::RunFrames(kFps / 2 + 1);
    EXPECT_EQ(Tween::Count(obj, TweenKind::MoveTo), 1);   // still looping
    EXPECT_EQ(Tween::Count(obj, TweenKind::ScaleTo), 0);  // the default second has passed
}

TEST_F(TweenTest, ANewerTweenOfTheSameKindTakesOverWhenItStarts) {
    Tween::MoveTo(obj, {{"x", 10.f}, {"time", 1.f}, {"easetype", "linear"}});
    // The delay of 0.5 s is 30 frames. Until it has passed, this tween only waits and the first
    // one keeps moving the object.
    Tween::MoveTo(obj, {{"x", -10.f}, {"time", 1.f}, {"delay", 0.5f}, {"easetype", "linear"}});
    Tween::ScaleTo(obj, {{"x", 2.f}, {"time", 2.f}});
    Engine::RunFrames(29);
    EXPECT_EQ(Tween::Count(obj, TweenKind::MoveTo), 2);  // the second one is still waiting
    // On the 30th frame the waiting tween starts and the older move ends. The scale tween is of
    // another kind and is left alone.
    Engine::RunFrames(1);
    EXPECT_EQ(Tween::Count(obj, TweenKind::MoveTo), 1);
    EXPECT_EQ(Tween::Count(obj, TweenKind::ScaleTo), 1);
    Engine::RunFrames(kFps);
    EXPECT_FLOAT_EQ(X(), -10.f);
}

TEST_F(TweenTest, ByKindsAddToWhereTheObjectStands) {
    obj->transform->SetPosition({1, 2, 0});
    obj->transform->localScale = {2, 2, 1};
    // MoveBy adds, 2 + 2 = 4, while ScaleBy multiplies, 2 * 1.5 = 3. Axes that are not named keep
    // their values.
    Tween::MoveBy(obj, {{"y", 2.f}, {"time", 0.5f}});
    Tween::ScaleBy(obj, {{"x", 1.5f}, {"time", 0.5f}});
    Engine::RunFrames(kFps);
    EXPECT_EQ(obj->transform->position(), Vector3(1, 4, 0));
    EXPECT_EQ(obj->transform->localScale, Vector3(3, 2, 1));
}

TEST_F(TweenTest, IsLocalMovesInTheParentsSpace) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform->SetPosition({5, 0, 0});
    obj->transform->SetParent(parent->transform, false);
    // Same parent and same target as the other object but without "islocal", so its x is a world
    // coordinate: world 1 under a parent at 5 is local -4.
    GameObject* second = GameObject::Create("Second", parent->transform);
    Tween::MoveTo(obj, {{"x", 1.f}, {"time", 0.2f}, {"islocal", true}});
    Tween::MoveTo(second, {{"x", 1.f}, {"time", 0.2f}});
    Engine::RunFrames(kFps);
    EXPECT_FLOAT_EQ(obj->transform->localPosition.x, 1.f);
    EXPECT_FLOAT_EQ(second->transform->position().x, 1.f);
    EXPECT_FLOAT_EQ(second->transform->localPosition.x, -4.f);
}

TEST_F(TweenTest, RotateToTakesTheShortWayRoundAndRotateByTurnsFully) {
    obj->transform->SetEulerAngles({0, 0, 10});
    std::vector<float> angles;
    auto record = [&](Vector3 e) { angles.push_back(e.z); };
    // From 10 to 350 the short way is 20 degrees back. The callback gets the running angle, which
    // ends at -10, while the transform reads the same direction as 350.
    Tween::RotateTo(obj, {{"z", 350.f}, {"time", 1.f}, {"easetype", "linear"}, {"onupdate", record}});
    Engine::RunFrames(kFps);
    EXPECT_NEAR(angles[29], 0.f, 1e-3f);  // 10 -> -10 passes 0, not 180
    EXPECT_NEAR(angles.back(), -10.f, 1e-3f);
    EXPECT_NEAR(obj->transform->eulerAngles().z, 350.f, 1e-3f);

    // Emptied so that index 29 again means half way through the tween.
    angles.clear();
    // A full turn ends where it began, so only the middle shows that it turned at all: 350 - 180 =
    // 170. A shortest-way rule would not have moved.
    Tween::RotateBy(obj, {{"z", -360.f}, {"time", 1.f}, {"easetype", "linear"}, {"onupdate", record}});
    Engine::RunFrames(kFps);
    EXPECT_NEAR(angles[29], 350.f - 180.f, 1e-3f);
    EXPECT_NEAR(angles.back(), -10.f, 1e-3f);
}

TEST_F(TweenTest, PunchAndShakeComeBackToWhereTheyStarted) {
    obj->transform->SetPosition({1, 1, 0});
    Tween::PunchScale(obj, {{"x", 0.5f}, {"y", 0.5f}, {"time", 1.f}});
    Tween::ShakePosition(obj, {{"y", 0.1f}, {"time", 0.5f}});
    float maxScale = 1, maxOffset = 0;
    // Goes frame by frame because the peaks lie inside the motion and the end values alone would
    // not show them.
    for (int i = 0; i < kFps; ++i) {
        Engine::Frame();
        maxScale = std::max(maxScale, obj->transform->localScale.x);
        maxOffset = std::max(maxOffset, std::fabs(obj->transform->position().y - 1));
        EXPECT_FLOAT_EQ(obj->transform->position().x, 1.f);  // only the y axis shakes
    }
    EXPECT_GT(maxScale, 1.2f);
    EXPECT_GT(maxOffset, 0.f);
    // The small allowance covers float rounding, since the offset is got by subtracting 1 from a
    // position near 1.
    EXPECT_LE(maxOffset, 0.1f + 1e-6f);
    // Compared for equality, not nearness: the end of both effects must put back the starting
    // values without any drift.
    EXPECT_EQ(obj->transform->localScale, Vector3::one());
    EXPECT_EQ(obj->transform->position(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, ZeroTimeJumpsToTheEndEvenWhenLooping) {
    int calls = 0;
    // A loop of zero length would never get anywhere, so zero time wins over "looptype": one
    // frame, one completion and no tween left. The z scale is not named and stays 1.
    Tween::ScaleTo(
        obj, {{"x", 0.f}, {"y", 0.f}, {"time", 0.f}, {"looptype", "loop"}, {"oncomplete", [&] { ++calls; }}});
    Engine::Frame();
    EXPECT_EQ(obj->transform->localScale, Vector3(0, 0, 1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::Count(obj), 0);
}

TEST_F(TweenTest, TweensMadeInACallbackRunFromTheNextFrame) {
    std::vector<long long> frames;
    // The inner lambda captures by reference too. It refers to the vector itself, not to the outer
    // lambda's copy of a reference, so it stays valid after the outer callback is gone.
    Tween::MoveTo(obj, {{"x", 1.f}, {"time", 0.5f}, {"oncomplete", [&] {
                                                         frames.push_back(Time::frameCount);
                                                         Tween::MoveTo(
                                                             obj, {{"x", 0.f},
                                                                   {"time", 0.5f},
                                                                   {"oncomplete", [&] {
                                                                        frames.push_back(Time::frameCount);
                                                                    }}});
                                                     }}});
    Engine::RunFrames(2 * kFps);
    // The first tween fills frames 0 to 29 and the second frames 30 to 59. If the new one had
    // already advanced in the frame that made it, it would end at 58.
    EXPECT_EQ(frames, (std::vector<long long>{29, 59}));
    EXPECT_FLOAT_EQ(X(), 0.f);
}

TEST_F(TweenTest, NullObjectsThrowAndInactiveOnesGetNoTween) {
    EXPECT_THROW(Tween::MoveTo(nullptr, {{"x", 1.f}}), NullReferenceError);
    obj->SetActive(false);
    // An inactive object is not an error as null is: the call returns 0 and adds nothing.
    EXPECT_EQ(Tween::ScaleTo(obj, {{"x", 2.f}}), 0);
    EXPECT_EQ(Tween::Count(obj), 0);
}

TEST_F(TweenTest, TweensRunAgainAfterAnEngineShutdown) {
    Tween::MoveTo(obj, {{"x", 1.f}, {"time", 1.f}});
    // Shut down while a tween is still live, so anything left over from it would disturb the run
    // below. From here on obj is stale.
    Engine::Shutdown();
    // The scene is registered afresh before loading, as the fixture did for the first run.
    SceneManager::Register("Again", [] {});
    Load("Again");
    GameObject* fresh = GameObject::Create("Fresh");
    Tween::MoveTo(fresh, {{"x", 2.f}, {"time", 0.5f}});
    Engine::RunFrames(kFps);
    EXPECT_FLOAT_EQ(fresh->transform->position().x, 2.f);
    EXPECT_EQ(Tween::Count(fresh), 0);
}

}  // namespace
