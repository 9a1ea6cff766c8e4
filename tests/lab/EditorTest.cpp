// The preset editor: its four steps and what each previews, Refresh, completing a preset (first in
// the list, stored), and the quit dialog.

#include <gtest/gtest.h>

#include "lab/Cell.h"
#include "lab/LabFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slime/Global.h"
#include "state/PrefKeys.h"

namespace {

// Starts each test inside the editor on its first step, reached through the same taps a player
// makes.
class EditorTest : public LabFixture {
  protected:
    void SetUp() override {
        LabFixture::SetUp();
        Open("CreateCard");
    }
    static std::string TextOf(const Ref<Text>& t) { return t->text; }
    // Takes the same text form that presets store, so an expected colour can be written as it
    // appears in the data.
    static Color Code(const char* code) {
        Color c;
        TryParseHtmlString(code, c);
        return c;
    }
};

TEST_F(EditorTest, OpensOnTheFirstStepWithNothingChosen) {
    UICreate& e = Editor();
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::CREATE);
    EXPECT_EQ(e.m_nStep, 0);
    EXPECT_EQ(e.m_nColorIndex, -1);
    EXPECT_EQ(e.m_nEffectIndex, -1);
    EXPECT_EQ(TextOf(e.m_txtTitle), "Condition");
    EXPECT_EQ(TextOf(e.m_txtContent), "Choose a condition to create your own effect.");
    // With no colour chosen the slime previews in plain white, although such a preset is stored
    // with zero alpha.
    EXPECT_EQ(Controller().m_color, Color::white());
    EXPECT_FALSE(ShownNow(e.m_dlgQuit));
    EXPECT_FALSE(ShownNow(e.m_dlgComplete));
}

TEST_F(EditorTest, EachStepShowsItsTabAndContinueAndRefreshMoveBetweenThem) {
    UICreate& e = Editor();
    const char* titles[] = {"Condition", "Color", "Decoration", "Sound"};
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(titles[step]);
        EXPECT_EQ(e.m_nStep, step);
        EXPECT_EQ(TextOf(e.m_txtTitle), titles[step]);
        for (int tab = 0; tab < 4; ++tab) {
            EXPECT_EQ(ShownNow(e.m_tabPanels[static_cast<size_t>(tab)]), tab == step);
            // The current tab's button is enlarged and the others must be back at 1, so a button
            // left big from an earlier step fails.
            EXPECT_FLOAT_EQ(e.m_tabButtons[static_cast<size_t>(tab)]->transform->localScale.x,
                            tab == step ? 1.2f : 1.f);
        }
        // Not tapped on the last step, where Continue opens the completion dialog instead of
        // moving on.
        if (step < 3) Tap("ContinueButton");
    }
    Tap("RefreshButton");
    EXPECT_EQ(e.m_nStep, 2);
    // From step 2 the three taps give 1, 0 and 0 again, so the last one tests the lower bound.
    Tap("RefreshButton"), Tap("RefreshButton"), Tap("RefreshButton");
    EXPECT_EQ(e.m_nStep, 0) << "never before the first step";
}

TEST_F(EditorTest, ChoicesPreviewOnTheSlime) {
    UICreate& e = Editor();
    Tap("Mat2");
    EXPECT_FLOAT_EQ(Controller().m_fReadyDelay, 0.f);
    EXPECT_FLOAT_EQ(Grid().m_VelocityDamping, 0.1f);
    EXPECT_FLOAT_EQ(Grid().m_RestDistanceScalar, 0.55f);
    // The chosen picture is marked by its size, while one that was not chosen keeps its normal
    // scale.
    EXPECT_FLOAT_EQ(e.m_matThumbs[2]->transform->localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(e.m_matThumbs[0]->transform->localScale.x, 1.f);

    Tap("ContinueButton");
    Tap("Color3");
    EXPECT_EQ(Controller().m_color, Code("#5E5AA6FF"));
    // An index of -1 means no choice, the value the editor opens with, so the preview goes back to
    // white. The handler is called directly here.
    e.onClickColor(-1);
    EXPECT_EQ(Controller().m_color, Color::white());

    Tap("ContinueButton");
    Tap("Effect4");
    int decorations = 0;
    // Empty places in the list are null, so only the filled ones are counted.
    for (const auto& d : Grid().data().effect) decorations += d != nullptr;
    EXPECT_GT(decorations, 0);

    Tap("ContinueButton");
    EXPECT_EQ(TextOf(e.m_preText), "");
    EXPECT_EQ(TextOf(e.m_curText), "Bubble Slime");
    EXPECT_EQ(TextOf(e.m_nextText), "Water");
    // Six steps on from the first sound reach Rain, the last one, which has no name after it, just
    // as the first had none before it.
    for (int i = 0; i < 6; ++i) Tap("SoundNext");
    EXPECT_EQ(TextOf(e.m_preText), "Forest");
    EXPECT_EQ(TextOf(e.m_curText), "Rain");
    EXPECT_EQ(TextOf(e.m_nextText), "");
    Tap("SoundPrev");
    EXPECT_EQ(TextOf(e.m_curText), "Forest");
}

TEST_F(EditorTest, CompletePutsTheNewPresetFirstStoresItAndShowsTheStrip) {
    Tap("Mat2");
    Tap("ContinueButton");
    Tap("Color2");
    Tap("ContinueButton");
    Tap("Effect1");
    Tap("ContinueButton");
    // One step on selects the second sound, shown as Water and stored as "waves".
    Tap("SoundNext");
    // The fourth Continue, on the last step, opens the completion dialog.
    Tap("ContinueButton");
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::DIALOG);
    ASSERT_TRUE(ShownNow(Editor().m_dlgComplete));
    Tap("CompleteButton");

    // Gathers what the four steps chose: the three numbers are those that Mat2 previews in the
    // test above, and the rest come from Color2, Effect1 and the second sound.
    SlimeInfo expected;
    expected.m_nTexture = 0, expected.m_fRestDistanceScalar = 0.55f, expected.m_fVelocityDamping = 0.1f;
    expected.m_fDelay = 0.f, expected.m_strMaterial = "food", expected.m_strColor = "#ED2993FF";
    expected.m_nEffect = 1, expected.m_strSound = "waves", expected.m_strThumb = "food0";
    // The list starts with 23 presets, as the quit test shows, and the new one makes 24. It goes
    // in at the front, so the first built-in preset moves to index 1.
    ASSERT_EQ(Global::m_slimeData->m_slimeList.size(), 24u);
    EXPECT_EQ(Global::m_slimeData->m_slimeList.front(), expected);
    EXPECT_EQ(Global::m_slimeData->m_slimeList[1], Global::BuiltInPreset(0));

    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::SIMULATOR);
    EXPECT_FALSE(Shown("CompleteDialog"));
    EXPECT_EQ(Simulator().chosen(), 0) << "the new slime is on the screen";
    EXPECT_TRUE(Simulator().m_contentsList.front()->m_thumbEffect->gameObject->activeSelf())
        << "with its badge";

    Restart();
    // Loads the list again after the restart, so the comparison is with what was stored and not
    // with what the editor left in memory.
    Global::loadData();
    EXPECT_EQ(Global::m_slimeData->m_slimeList.front(), expected) << "kept in the store";
}

TEST_F(EditorTest, AnUncolouredPresetIsStoredWithoutColour) {
    // Three taps pass the steps without a choice and the fourth opens the dialog. The colour is
    // then stored as white with zero alpha and the effect as -1.
    for (int i = 0; i < 4; ++i) Tap("ContinueButton");
    Tap("CompleteButton");
    EXPECT_EQ(Global::m_slimeData->m_slimeList.front().m_strColor, "#FFFFFF00");
    EXPECT_EQ(Global::m_slimeData->m_slimeList.front().m_nEffect, -1);
}

TEST_F(EditorTest, CloseAsksFirstThenQuitLeavesAndCancelStays) {
    // Makes a choice first, so that quitting has something to discard.
    Tap("Mat1");
    Tap("CloseButton");
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::DIALOG);
    ASSERT_TRUE(Shown("QuitDialog"));
    Tap("CancelButton");
    EXPECT_FALSE(Shown("QuitDialog"));
    // Cancel has to restore the editing state as well as hide the dialog, or the controller would
    // stay in DIALOG.
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::CREATE);
    EXPECT_TRUE(ShownNow(Controller().m_uiCreate));

    Tap("CloseButton");
    Tap("QuitButton");
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::MAIN);
    EXPECT_FALSE(ShownNow(Controller().m_uiCreate));
    EXPECT_FALSE(Shown("QuitDialog"));
    // Still the starting count, so the choice made before quitting has not become a preset.
    EXPECT_EQ(Global::m_slimeData->m_slimeList.size(), 23u) << "nothing kept";
}

}  // namespace
