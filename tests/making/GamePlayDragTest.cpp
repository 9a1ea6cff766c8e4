/*
 * Moves the pouring tool with presses, rubs and releases and checks when a step counts as done,
 * when the tool locks or glides home, and which events it sends. The parameterised cases put the
 * shared bar at exact fills around a step's mark, while the other tests play steps from the choice
 * of a kind. The step flags are static, so a table row can hold the address of the one it tests,
 * and only that flag may be up when the tool is gripped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "making/PouringToolFollow.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/MakingFixture.h"

namespace {

// A step's flag with the bar set just below or at its mark; the pointer is off the tool, so the bar
// does not grow and only the mark decides.
struct MarkCase {
    const char* name;
    bool* step;
    float fill;
    bool completes;
};

class PouringMarkTest : public MakingFixture, public ::testing::WithParamInterface<MarkCase> {};

// The liquid marks compare the fill widened to double (0.45f is just under 0.45), the last mark in
// single precision.
TEST_P(PouringMarkTest, TheMarkDecidesWhetherTheStepCompletes) {
    const MarkCase& c = GetParam();
    ChooseKind("Classic");
    // Choosing Classic raises the clear glue flag. It is lowered so that only the case's own flag
    // is up; the glue cases raise it again on the next line.
    SDM::ClearGlueItem = false;
    *c.step = true;
    Tool()->GetComponent<PouringToolFollow>()->SetEnabled(false);
    Grab();
    Fill().fillAmount = c.fill;
    Rub();
    EXPECT_FALSE(SDM::ProgressBarEnable);
    // An unchanged fill shows that the rub added nothing and that the outcome came from the mark.
    EXPECT_EQ(static_cast<float>(Fill().fillAmount), c.fill);
    EXPECT_EQ(!*c.step, c.completes);
}

// As a double, 0.45f is about 0.44999999, short of 0.45, so water at the float mark is not done;
// 0.7f falls short in the same way. 0.2f is about 0.200000003, past 0.2, so glue completes at its
// float mark.
INSTANTIATE_TEST_SUITE_P(
    Marks, PouringMarkTest,
    ::testing::Values(
        MarkCase{"GlueAtTheFloatMark", &SlimeDataManager::ClearGlueItem, 0.2f, true},
        MarkCase{"GlueJustBelow", &SlimeDataManager::ClearGlueItem, std::nextafter(0.2f, 0.f), false},
        MarkCase{"WaterAtTheFloatMark", &SlimeDataManager::WaterItem, 0.45f, false},
        MarkCase{"WaterJustAbove", &SlimeDataManager::WaterItem, std::nextafter(0.45f, 1.f), true},
        MarkCase{"ActivatorAtTheFloatMark", &SlimeDataManager::ActivatorItem, 0.7f, false},
        MarkCase{"LotionJustAbove", &SlimeDataManager::LotionItem, std::nextafter(0.7f, 1.f), true},
        MarkCase{"StirFull", &SlimeDataManager::StirItem, 1.f, true},
        MarkCase{"StirJustBelow", &SlimeDataManager::StirItem, std::nextafter(1.f, 0.f), false}),
    [](const auto& info) { return std::string(info.param.name); });

using GamePlayDragTest = MakingFixture;

TEST_F(GamePlayDragTest, ALiquidStepLocksTheToolUntilTheNextIngredientArrives) {
    ChooseKind("Classic");
    Grab();
    RubUntil([] { return TickLit(0); });
    GameObject* tool = Tool();
    // Two locks close here: the component is disabled and the static touch gate is shut. Lifting
    // reopens only the gate; the component waits for the next ingredient.
    EXPECT_FALSE(tool->GetComponent<GamePlayDrag>()->enabled());
    EXPECT_FALSE(SDM::CreateSlimeDargTouchEnabled);
    Lift();
    EXPECT_TRUE(SDM::CreateSlimeDargTouchEnabled);  // the release still reached the locked tool
    TestDriver::RunFrames(kIconFrames);
    EXPECT_TRUE(tool->GetComponent<GamePlayDrag>()->enabled());
    EXPECT_TRUE(SDM::WaterItem);
}

TEST_F(GamePlayDragTest, TheToolFollowsTheFingerAndGlidesHomeWhenReleased) {
    ChooseKind("Classic");
    GameObject* tool = Tool();
    // A copy taken before the grip, as the tool's own position changes from here on.
    const Vector3 home = tool->transform->position();
    Grab();
    Rub(20);
    EXPECT_GT((tool->transform->position() - home).magnitude(), 1.f);
    Lift();
    TestDriver::RunFrames(40);
    EXPECT_LT((tool->transform->position() - home).magnitude(), 0.01f);
}

TEST_F(GamePlayDragTest, TheDecorationRemovesTheToolsDragForGood) {
    MakeSlime("Classic", "Colour6", "DecorationCat");
    EXPECT_EQ(Tool()->GetComponent<GamePlayDrag>(), nullptr);
    EXPECT_EQ(Tool()->GetComponent<CircleCollider2D>(), nullptr);
}

TEST_F(GamePlayDragTest, EveryPressDragAndReleaseIsAnnounced) {
    auto* drag = Tool()->GetComponent<GamePlayDrag>();
    std::string heard;
    drag->ActionDownEvent.AddListener([&] { heard += "d"; });
    drag->ActionMoveEvent.AddListener([&] { heard += "m"; });
    drag->ActionUpEvent.AddListener([&] { heard += "u"; });
    Tap("KindClassic");
    TestDriver::RunFrames(kIconFrames);
    Grab();
    Rub(2);
    Lift();
    // One letter per event checks number and order together: one press, three moves for Rub(2)
    // after the grip, then one release.
    EXPECT_EQ(heard, "dmmmu");
}

}  // namespace
