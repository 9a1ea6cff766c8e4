/*
 * Checks behaviours that do their work frame by frame or when called: turning, texture scrolling,
 * a climbing cat with a counter, an object that follows a finger, and particle bursts started by
 * number. Each test puts the behaviour on an object in an empty scene, runs an exact number of
 * frames or a scripted touch, and compares the result with a value worked out from the frame time.
 * The input fixture supplies the touches.
 */
#include <gtest/gtest.h>

#include <string>

#include "effects/FrameEffects.h"
#include "effects/ParticleEffectsScript.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/ParticleBurst.h"
#include "platform/ui/Text.h"

namespace {

constexpr int kFps = Time::kFramesPerSecond;

// Starts each test with a bare object; a test adds the renderer, label or material that its
// behaviour needs.
class FrameEffectsTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        SceneManager::Register("Test", [] {});
        Load("Test");
        obj = GameObject::Create("Decoration");
    }
    GameObject* obj = nullptr;
};

TEST_F(FrameEffectsTest, RotateTurnsAboutYFromItsStartingAngles) {
    obj->transform->SetLocalEulerAngles({0.f, 0.f, 30.f});
    obj->AddComponent<Rotate>();
    // Half a second for 50 degrees makes the turn 100 degrees a second.
    Engine::RunFrames(kFps / 2);
    Vector3 angles = obj->transform->localEulerAngles();
    EXPECT_NEAR(angles.y, 50.f, 0.05f);
    EXPECT_NEAR(angles.z, 30.f, 0.05f);  // the tilt it started with stays
}

TEST_F(FrameEffectsTest, SpriteScrollSetsTheOffsetFromTheFrameTimeWithoutAddingUp) {
    auto material = std::make_shared<Material>();
    obj->AddComponent<SpriteScroll>()->myMat = material;
    Engine::RunFrames(1);
    EXPECT_NEAR(material->mainTextureOffset.x, 20.f / kFps, 1e-5f);
    Engine::RunFrames(kFps);
    // After 61 frames the offset is still a single frame's worth, 20 / 60 = 0.333; an offset that
    // added up would be above 20 by now.
    EXPECT_NEAR(material->mainTextureOffset.x, 20.f / kFps, 1e-5f);
    EXPECT_FLOAT_EQ(material->mainTextureOffset.y, 0.f);
}

TEST_F(FrameEffectsTest, SpriteScrollWithoutAMaterialDoesNothing) {
    obj->AddComponent<SpriteScroll>();
    Engine::RunFrames(3);
    EXPECT_TRUE(logged.empty());
}

// One text the counter may hold before the cat passes the top, and what it must hold afterwards.
struct CatCase {
    const char* name;
    std::string counterBefore;
    std::string counterAfter;
};

class CatMoveTest : public FrameEffectsTest, public ::testing::WithParamInterface<CatCase> {};

TEST_P(CatMoveTest, PastTheTopItCountsRecoloursAndStartsAgainFromTheBottom) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    GameObject* label = GameObject::Create("Count");
    // Being a child of the cat is the only link the test makes between the label and CatMove, so
    // the parent is set before the behaviour is added.
    label->transform->SetParent(obj->transform);
    auto* counter = label->AddComponent<Text>();
    counter->text = GetParam().counterBefore;
    // Just under the top at 4: at 1/60 a frame, two frames reach 3.993 and the third passes it.
    obj->transform->localPosition = {0.f, 3.96f, 0.f};
    obj->AddComponent<CatMove>();

    Engine::RunFrames(2);  // 3.96 + 2/60: still climbing
    EXPECT_NEAR(obj->transform->localPosition.y, 3.96f + 2.f / kFps, 1e-4f);
    EXPECT_EQ(counter->text, GetParam().counterBefore);

    Engine::RunFrames(8);  // over the top in the third frame, then seven frames up from -4
    EXPECT_NEAR(obj->transform->localPosition.y, -4.f + 7.f / kFps, 1e-4f);
    EXPECT_EQ(counter->text, GetParam().counterAfter);
    // Asks only for a change away from white; no particular colour is expected.
    EXPECT_NE(sprite->color, Color::white());
}

// Text that is not a number counts as zero, so both the empty label and the word become 1 after
// one pass.
INSTANTIATE_TEST_SUITE_P(Counters, CatMoveTest,
                         ::testing::Values(CatCase{"CountsOn", "7", "8"},
                                           CatCase{"EmptyStartsAtOne", "", "1"},
                                           CatCase{"WordsStartAtOne", "cats", "1"}),
                         [](const ::testing::TestParamInfo<CatCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FrameEffectsTest, CollisionScriptFollowsAMovingFingerAHundredthAsFar) {
    obj->transform->localPosition = {1.f, 2.f, 0.f};
    obj->AddComponent<CollisionScript>();
    // The finger travels 200 across and 100 up, which at a hundredth moves the object by 2 and 1.
    TestDriver::Drag({100, 100}, {300, 200}, 10);
    Vector3 p = obj->transform->localPosition;
    EXPECT_NEAR(p.x, 1.f + 2.f, 1e-3f);
    EXPECT_NEAR(p.y, 2.f + 1.f, 1e-3f);

    // A finger that rests moves nothing.
    Script().Press(0, {400, 400});
    TestDriver::RunFrames(30);
    // The new press lands 100 to the right of where the drag ended. Taking that jump for movement
    // would put x at 4.
    EXPECT_NEAR(obj->transform->localPosition.x, 3.f, 1e-3f);
}

TEST_F(FrameEffectsTest, ParticleEffectsPlayTheirOwnBurstAndAMissingOneAbortsTheCall) {
    auto* effects = obj->AddComponent<ParticleEffectsScript>();
    // The instance is set by the time AddComponent returns; no frame has run yet.
    EXPECT_EQ(ParticleEffectsScript::instance.get(), effects);
    ParticleBurst* bursts[2];
    for (int i = 0; i < 2; ++i) {
        GameObject* holder = GameObject::Create("Burst" + std::to_string(i));
        bursts[i] = holder->AddComponent<ParticleBurst>();
        effects->Particles.push_back(holder);
    }
    Engine::RunFrames(1);
    // The numbers in the method names start at one and the list at zero, so this plays
    // Particles[1] and leaves the first burst still.
    effects->PlayParticleEffect2();
    EXPECT_FALSE(bursts[0]->isPlaying());
    EXPECT_TRUE(bursts[1]->isPlaying());
    effects->PlayParticleEffect1();
    EXPECT_TRUE(bursts[0]->isPlaying());

    // With one entry left, index 1 is past the end, and the call must throw instead of passing
    // silently.
    effects->Particles.resize(1);
    EXPECT_THROW(effects->PlayParticleEffect2(), IndexOutOfRangeError);
}

}  // namespace
