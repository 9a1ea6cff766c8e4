/*
 * Plays quest challenges to their end and checks the panel that follows: the two verdict marks,
 * the win or lose view, the coin reward and where its buttons lead. Most tests go through the
 * fixture's play helpers, then step frames by hand to reach a given moment of the panel's
 * timeline. Coins are watched in two places, the stored preference and the on-screen label,
 * because the reward is stored in one step while the label climbs as coins land. Saved level,
 * scene flags and stored coins carry over between scenes, so tests set them before playing and
 * read them again after a button is tapped.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "menus/ModeSelection.h"
#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestItemRows.h"
#include "quest/QuestMainMenu.h"
#include "slime/VectorGrid.h"
#include "state/CoinAnim.h"
#include "support/QuestFixture.h"
#include "support/ScreenBoxes.h"
#include "support/WasmSkip.h"

namespace {

class LevelEndPanelTest : public QuestFixture {
  protected:
    // The stored amount and the label below may differ for a while during a reward, so tests
    // compare each on its own.
    static int Stored() { return PlayerPrefs::GetInt(PrefKeys::Coins, 0); }
    static std::string Counter() { return GameObject::Find("CoinsText")->GetComponent<Text>()->text; }
    // Which mark a verdict shows: "right", "wrong", or "" when it is hidden.
    static std::string Mark(size_t verdict) {
        // The first child is the mark for right and the second the mark for wrong. "both" is also
        // the result when neither child is active, so either muddled state fails a comparison with
        // "right" or "wrong".
        GameObject& v = *Panel().SlimeCheckObjects[verdict];
        if (!v.activeSelf()) return "";
        const bool right = v.transform->children()[0]->gameObject->activeSelf();
        const bool wrong = v.transform->children()[1]->gameObject->activeSelf();
        return right && !wrong ? "right" : wrong && !right ? "wrong" : "both";
    }
    // Gives the first decoration offered on the level that is not its winning one, or an empty
    // string when there is none.
    static std::string WrongDecoration(int level) {
        for (const std::string& d : QuestItemRows::ForLevel(level).decorations)
            if (d != Entry(level).decoration) return d;
        return "";
    }
    // Looks only at the winning side. It says nothing about the losing view, so tests that care
    // check separately that the other one is hidden.
    static bool Won() { return Panel().WinUi->activeSelf() && Panel().PerfectText->activeSelf(); }
    static bool Lost() { return Panel().LoseUi->activeSelf() && Panel().NotRightText->activeSelf(); }
};

TEST_F(LevelEndPanelTest, RightColourWrongDecorationLosesAndPaysNothing) {
    PlayerPrefs::SetInt(PrefKeys::Coins, 40);
    Play(5, Entry(5).colorIndex, WrongDecoration(5));
    // A fatal failure inside a helper ends only that helper, so the test has to ask for it and
    // stop before it reads a panel that may never have opened.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Mark(0), "right");
    EXPECT_EQ(Mark(1), "wrong");
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(Panel().WinUi->activeSelf());
    EXPECT_FALSE(Panel().PerfectText->activeSelf());
    // Eight seconds is well past the 2.5 s at which a win would start paying, so a late payment
    // would show up here.
    TestDriver::RunFrames(8 * kFps);
    EXPECT_EQ(Stored(), 40);
    EXPECT_EQ(Counter(), "40");
    EXPECT_FALSE(Panel().ParticlesCamera->activeSelf());
}

TEST_F(LevelEndPanelTest, BothRightWinsAtOnceAndPaysAHundredWithTheCelebrationLater) {
    PlayerPrefs::SetInt(PrefKeys::Coins, 40);
    PlayToWin(8);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Mark(0), "right");
    EXPECT_EQ(Mark(1), "right");
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Panel().LoseUi->activeSelf());
    EXPECT_EQ(Counter(), "40");

    // The frames already spent opening the panel are taken off, which stops the clock at 2.4 s,
    // just short of the reward. The 15 frames run afterwards carry it past 2.5 s.
    TestDriver::RunFrames(static_cast<int>(2.4f * kFps) - kPanelOpenFrames);
    EXPECT_FALSE(Panel().ParticlesCamera->activeSelf());
    EXPECT_EQ(Stored(), 40);
    TestDriver::RunFrames(15);
    EXPECT_TRUE(Panel().ParticlesCamera->activeSelf());
    // The canvas has to be drawn by the particles' own camera once the celebration starts.
    EXPECT_EQ(Panel().MyCanvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(Panel().MyCanvas->DrawingCamera(), Panel().ParticlesCamera->GetComponent<Camera>());
    EXPECT_EQ(Stored(), 140);    // promised at once
    EXPECT_EQ(Counter(), "40");  // shown as the coins land
    // One second in, some coins have landed and others have not, so the label must lie strictly
    // between 40 and 140.
    TestDriver::RunFrames(kFps);
    const int midway = std::stoi(Counter());
    EXPECT_GT(midway, 40);
    EXPECT_LT(midway, 140);
    TestDriver::RunFrames(5 * kFps);  // every coin lands
    EXPECT_EQ(Stored(), 140);
    EXPECT_EQ(Counter(), "140");
}

// The picks are set as the holder keeps them, so identifiers that no item carries can be judged.
TEST_F(LevelEndPanelTest, IdentifiersMustMatchExactlyLetterCaseIncluded) {
    // Level 1 wants "Color6" and "Strawberry". The cases change one letter's case, the case of a
    // whole word, or add a trailing space, and each changed part must be marked wrong without
    // touching the other verdict. Empty picks must not count as a match either.
    struct Case {
        const char *colour, *decoration;
        const char *colourMark, *decorationMark;
    } cases[] = {
        {"Color6", "Strawberry", "right", "right"},  {"color6", "Strawberry", "wrong", "right"},
        {"Color6", "strawberry", "right", "wrong"},  {"COLOR6", "STRAWBERRY", "wrong", "wrong"},
        {"Color6 ", "Strawberry", "wrong", "right"}, {"", "", "wrong", "wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + "/" + c.decoration);
        // Each case starts afresh, so picks and flags from the one before cannot influence its
        // verdict.
        Restart();
        SlimeDataManager::ResetAllFlags();
        EnterChallenge(1);
        SlimeDataManager::instance->SlimeColorClicked_ID = c.colour;
        SlimeDataManager::instance->SlimeDecorationClicked_ID = c.decoration;
        // Opens the end panel directly instead of playing, because taps could not produce these
        // identifiers. The frames run next give it a little over three seconds to appear.
        QuestChallengeGameplay::instance->SetActiveEndLevelPanel();
        TestDriver::RunFrames(3 * kFps + 2);
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(Mark(0), c.colourMark);
        EXPECT_EQ(Mark(1), c.decorationMark);
        EXPECT_EQ(Panel().won(),
                  std::string(c.colourMark) == "right" && std::string(c.decorationMark) == "right");
    }
}

TEST_F(LevelEndPanelTest, ThePanelShowsBothSlimesSideBySide) {
    const int level = 14;
    // Picks a losing colour from those on offer: the first one, or the second when the first is
    // the winner. The decoration stays right, so only the slime itself differs between the two
    // sides.
    Play(level,
         QuestItemRows::ForLevel(level).colors[0] == Entry(level).colorIndex
             ? QuestItemRows::ForLevel(level).colors[1]
             : QuestItemRows::ForLevel(level).colors[0],
         Entry(level).decoration);
    ASSERT_FALSE(HasFatalFailure());
    LevelEndPanel& end = Panel();
    const Image& target = end.ChellengSlimeItems[0]->GetComponentChecked<Image>();
    EXPECT_EQ(target.sprite->name, "QuestBlob14");
    // Level data is indexed from zero, so level 14 is entry 13.
    EXPECT_EQ(target.color, QuestChallengesData::instance->QuestLevelData[13].Slime_Color);
    // Item 0 is the slime, and items 1 to 4 are its decorations. They show the same sprite on both
    // sides because the player chose the winning decoration.
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(end.ChellengSlimeItems[i]->GetComponentChecked<Image>().sprite->name, "CoffeeBean");
        EXPECT_EQ(end.YourSlimeItems[i]->GetComponentChecked<Image>().sprite->name, "CoffeeBean");
    }
    EXPECT_EQ(end.YourSlimeItems[0]->GetComponentChecked<Image>().sprite,
              SlimeDataManager::instance->SlimeColorClicked_TextureSprite);
    EXPECT_EQ(Mark(0), "wrong");
    EXPECT_EQ(Mark(1), "right");
    EXPECT_TRUE(Lost());
}

TEST_F(LevelEndPanelTest, MusicIsMutedWhileThePanelShowsAndTheNextSceneBringsItBack) {
    // Music is switched on first, so the mute seen later cannot come from the player's setting.
    PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOn);
    Play(2, Entry(2).colorIndex, Entry(2).decoration);
    ASSERT_FALSE(HasFatalFailure());
    AudioSource* music = SoundController::Instance()->MusicSource();
    EXPECT_TRUE(music->mute);
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    TestDriver::RunFrames(2);
    // The source is asked for again instead of reusing the earlier pointer, so the check holds for
    // whichever source the controller has after the scene change.
    EXPECT_FALSE(SoundController::Instance()->MusicSource()->mute);
}

TEST_F(LevelEndPanelTest, ContinueOnLevelSevenOpensTheMapOnLevelEightWithoutItsIntro) {
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, 7);
    Enter("QuestMainMenu");  // the first visit from the hub
    PlayToWin(7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SaveLevel), 8);
    EXPECT_EQ(ActiveScene(), "QuestMainMenu");
    EXPECT_TRUE(Shown("Quest_LevelPreview"));
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_EQ(QuestMainMenu::instance->QuestLevelNumber_Text->GetComponentChecked<Text>().text, "Level 8");
}

TEST_F(LevelEndPanelTest, ContinueOnALostLevelAdvancesToo) {
    // Set by hand here, where the level seven test enters the menu scene first.
    SlimeDataManager::QuestMainMenuLoading = true;
    Play(9, Entry(9).colorIndex, WrongDecoration(9));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SaveLevel), 10);
    EXPECT_EQ(ActiveScene(), "QuestMainMenu");
}

TEST_F(LevelEndPanelTest, ContinueOnLevelTwentyStaysOnTwentyAndGoesToTheHub) {
    PlayToWin(20);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    TestDriver::RunFrames(2);
    // Progress stops at 20 instead of moving on to 21, and the player lands in the hub rather than
    // on the map.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SaveLevel), 20);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
}

TEST_F(LevelEndPanelTest, TryAgainKeepsTheLevelAndReopensItsMap) {
    SlimeDataManager::QuestMainMenuLoading = true;
    Play(12, Entry(12).colorIndex, WrongDecoration(12));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TestDriver::TapObject("TryAgainButton"));
    TestDriver::RunFrames(2);
    // Unlike Continue, which moves on even after a loss, trying again must leave the saved level
    // alone.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SaveLevel), 12);
    EXPECT_EQ(ActiveScene(), "QuestMainMenu");
    EXPECT_TRUE(Shown("Quest_LevelPreview"));
    EXPECT_EQ(QuestMainMenu::instance->QuestLevelNumber_Text->GetComponentChecked<Text>().text, "Level 12");
}

TEST_F(LevelEndPanelTest, ContinueJustAfterTheRewardStartsStillKeepsTheHundred) {
    PlayerPrefs::SetInt(PrefKeys::Coins, 15);
    SlimeDataManager::QuestMainMenuLoading = true;
    PlayToWin(4);
    ASSERT_FALSE(HasFatalFailure());
    TestDriver::RunFrames(static_cast<int>(2.5f * kFps) - kPanelOpenFrames);  // the reward starts at 2.5 s
    TestDriver::RunFrames(static_cast<int>(0.1f * kFps));
    ASSERT_TRUE(Panel().ParticlesCamera->activeSelf());
    ASSERT_NE(Counter(), "115");  // the coins are still on their way
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(ActiveScene(), "QuestMainMenu");
    // The whole reward, 15 + 100, is already stored although the tap cut the coin flight short.
    // The label in the next scene must start from that sum, and it must survive a restart too.
    EXPECT_EQ(Stored(), 115);
    EXPECT_EQ(Counter(), "115");
    Restart();
    EXPECT_EQ(Stored(), 115);
}

// The game is killed right after the frame in which the reward was paid, every coin still to land.
TEST_F(LevelEndPanelTest, AGameKilledRightAfterThePaymentStartsKeepsTheHundred) {
    SKIP_IN_WASM("it kills a forked copy of the game; wasm has no processes");
    PlayerPrefs::SetInt(PrefKeys::Coins, 15);
    PlayerPrefs::Save();  // on disk before the fork, so this process has nothing of its own to write
    // After the fork the two processes share no memory, so the child sends the number on its label
    // back through this pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // Only the child plays. It then steps one frame at a time, for at most four seconds, and
        // stops at the first frame where the stored amount is no longer 15.
        PlayToWin(6);
        // The frame in which the reward is paid ends with the store's flush; kill right after it.
        for (int frame = 0; frame < 4 * kFps && Stored() == 15; ++frame) TestDriver::RunFrames(1);
        const int shown = std::stoi(Counter());
        (void)!::write(fds[1], &shown, sizeof shown);
        ::kill(::getpid(), SIGKILL);
    }
    ::close(fds[1]);
    int shown = -1;
    // Waits for the child's number. With the parent's write end closed, a child that dies early
    // gives end of file, so the size check fails instead of the test hanging.
    ASSERT_EQ(::read(fds[0], &shown, sizeof shown), static_cast<ssize_t>(sizeof shown));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Makes sure the child was ended by a signal and did not exit normally, which could have given
    // it a chance to save on the way out.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(shown, 15);  // not one coin had landed

    PlayerPrefs::Close();  // the next run reads the store from disk
    PlayerPrefs::Open(store);
    EXPECT_EQ(Stored(), 115);
}

// After Continue the map, the hub's level label and its replay bubbles, and classic replays all
// read the same progress.
TEST_F(LevelEndPanelTest, TheMapTheHubAndItsReplaysAgreeAfterContinue) {
    SlimeDataManager::QuestMainMenuLoading = true;
    PlayToWin(7);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(QuestMainMenu::instance->QuestLevelNumber_Text->GetComponentChecked<Text>().text, "Level 8");

    Enter("ModeSelection");
    ModeSelection& hub = *ModeSelection::instance;
    for (const auto& label : hub.ModeSelection_QuestLevelNumberTexts)
        EXPECT_EQ(label->GetComponentChecked<Text>().text, "Level 8");
    // Entry i is level i + 1. Entry 6 is level 7, just finished and uncovered, while entry 7 is
    // level 8, the current one, and still covered.
    for (size_t i = 0; i < hub.QuestSavedLevels.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(hub.QuestSavedLevels[i].SlimeCover->activeSelf(), i >= 7);  // levels 1 to 7 are open
    }
    // The argument is the level number, not an index: 7 must bring up the texture "Quest7".
    hub.QuestLevelsButtonClicked(7);
    TestDriver::RunFrames(11 * kFps);
    ASSERT_EQ(ActiveScene(), "ClassicMode");
    auto texture = GameObject::Find("VectorGrid")->GetComponent<VectorGrid>()->SlimeMaterial()->mainTexture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name, "Quest7");

    SlimeDataManager::ResetHubFlags();
    Enter("QuestMainMenu");
    TestDriver::RunFrames(13 * kFps);
    // Replaying an old level in classic mode must not move the quest progress, so the map still
    // stands on level 8.
    EXPECT_EQ(QuestMainMenu::instance->QuestLevelNumber_Text->GetComponentChecked<Text>().text, "Level 8");
}

TEST_F(LevelEndPanelTest, EveryLevelIsWonThroughTapsOnItsWinningItems) {
    // Runs up to the data's own level count, with a restart and cleared flags each time so no
    // level inherits the picks of the one before.
    for (int level = 1; level <= QuestChallengesData::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Restart();
        SlimeDataManager::ResetAllFlags();
        PlayToWin(level);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(Panel().won());
        EXPECT_TRUE(Won());
    }
}

// On every phone shape the panel's buttons sit on its face, a finger's room apart, won or lost.
class LevelEndPanelLayoutTest : public LevelEndPanelTest,
                                public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelEndPanelLayoutTest, ButtonsStayOnThePanelAndApart) {
    for (bool win : {false, true}) {
        // The second pass needs this as well, since the first one left the screen at the size
        // under test.
        SetScreen(750, 1334);  // the challenge is played where the fixture's finger knows the bowl
        if (win)
            PlayToWin(3);
        else
            Play(3, Entry(3).colorIndex, WrongDecoration(3));
        ASSERT_FALSE(HasFatalFailure());
        SetScreen(GetParam().first, GetParam().second);
        TestDriver::RunFrames(2 * kFps);  // everything popped in, laid out for this screen
        GameObject* panel = Panel().transform->Find("Panel")->gameObject;
        const Rect face = ScreenBoxes::Of(panel);
        // Both allowances scale with the panel. On a face 600 wide the rim is 33 and the gap asked
        // between buttons is 7.2.
        const float frame = face.width * 0.055f;  // the art's rim around the panel's face
        GameObject* view = (win ? Panel().WinUi : Panel().LoseUi).get();
        // Without a button the layout check would have nothing to compare and would prove nothing.
        ASSERT_FALSE(ScreenBoxes::ShownButtons(view).empty());
        ScreenBoxes::ExpectButtonsApartInside(view, face, frame, face.width * 0.012f);
        if (win) {  // the reward's coins set off from its badge
            const Rect badge = ScreenBoxes::Of(view->transform->Find("RewardCoin")->gameObject);
            EXPECT_TRUE(badge.Contains(ScreenBoxes::PointOf(Panel().CoinTarget.get())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelEndPanelLayoutTest,
                         ::testing::Values(std::pair{750, 1334}, std::pair{1080, 2340}, std::pair{450, 800},
                                           std::pair{1080, 1920}),
                         [](const auto& info) {
                             // Names each case after its screen, such as "750x1334", using only
                             // characters that GoogleTest accepts in a test name.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
