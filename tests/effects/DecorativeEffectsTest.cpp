/*
 * Runs decorative behaviours frame by frame on a bare sprite object and checks the scale,
 * position, angle or alpha they leave on it. A table pairs a function that attaches a behaviour
 * with a frame count, a reading and the value expected at that moment, and one parameterised test
 * plays each row. Separate tests cover what a single reading cannot show: fades at their limits, a
 * repeating wobble, an object hidden and shown again. Where a starting pose matters, it is set
 * before the behaviour is added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "effects/FadeEffects.h"
#include "effects/LoopEffects.h"
#include "effects/SequenceEffects.h"
#include "effects/TweenEffects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

// Turns seconds into whole frames: at 60 frames a second, kFps * 3 / 4 is 45. Multiplying before
// dividing keeps the integer arithmetic exact.
constexpr int kFps = Time::kFramesPerSecond;

// An angle read back from a rotation, in (-180, 180].
float SignedAngle(float degrees) {
    // fmod keeps the sign of its argument, so the remainder lies between -360 and 360 and one
    // correction either way is enough: 343 becomes -17, and -190 becomes 170.
    float a = std::fmod(degrees, 360.f);
    if (a > 180.f) a -= 360.f;
    if (a <= -180.f) a += 360.f;
    return a;
}

// Names the one value a table row looks at, so that a row can stay plain data and Read does the
// fetching.
enum class Reading { ScaleX, ScaleY, PositionX, PositionY, AngleZ, Alpha };

struct EffectCase {
    // Becomes the end of the test's name, so it has to be unique in the table and made of
    // characters that GoogleTest accepts in a name.
    const char* name;
    std::function<void(GameObject*)> attach;  // sets the object up and adds the behaviour
    // Counted from the moment the behaviour is attached, with any delay of its own included.
    int frames;
    Reading reading;
    float expected;
};

// Makes a row's attach function for a behaviour that needs no special pose. The setup runs after
// AddComponent has returned, so it suits fields that the behaviour reads later, not ones it uses
// while being added. Without a setup the behaviour keeps its default values.
template <class T>
std::function<void(GameObject*)> Add(std::function<void(T&)> setUp = nullptr) {
    return [setUp](GameObject* o) {
        T* effect = o->AddComponent<T>();
        if (setUp) setUp(*effect);
    };
}

// Adds the behaviour after placing its object, so "from where it stands" has a value to see.
template <class T>
std::function<void(GameObject*)> AddAt(Vector3 position, Vector3 scale, float alpha = 1.f) {
    // Captures by value because the function is called long after AddAt has returned, when
    // references to its parameters would dangle.
    return [=](GameObject* o) {
        o->transform->localPosition = position;
        o->transform->localScale = scale;
        // Relies on the sprite renderer that the fixture's SetUp has already put on the object.
        o->GetComponent<SpriteRenderer>()->color.a = alpha;
        o->AddComponent<T>();
    };
}

// Gives each test one object with a sprite renderer in a scene that builds nothing, so what is
// read back comes from the behaviour under test.
class DecorativeEffectsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneManager::Register("Test", [] {});
        Load("Test");
        obj = GameObject::Create("Decoration");
        obj->AddComponent<SpriteRenderer>();
    }
    float Read(Reading r) const {
        Transform* t = obj->transform;
        switch (r) {
            case Reading::ScaleX:
                return t->localScale.x;
            case Reading::ScaleY:
                return t->localScale.y;
            case Reading::PositionX:
                return t->localPosition.x;
            case Reading::PositionY:
                return t->localPosition.y;
            case Reading::AngleZ:
                // Folded so that a turn to the left compares with a negative expectation: a
                // rotation that reads back as 343 matches -17.
                return SignedAngle(t->localEulerAngles().z);
            case Reading::Alpha:
                return obj->GetComponent<SpriteRenderer>()->color.a;
        }
        // Reached only by a value outside the enum; it gives the function a return on that path
        // too.
        return 0.f;
    }
    GameObject* obj = nullptr;
};

// Combines the fixture with a table row, so each row is a test of its own with a fresh object.
class EffectTable : public DecorativeEffectsTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTable, BehaviourReachesItsValueOnTheGameClock) {
    const EffectCase& c = GetParam();
    c.attach(obj);
    Engine::RunFrames(c.frames);
    // The tolerance is well below the smallest fade step seen in the table, 0.01, so a fade that
    // is one step early or late fails.
    EXPECT_NEAR(Read(c.reading), c.expected, 2e-3f);
}

const Vector3 kOrigin{0, 0, 0};
const Vector3 kUnit{1, 1, 1};

// Rows for the same behaviour sample different moments to pin its course, not just its end. The
// play button reads 1.06 at frame 30 and 1.03 at frame 45, half-way back to 1. In the fade rows,
// 0.33 is eleven steps of 0.03 and 0.67 is what eleven such steps leave of a full alpha. The last
// two cloud rows start at 50 of 100 and move 10 a second: 75 after 2.5 s, the end after 5 s, then
// 25 at 7.5 s on the next crossing.
INSTANTIATE_TEST_SUITE_P(
    Tweens, EffectTable,
    ::testing::Values(
        EffectCase{"PlayButtonAtTop", Add<PlayButtonTween>(), kFps / 2, Reading::ScaleX, 1.06f},
        EffectCase{"PlayButtonOnTheWayBack", Add<PlayButtonTween>(), kFps * 3 / 4, Reading::ScaleY, 1.03f},
        EffectCase{"SimpleButtonHalfway", Add<ButtonSimpleEffect>(), kFps / 2, Reading::ScaleX, 0.925f},
        EffectCase{"SimpleButtonBackAtTwo", Add<ButtonSimpleEffect>(), 2 * kFps, Reading::ScaleX, 1.f},
        EffectCase{"ContinuousAboveItsOwnScale", AddAt<ScaleContinuousEffect>(kOrigin, {2, 2, 1}), 42,
                   Reading::ScaleX, 2.01f},
        EffectCase{"AimAboveItsOwnScale", AddAt<scaleAim>(kOrigin, {0.5f, 0.5f, 1}), 42, Reading::ScaleY,
                   0.55f},
        EffectCase{"ArrowToItsScaleY", Add<ArrowScaleEffect>([](ArrowScaleEffect& e) {
                       // The time of 0.5 s matches the kFps / 2 frames of this row, so the reading
                       // falls at the end of the stretch.
                       e.localScale_X = 1.2f, e.localScale_Y = 1.4f, e.time = 0.5f;
                   }),
                   kFps / 2, Reading::ScaleY, 1.4f},
        EffectCase{"ItemsToTheirScale", Add<ItemsScaleEffect>([](ItemsScaleEffect& e) {
                       // 0.8 s is 48 frames, so the row reads the moment the given scale is
                       // reached.
                       e.ScaleMyObjectTo = 1.1f, e.Time_ScaleMyOject = 0.8f;
                   }),
                   48, Reading::ScaleX, 1.1f},
        EffectCase{"CloudHalfwayAcross", Add<CloudMovement>(), 15 * kFps, Reading::PositionX, 6.39f},
        EffectCase{"CloudAtTheEnd", Add<CloudMovement>(), 31 * kFps, Reading::PositionX, 12.78f},
        EffectCase{"AmbientWaitsItsDelay", Add<AmbientMovement>([](AmbientMovement& e) { e.delay = 1.f; }),
                   kFps, Reading::PositionY, 0.f},
        EffectCase{"AmbientUpAfterItsDelay", Add<AmbientMovement>([](AmbientMovement& e) { e.delay = 1.f; }),
                   96, Reading::PositionY, 1.f},
        EffectCase{"MoveByHalfway", Add<MoveByEffect>(), kFps, Reading::PositionY, 1.f},
        EffectCase{"MoveByDone", Add<MoveByEffect>(), 3 * kFps, Reading::PositionY, 2.f},
        EffectCase{"MoveToWaitsFourSeconds", AddAt<MoveToEffect>({0, 5, 0}, kUnit), 230, Reading::PositionY,
                   5.f},
        EffectCase{"MoveToDown", AddAt<MoveToEffect>({0, 5, 0}, kUnit), 294, Reading::PositionY, 0.f},
        EffectCase{"RotationAtTheFarSide", Add<Rotation>(), 75, Reading::AngleZ, -17.f},
        EffectCase{"RotationBackToItsTilt", Add<Rotation>(), 150, Reading::AngleZ, 8.f},
        EffectCase{"RotationAnimClockwise", Add<RotationAnim>(), kFps, Reading::AngleZ, -65.f},
        EffectCase{"RotateByAfterFiveSeconds", Add<RotateByEffect>(), 5 * kFps, Reading::AngleZ, 75.f},
        EffectCase{"WheelAtItsSpeed", Add<WheelRotation>([](WheelRotation& e) {
                       // The speed is in degrees a second here: after one second the wheel has
                       // gone 45 of the 90 degrees, hence -45 and not -90.
                       e.zAxis = -90.f, e.speed = 45.f, e.easeType = EaseType::linear;
                   }),
                   kFps, Reading::AngleZ, -45.f},
        EffectCase{"BadgeLandsAfterItsDelay", AddAt<ScaleAndSoundEffect>(kOrigin, {0, 0, 1}), 18 + 30,
                   Reading::ScaleX, 1.f},
        EffectCase{"BadgeShownAtTwoSeconds", Add<ScaleEffect>(), 2 * kFps, Reading::ScaleX, 0.25f},
        EffectCase{"FadeInStepsAfterASecond", Add<FadeColorEffect>(), 92, Reading::Alpha, 0.33f},
        EffectCase{"MarshmallowFadeInIsSlower", Add<FadeOnMarshmellows>(), 92, Reading::Alpha, 0.11f},
        EffectCase{"SpriteFadeIn", Add<FadeOnSprite>(), 92, Reading::Alpha, 0.33f},
        EffectCase{"FadeOutSteps", Add<FadeOffColorEffect>(), 92, Reading::Alpha, 0.67f},
        EffectCase{"MarshmallowFadeOut", Add<FadeOffMarshmellows>(), 92, Reading::Alpha, 0.89f},
        EffectCase{"SpriteFadeOutStartsSooner", Add<FadeOffColorEffectSprite>(), 92, Reading::Alpha, 0.55f},
        EffectCase{"TitleFadesInAfterASecond", Add<AnimateTitleEffect>(), 92, Reading::Alpha, 0.55f},
        EffectCase{"BlinkOffFirst", Add<BlinkEffectCanvas>(), 6, Reading::Alpha, 0.f},
        EffectCase{"BlinkThenOn", Add<BlinkEffectCanvas>(), 30, Reading::Alpha, 1.f},
        EffectCase{"ToAndFroAtTheFarSide", Add<ToAndFro>([](ToAndFro& e) { e.angle = 5.f, e.time = 1.f; }),
                   kFps, Reading::AngleZ, -5.f},
        EffectCase{"ToAndFroBackAfterTwoSwings",
                   Add<ToAndFro>([](ToAndFro& e) { e.angle = 5.f, e.time = 1.f; }), 2 * kFps, Reading::AngleZ,
                   5.f},
        EffectCase{"CloudStartsPartWayAlong",
                   Add<CloudEffect>([](CloudEffect& e) { e.distance = 100.f, e.time = 10.f, e.head = 0.5f; }),
                   kFps * 5 / 2, Reading::PositionX, 75.f},
        EffectCase{"CloudCrossesAgainFromItsStart",
                   Add<CloudEffect>([](CloudEffect& e) { e.distance = 100.f, e.time = 10.f, e.head = 0.5f; }),
                   kFps * 15 / 2, Reading::PositionX, 25.f}),
    [](const ::testing::TestParamInfo<EffectCase>& info) { return std::string(info.param.name); });

// The limit has to be checked before a step is taken; stepping first would leave the alpha at
// -0.03.
TEST_F(DecorativeEffectsTest, AFadeThatStartsAtItsLimitEndsAtOnce) {
    obj->GetComponent<SpriteRenderer>()->color.a = 0.f;
    obj->AddComponent<FadeOffColorEffect>();
    Engine::RunFrames(3 * kFps);
    EXPECT_FLOAT_EQ(Read(Reading::Alpha), 0.f);
}

TEST_F(DecorativeEffectsTest, AFadeThatOverstepsStopsPastItsLimit) {
    // 0.02 - 0.03 leaves the alpha below zero; the next test ends the fade there.
    obj->GetComponent<SpriteRenderer>()->color.a = 0.02f;
    obj->AddComponent<FadeOffColorEffect>();
    Engine::RunFrames(3 * kFps);
    EXPECT_NEAR(Read(Reading::Alpha), -0.01f, 1e-5f);

    // Fading in: 34 steps of 0.03 end at 1.02, and no further.
    GameObject* other = GameObject::Create("In");
    auto* sprite = other->AddComponent<SpriteRenderer>();
    other->AddComponent<FadeColorEffect>();
    Engine::RunFrames(4 * kFps);
    // After 33 steps the alpha is 0.99, still short of 1, so a 34th step is taken. The four
    // seconds leave time for the wait and all the steps.
    EXPECT_NEAR(sprite->color.a, 1.02f, 1e-4f);
}

TEST_F(DecorativeEffectsTest, ScaleEffectDeactivatesItsObjectAfterAboutThreeAndAHalfSeconds) {
    obj->AddComponent<ScaleEffect>();
    // Brackets the moment from both sides: still active after 198 frames, inactive 12 frames later
    // at 210, which is 3.5 s.
    Engine::RunFrames(kFps * 33 / 10);
    EXPECT_TRUE(obj->activeSelf());
    Engine::RunFrames(kFps / 5);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(DecorativeEffectsTest, PlayButtonWobbleRepeatsItsSequence) {
    obj->AddComponent<PlayButtonRotateEffect>();
    // Takes a moment on the game clock, not a wait: it runs only the frames still missing, then
    // six more for the measurement. With frameCount at 102, asking for 3 s runs 180 - 102 = 78
    // frames. The calls must therefore go forward in time.
    auto turnOverTenthAt = [&](float seconds) {
        Engine::RunFrames(static_cast<int>(std::lround(seconds * kFps)) - static_cast<int>(Time::frameCount));
        float before = Read(Reading::AngleZ);
        Engine::RunFrames(kFps / 10);
        // The difference is folded as well, so a turn across the half circle is not misread: from
        // 170 to -140 is -310, which folds to 50. The sign is dropped, so the speed is compared
        // and not the direction.
        return std::fabs(SignedAngle(Read(Reading::AngleZ) - before));
    };
    // A round lasts 5.5 s after the first 1.2 s wait: fast, slow, fast back, slow back.
    EXPECT_NEAR(turnOverTenthAt(1.6f), 50.f, 1.f);
    EXPECT_NEAR(turnOverTenthAt(3.f), 5.f, 0.5f);
    EXPECT_NEAR(turnOverTenthAt(4.f), 50.f, 1.f);
    // The second round starts at 1.2 + 5.5 = 6.7 s and the third at 12.2 s, so this moment and the
    // next both lie 0.3 s into a fast turn.
    EXPECT_NEAR(turnOverTenthAt(7.f), 50.f, 1.f);
    EXPECT_NEAR(turnOverTenthAt(12.5f), 50.f, 1.f);
}

TEST_F(DecorativeEffectsTest, AnEffectPlaysAgainFromItsFirstPoseWhenItsObjectShowsAgain) {
    obj->AddComponent<ScaleContinuousEffect>();
    obj->AddComponent<FadeColorEffect>();
    Engine::RunFrames(100);  // half-way up its throb, part faded in
    obj->SetActive(false);
    Engine::RunFrames(10);
    obj->transform->localPosition = {40.f, 0.f, 0.f};  // the scene moves it while it is hidden
    obj->SetActive(true);
    // No frame runs between showing the object and these checks, so the first pose must be back by
    // the time SetActive returns.
    EXPECT_FLOAT_EQ(Read(Reading::ScaleX), 1.f);      // not from where the hidden pulse stopped
    EXPECT_FLOAT_EQ(Read(Reading::PositionX), 40.f);  // what no effect drives stays as the scene left it
    EXPECT_FLOAT_EQ(Read(Reading::Alpha), 0.f);
    Engine::RunFrames(42);
    EXPECT_NEAR(Read(Reading::ScaleX), 1.01f, 2e-3f);  // the throb plays on, no bigger than before
    // Together with the 42 frames above this makes 92 since the object was shown, the same count
    // and alpha as the table's fade-in row.
    Engine::RunFrames(50);
    EXPECT_NEAR(Read(Reading::Alpha), 0.33f, 2e-3f);  // the fade starts over after its wait
}

TEST_F(DecorativeEffectsTest, AFadeKeepsTheTintOfWhatItFades) {
    auto* sprite = obj->GetComponent<SpriteRenderer>();
    sprite->color = {1.f, 0.4f, 0.6f, 1.f};
    obj->AddComponent<FadeOffColorEffect>();
    Engine::RunFrames(92);
    // Compared exactly, since a fade should leave this channel untouched and not merely close.
    EXPECT_EQ(sprite->color.g, 0.4f);
    EXPECT_NEAR(sprite->color.a, 0.67f, 2e-3f);
}

// The scene registered in SetUp builds nothing, so there is no camera to find. The check is that
// two seconds of frames log nothing for the object.
TEST_F(DecorativeEffectsTest, ShakeEffectLeavesTheObjectAloneWithoutACamera) {
    obj->AddComponent<ShakeEffect>();
    Engine::RunFrames(2 * kFps);
    EXPECT_EQ(LoggedCount("Decoration"), 0);
}

}  // namespace
