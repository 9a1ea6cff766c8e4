// The slime lab played headless: the splash, the preset strip and what applying a preset does to
// the slime, the firm consistency, the rating question, and the way in from the hub and home.

#include <gtest/gtest.h>

#include "lab/Cell.h"
#include "lab/LabFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/device/Browser.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/Resources.h"
#include "scenekit/SceneShell.h"
#include "slime/Global.h"
#include "slime/SlimeRenderer.h"
#include "state/PrefKeys.h"

namespace {

// Tests start where LabFixture leaves them, with the splash still up; those that need a toy open
// its card themselves.
class SimulatorTest : public LabFixture {
  protected:
    static int Decorations() {
        int n = 0;
        // A point without a decoration holds null, so each comparison adds 0 or 1.
        for (const auto& e : Grid().data().effect) n += e != nullptr;
        return n;
    }
    static float CellScale(int i) {
        // The cell must exist, because the found object is used without a check; call this only
        // while the strip is built.
        return GameObject::Find("Cell" + std::to_string(i))->transform->localScale.x;
    }
    // A stroke across the middle of the slime.
    static void Stroke() { TestDriver::Drag({200, 700}, {550, 640}, 30); }
};

TEST_F(SimulatorTest, EnteringLoadsThePresetsAndTheSplashGivesWayToTheMainScreen) {
    // Entering the lab counts the visit, so a fresh player stands at 1 here. The rating tests
    // below rely on the same step.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::RateCount), 1);
    ASSERT_TRUE(Global::m_slimeData);
    EXPECT_EQ(Global::m_slimeData->m_slimeList.size(), 23u);
    EXPECT_TRUE(Shown("UISplash"));
    EXPECT_FALSE(ShownNow(Controller().m_uiMain));

    // 2 s counted down by the fixed step, one step a frame.
    TestDriver::RunFrames(static_cast<int>(Global::SPLASH_TIME / Time::fixedDeltaTime) + 2);
    EXPECT_FALSE(Shown("UISplash"));
    EXPECT_TRUE(ShownNow(Controller().m_uiMain));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Splash), 1);
}

TEST_F(SimulatorTest, NextSkipsTheSplashAtOnce) {
    // No frames are run besides those Tap may take, so the splash can't have timed out by itself.
    Tap("NextButton");
    EXPECT_FALSE(Shown("UISplash"));
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::MAIN);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Splash), 1);
}

TEST_F(SimulatorTest, TheStripHoldsOneCellPerPresetAndAppliesTheFirst) {
    Open("PresetsCard");
    EXPECT_EQ(Simulator().m_contentsList.size(), 23u);
    // Nothing in the strip has been tapped yet: opening it applies preset 0, and the larger scale
    // of 1.2 marks that cell.
    EXPECT_EQ(Simulator().chosen(), 0);
    EXPECT_FLOAT_EQ(CellScale(0), 1.2f);
    EXPECT_FLOAT_EQ(CellScale(1), 1.f);
    EXPECT_EQ(Resources::LoadTexture("0"), Grid().m_meshRenderer->material->mainTexture);

    // Back clears the strip; showing it again builds it anew, not twice.
    Tap("BackButton");
    EXPECT_EQ(Controller().m_state, SlimeController::UI_STATE::MAIN);
    Tap("PresetsCard");
    EXPECT_EQ(Simulator().m_contentsList.size(), 23u);
    // Cells count from 0, so 23 presets end at Cell22; a Cell23 would mean old cells were left
    // behind.
    EXPECT_EQ(GameObject::Find("Cell23"), nullptr);
}

struct PresetCase {
    const char* name;
    SlimeInfo info;
    Color touch;  // the touch colour it gives
    bool decorated;
};

// GoogleTest finds this by argument type and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << c.name;
}

class ApplyPresetTest : public SimulatorTest, public ::testing::WithParamInterface<PresetCase> {
  protected:
    // Entry must read the extra preset from the saved data. It is therefore saved first and the
    // statics are reset after, so the list in memory can't answer for it. Our preset becomes Cell0
    // and the former first one becomes Cell1.
    void BeforeEnter() override {
        // The player's own preset goes first, as the editor puts it.
        Global::loadData();
        auto& list = Global::m_slimeData->m_slimeList;
        list.insert(list.begin(), GetParam().info);
        Global::saveData();
        Global::ResetStatics();
    }
};

TEST_P(ApplyPresetTest, ChangesTheSlimeAndLeavesTheSpringsUntilTheNextRebuild) {
    const PresetCase& c = GetParam();
    Open("PresetsCard");
    Tap("Cell1");  // another preset first, so applying ours changes something
    // Read after Cell1 and before Cell0, so it is the length in force when our preset is applied.
    const float restBefore = Grid().data().springs[0].rest[200];
    Tap("Cell0");

    EXPECT_EQ(Controller().m_color, c.touch);
    EXPECT_FLOAT_EQ(Controller().m_fReadyDelay, c.info.m_fDelay);
    EXPECT_FLOAT_EQ(Grid().m_VelocityDamping, c.info.m_fVelocityDamping);
    // Damping reaches the grid's points without a rebuild, unlike the rest lengths checked further
    // down. Point 200 serves as a sample for the whole grid.
    EXPECT_FLOAT_EQ(Grid().data().damping[200], c.info.m_fVelocityDamping) << "points take it at once";
    EXPECT_EQ(Grid().data().color[200], c.touch);
    EXPECT_EQ(Grid().m_meshRenderer->material->name, "food");
    EXPECT_EQ(Grid().m_meshRenderer->material->mainTexture,
              Resources::LoadTexture(std::to_string(c.info.m_nTexture)));
    EXPECT_EQ(Decorations() > 0, c.decorated);
    EXPECT_FLOAT_EQ(CellScale(0), 1.2f);
    EXPECT_FLOAT_EQ(CellScale(1), 1.f);

    EXPECT_FLOAT_EQ(Grid().m_RestDistanceScalar, c.info.m_fRestDistanceScalar);
    // This has to be read before InitGrid, which rebuilds the springs and would hide an early
    // change.
    EXPECT_FLOAT_EQ(Grid().data().springs[0].rest[200], restBefore) << "rest lengths wait for a rebuild";
    // After the rebuild a rest length is the grid scale times the preset's scalar, so a scalar of
    // 0.55 gives 0.55 of the grid scale.
    Grid().InitGrid();
    EXPECT_NEAR(Grid().data().springs[0].rest[200], Grid().m_GridScale * c.info.m_fRestDistanceScalar, 1e-5f);
}

SlimeInfo Preset(int texture, float scalar, float damping, float delay, const char* colour, int effect) {
    SlimeInfo s;
    s.m_nTexture = texture, s.m_fRestDistanceScalar = scalar, s.m_fVelocityDamping = damping;
    s.m_fDelay = delay, s.m_strColor = colour, s.m_nEffect = effect;
    return s;
}

// "#ED2993FF" gives 237, 41 and 147 out of 255. "#FFFFFF00" has zero alpha and "pink!" is no hex
// colour, and both must leave the touch colour white. Effect -1 means no decorations, while 0 is a
// real effect, as the last case expects some.
INSTANTIATE_TEST_SUITE_P(
    Presets, ApplyPresetTest,
    ::testing::Values(PresetCase{"FirmWithoutColour", Preset(3, 0.55f, 0.1f, 0.f, "#FFFFFF00", -1),
                                 Color::white(), false},
                      PresetCase{"LivelyPink", Preset(4, 0.95f, 0.8f, 10.f, "#ED2993FF", 2),
                                 Color(0xED / 255.f, 0x29 / 255.f, 0x93 / 255.f, 1.f), true},
                      PresetCase{"BrokenColourKeepsWhite", Preset(7, 0.95f, 0.05f, 10.f, "pink!", 0),
                                 Color::white(), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimulatorTest, AFirmPresetStopsItsSpringsTheMomentTheFingerLifts) {
    Open("PresetsCard");
    Tap("Cell4");  // consistency 0: it settles for ten seconds
    Stroke();
    EXPECT_TRUE(SlimeController::SpringGateOpen());
    // The delay runs down from 10 seconds once the finger lifts; a bound of 9 leaves room for the
    // frames the stroke's end may use.
    EXPECT_GT(SlimeController::m_fUpDelay, 9.f);

    // The gate was open a moment ago, so finding it closed after the second stroke is the work of
    // this preset.
    Tap("Cell3");  // consistency 2
    Stroke();
    EXPECT_FALSE(SlimeController::SpringGateOpen());
    // The dent stays where the finger left it.
    const std::vector<float> after = Grid().data().pz;
    // The depths were copied just above, so they stay fixed while the grid runs on; working
    // springs would use these frames to pull the dent back.
    TestDriver::RunFrames(60);
    float moved = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        moved = std::max(moved, std::abs(Grid().data().pz[i] - after[i]));
    // The largest movement is tested rather than the average, so a single point springing back is
    // enough to fail.
    EXPECT_LT(moved, 0.02f);
}

TEST_F(SimulatorTest, TheSoundToggleMutesThePresetSquish) {
    Open("PresetsCard");
    // The flag and the source's mute must change together, and the second tap shows that both come
    // back.
    Tap("SoundToggle");
    EXPECT_FALSE(Controller().m_bSound);
    EXPECT_TRUE(Controller().m_audio->mute);
    Tap("SoundToggle");
    EXPECT_TRUE(Controller().m_bSound);
    EXPECT_FALSE(Controller().m_audio->mute);
}

TEST_F(SimulatorTest, TheHubsLabButtonLeadsInAndHomeLeadsBack) {
    Enter("ModeSelection");
    TestDriver::RunFrames(240);  // past the hub's ad break
    Tap("FunLabButton");
    TestDriver::RunFrames(11 * 60);
    // The taps below need the lab's buttons, so the test stops if the hub has not led there.
    ASSERT_EQ(ActiveScene(), "SlimeSimulator");
    Tap("NextButton");
    Tap("HomeButton");
    TestDriver::RunFrames(11 * 60);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

TEST_F(SimulatorTest, TheBackKeyLeavesEachToyForTheMainScreenAndTheEditorAsksFirst) {
    using State = SlimeController::UI_STATE;
    // One frame after each key press lets its effect show before anything is checked.
    auto back = [] {
        SceneKit::SceneShell::Current()->Back();
        TestDriver::RunFrames(1);
    };
    Open("PresetsCard");
    back();
    EXPECT_EQ(Controller().m_state, State::MAIN);
    EXPECT_TRUE(Simulator().m_contentsList.empty());

    Tap("SoundsCard");
    Tap("RainButton");
    // Rain is still playing when the key is pressed, so leaving the screen must be what silences
    // it.
    back();
    EXPECT_EQ(Controller().m_state, State::MAIN);
    EXPECT_FALSE(Controller().m_uiSound->GetComponent<AudioSource>()->isPlaying());

    Tap("CreateCard");
    back();
    EXPECT_TRUE(Shown("QuitDialog"));
    back();  // closing the question is its cancel
    EXPECT_FALSE(Shown("QuitDialog"));
    // Cancelling the question keeps the player in the editor.
    EXPECT_EQ(Controller().m_state, State::CREATE);
}

// ---- the rating question ----

class RatingTest : public LabFixture {
  protected:
    // Written before the lab is entered, and entry adds one: 3 stored visits make this the fourth.
    void BeforeEnter() override { PlayerPrefs::SetInt(PrefKeys::RateCount, visitsBefore); }
    int visitsBefore = 3;
};

TEST_F(RatingTest, TheFourthVisitAsksOnceAndYesOpensTheStorePage) {
    Tap("NextButton");
    // Dismissing the splash brings up the question; the test stops here without it, as the Yes
    // button is tapped next.
    ASSERT_TRUE(Shown("RatePopup"));
    Tap("RateYesButton");
    EXPECT_FALSE(Shown("RatePopup"));
    ASSERT_EQ(Browser::opened.size(), 1u);
    // With a start position of 0, rfind can match only at the front, so this tests the beginning
    // of the address.
    EXPECT_EQ(Browser::opened[0].rfind("https://", 0), 0u);

    // Leaving the main screen and coming back gives the popup a second chance to appear in the
    // same visit.
    Tap("PresetsCard");
    Tap("BackButton");
    EXPECT_FALSE(Shown("RatePopup")) << "once a visit";
}

class NoRatingTest : public RatingTest {
  protected:
    void BeforeEnter() override {
        // Set before the base hook runs, because that hook is what stores it; 4 stored plus this
        // entry makes 5.
        visitsBefore = 4;
        RatingTest::BeforeEnter();
    }
};

TEST_F(NoRatingTest, TheFifthVisitDoesNotAsk) {
    Tap("NextButton");
    EXPECT_FALSE(Shown("RatePopup"));
}

}  // namespace
