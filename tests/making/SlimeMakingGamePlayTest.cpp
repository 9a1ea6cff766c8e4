#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "making/PouringToolFollow.h"
#include "making/QuestSlimeColorType.h"
#include "making/QuestSlimeDecorationType.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenAnimations.h"
#include "scenekit/SceneShell.h"
#include "slime/SlimeController.h"
#include "state/PrefKeys.h"
#include "support/MakingFixture.h"
#include "support/ScreenBoxes.h"

namespace {

using SlimeMakingGamePlayTest = MakingFixture;

Color TouchColour() {
    return SlimeMakingGamePlay::instance->MySlimeController->GetComponentChecked<SlimeController>().m_color;
}

std::vector<std::string> DecorationsOnTheSlime() {
    std::vector<std::string> names;
    if (GameObject* holder = GameObject::Find("Effect"))
        for (Transform* piece : holder->transform->children())
            if (!piece->gameObject->IsDestroyed()) names.push_back(piece->gameObject->name);
    return names;
}

// One branch of the recipe: the kind card, the glue's time, the third ingredient and the look the
// slime takes after stirring.
struct Branch {
    const char* kind;
    float glueSeconds;
    bool activator;  // clear glue then activator; otherwise white glue then lotion
    const char* stirredTexture;
    Color thirdTint;  // what the finger paints while the third ingredient pours
};

class RecipeBranchTest : public MakingFixture, public ::testing::WithParamInterface<Branch> {};

// Each step fills the shared bar at its rate per second until its mark, lights its tick and brings
// the next ingredient; the kind decides the glue, the third ingredient and the stirred look.
TEST_P(RecipeBranchTest, EveryStepTakesItsTimeAndTheKindDecidesTheIngredients) {
    const Branch& b = GetParam();
    constexpr float kFrame = 1.f / 60.f;
    ChooseKind(b.kind);
    EXPECT_TRUE(b.activator ? SDM::ClearGlueItem : SDM::WhiteGlueItem);
    EXPECT_EQ(SlimeTexture(), b.activator ? "ClearGlue" : "WhiteGlue");

    const float expected[] = {b.glueSeconds, 0.25f / 0.21f, 0.25f / 0.21f, 0.3f / 0.21f};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(TicksLit(), k);  // the ticks light one by one
        if (k == 2) {
            EXPECT_EQ(SDM::ActivatorItem, b.activator);
            EXPECT_EQ(SDM::LotionItem, !b.activator);
        }
        Grab();
        const int frames = RubUntil([k] { return TickLit(k); });
        if (k == 1) {
            EXPECT_EQ(TouchColour(), (Color{0x87 / 255.f, 0xce / 255.f, 0xeb / 255.f, 1}));
        }
        if (k == 2) {
            EXPECT_EQ(TouchColour(), b.thirdTint);
        }
        Lift();
        EXPECT_NEAR(Seconds(frames), expected[k], 1.5f * kFrame);
        TestDriver::RunFrames(kIconFrames);
    }
    EXPECT_EQ(SlimeTexture(), b.stirredTexture);
    EXPECT_FLOAT_EQ(Fill().fillAmount, 1.f);

    Tap("Colour12");
    EXPECT_EQ(TicksLit(), 0);  // all out at the colour click, unlit frames included
    for (const auto& tick : Making().AllTickImages) EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(Fill().fillAmount, 0.f);
    Grab();
    EXPECT_NEAR(Seconds(RubUntil([] { return !SDM::MySlimeModeColoring; })), 1.f / 0.35f, 1.5f * kFrame);
    Lift();
    EXPECT_EQ(SlimeTexture(), "Color12");  // colouring ends with the slime in the colour picked

    TestDriver::RunFrames(kIconFrames);
    Tap("DecorationCat");
    Grab();
    EXPECT_NEAR(Seconds(RubUntil([] { return Shown("MySlimeModeEndPanel"); })), 1.f / 0.35f, 1.5f * kFrame);
    EXPECT_FALSE(Making().ProgressBar->activeSelf());
    EXPECT_EQ(DecorationsOnTheSlime().front(), "Cat");
}

INSTANTIATE_TEST_SUITE_P(
    Branches, RecipeBranchTest,
    ::testing::Values(
        Branch{"Classic", 0.2f / 0.25f, true, "ClassicSlime", {0xCB / 255.f, 0xC3 / 255.f, 0xE3 / 255.f, 1}},
        Branch{"Mix", 0.2f / 0.21f, false, "MixSlime", {0xf4 / 255.f, 0xc2 / 255.f, 0xc2 / 255.f, 1}},
        Branch{"ClearGlue", 0.2f / 0.25f, true, "ClearSlime", {0xCB / 255.f, 0xC3 / 255.f, 0xE3 / 255.f, 1}},
        Branch{
            "WhiteGlue", 0.2f / 0.21f, false, "WhiteSlime", {0xf4 / 255.f, 0xc2 / 255.f, 0xc2 / 255.f, 1}}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(SlimeMakingGamePlayTest, HoldingTheToolStillOnTheSlimeFillsNothing) {
    ChooseKind("Classic");
    Grab();
    Rub(3);
    const float poured = Fill().fillAmount;
    TestDriver::RunFrames(120);  // the finger stays where it is
    EXPECT_EQ(Fill().fillAmount, poured);
    EXPECT_TRUE(SDM::ClearGlueItem);
    Rub(10);  // the same grip pours on as soon as it moves
    EXPECT_GT(Fill().fillAmount, poured);
}

// With the pointer off the tool the ingredients still squash and tint the slime but the bar stays;
// colouring and decorating do nothing at all.
TEST_F(SlimeMakingGamePlayTest, OffTheToolLiquidsTintButFillNothingAndWorkStepsDoNothing) {
    ChooseKind("Classic");
    ASSERT_GT(Pour([] { return TickLit(0); }), 0);
    Tool()->GetComponent<PouringToolFollow>()->SetEnabled(false);  // the tool stays while the finger goes
    Grab();
    const float before = Fill().fillAmount;
    Rub(120);
    EXPECT_FALSE(SDM::ProgressBarEnable);
    EXPECT_EQ(Fill().fillAmount, before);
    EXPECT_TRUE(SDM::WaterItem);
    EXPECT_TRUE(TweenAnimations::IsPlaying(Making().MySlime.get(), "WaterScale"));
    EXPECT_EQ(TouchColour(), (Color{0x87 / 255.f, 0xce / 255.f, 0xeb / 255.f, 1}));
    Lift();
    Tool()->GetComponent<PouringToolFollow>()->SetEnabled(true);
    TestDriver::RunFrames(40);  // the tool glides home

    for (int k = 1; k < 4; ++k) ASSERT_GT(Pour([k] { return TickLit(k); }), 0);
    Tap("Colour6");
    Tool()->GetComponent<PouringToolFollow>()->SetEnabled(false);
    Grab();
    Rub(240);
    Lift();
    EXPECT_EQ(Fill().fillAmount, 0.f);
    EXPECT_TRUE(SDM::MySlimeModeColoring);
}

TEST_F(SlimeMakingGamePlayTest, ASecondColourEmptiesTheBarAndColouringStartsAgainWithIt) {
    ChooseKind("Mix");
    PourIngredients();
    Tap("Colour7");
    Grab();
    Rub(60);
    ASSERT_GT(Fill().fillAmount, 0.2f);
    // The row is leaving; the second colour is picked as it goes.
    GameObject::FindIncludingInactive("Colour17")->GetComponent<QuestSlimeColorType>()->OnClickColor(17);
    EXPECT_EQ(Fill().fillAmount, 0.f);
    EXPECT_TRUE(SDM::MySlimeModeColoring);
    EXPECT_EQ(SDM::instance->SlimeColorClicked_ID, "Color17");
    EXPECT_GT(RubUntil([] { return !SDM::MySlimeModeColoring; }), 160);  // a full bar from empty
    EXPECT_EQ(SlimeTexture(), "Color17");
}

TEST_F(SlimeMakingGamePlayTest, ASecondDecorationReplacesTheFirstAndEmptiesTheBar) {
    ChooseKind("Classic");
    PourIngredients();
    Tap("Colour6");
    ASSERT_GT(Pour([] { return !SDM::MySlimeModeColoring; }), 0);
    Tap("DecorationBee");
    Grab();
    Rub(60);
    ASSERT_GT(Fill().fillAmount, 0.2f);
    EXPECT_EQ(DecorationsOnTheSlime().front(), "Bee");
    GameObject::FindIncludingInactive("DecorationUnicorn")
        ->GetComponent<QuestSlimeDecorationType>()
        ->OnClickDecoration(3);
    TestDriver::RunFrames(1);
    EXPECT_EQ(Fill().fillAmount, 0.f);
    const std::vector<std::string> pieces = DecorationsOnTheSlime();
    ASSERT_FALSE(pieces.empty());
    for (const std::string& piece : pieces) EXPECT_EQ(piece, "Unicorn");
    EXPECT_TRUE(SDM::DecoreButtonClicked);
}

// After the glue the next press on the tool, with a finger working the slime, switches the slime's
// touch sound to water; later presses leave the sound alone.
TEST_F(SlimeMakingGamePlayTest, TheNextPressAfterAStepSwitchesTheTouchSoundOnce) {
    AudioSource& squish = *Making().MySlimeController->GetComponentChecked<SlimeController>().m_audio;
    ChooseKind("Classic");
    ASSERT_GT(Pour([] { return TickLit(0); }), 0);
    EXPECT_TRUE(SDM::WaterSound);
    Grab();
    Lift();
    EXPECT_FALSE(SDM::WaterSound);
    ASSERT_NE(squish.clip, nullptr);
    EXPECT_EQ(squish.clip->name, "SquishWater");
    squish.clip = nullptr;
    Grab();
    Lift();
    EXPECT_EQ(squish.clip, nullptr);
}

TEST_F(SlimeMakingGamePlayTest, TheHandHintHidesWhilePouringAndComesBackAfterAStep) {
    ChooseKind("Classic");
    EXPECT_TRUE(Making().ImagePointing->activeSelf());
    Grab();
    Rub(5);
    EXPECT_FALSE(Making().ImagePointing->activeSelf());
    RubUntil([] { return TickLit(0); });
    Lift();
    EXPECT_TRUE(Making().ImagePointing->activeSelf());
    EXPECT_TRUE(SDM::CreateSlimeDargTouchEnabled);  // the release opened the gate again
}

TEST_F(SlimeMakingGamePlayTest, TheBackKeyAsksBeforeLeavingAndClosesTheQuestion) {
    SceneKit::SceneShell& shell = *SceneKit::SceneShell::Current();
    shell.Back();
    TestDriver::RunFrames(1);
    EXPECT_TRUE(Shown("QuitPopup"));
    shell.Back();
    TestDriver::RunFrames(1);
    EXPECT_FALSE(Shown("QuitPopup"));
    EXPECT_EQ(ActiveScene(), "MySlimeMode");
}

TEST_F(SlimeMakingGamePlayTest, TheBackKeyOnTheEndPanelGoesToThePlayersSlimes) {
    MakeSlime("Classic", "Colour6", "DecorationCat");
    ASSERT_TRUE(Shown("MySlimeModeEndPanel"));
    SceneKit::SceneShell::Current()->Back();
    TestDriver::RunFrames(2);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::MakeLevel, -1), 0);  // the slime was kept
}

TEST_F(SlimeMakingGamePlayTest, TheEndPanelLeavesNoInstructionUnderItsCoinCounter) {
    MakeSlime("Classic", "Colour6", "DecorationCat");
    ASSERT_TRUE(Shown("MySlimeModeEndPanel"));
    TestDriver::RunFrames(30);  // the instruction's way out
    for (const Ref<GameObject>& ribbon : {Making().ChooseSlimeType_Text, Making().CreateYourSlime_Text,
                                          Making().AddColorText, Making().AddDecorationText}) {
        const bool seen = ribbon->activeInHierarchy() && ribbon->transform->localScale.x > 0.01f;
        EXPECT_FALSE(seen) << ribbon->name;
    }
}

TEST_F(SlimeMakingGamePlayTest, TheQuitPopupStaysOrLeavesForTheHub) {
    Tap("CrossButton");
    EXPECT_TRUE(Shown("QuitPopup"));
    Tap("StayButton");
    EXPECT_FALSE(Shown("QuitPopup"));
    Tap("CrossButton");
    Tap("QuitButton");
    TestDriver::RunFrames(2);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

// On every phone shape the kinds row shows all four kinds whole inside its panel, each name on
// its card's face above the rim the card's art has at its bottom.
class MakingLayoutTest : public MakingFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        SetScreen(GetParam().first, GetParam().second);
        EnterMaking();
    }
};

TEST_P(MakingLayoutTest, EveryKindShowsWholeWithItsNameOnItsCard) {
    const Rect row = ScreenBoxes::Of(GameObject::Find("SlimeTypesScroll"));
    int kinds = 0;
    for (const char* kind : {"KindClearGlue", "KindWhiteGlue", "KindClassic", "KindMix"}) {
        GameObject* card = GameObject::Find(kind);
        ASSERT_NE(card, nullptr) << kind;
        const Rect box = ScreenBoxes::Of(card);
        EXPECT_TRUE(ScreenBoxes::Inside(box, row)) << kind << " is cut off by the row";
        const Rect label = ScreenBoxes::Of(card->transform->Find("Label")->gameObject);
        EXPECT_TRUE(ScreenBoxes::Inside(label, box)) << kind;
        // Screen y grows upwards: the name ends above the card's bottom rim.
        EXPECT_GE(label.yMin(), box.yMin() + box.height * 0.12f) << kind << "'s name sits on the rim";
        ++kinds;
    }
    EXPECT_EQ(kinds, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, MakingLayoutTest,
                         ::testing::Values(std::pair{750, 1334}, std::pair{1080, 2340}, std::pair{450, 800},
                                           std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
