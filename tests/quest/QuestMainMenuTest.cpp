/*
 * Drives the quest map scene the way a player would and checks what it shows: the intro, the level
 * preview, the dressed slime and the ways out. A test stores the level first and then enters the
 * scene, which dresses itself from the store as it starts. SlimeDataManager::QuestMainMenuLoading
 * picks the path: when it is clear the timed intro plays, and when it is set the preview shows at
 * once. The flag outlives a scene, so tests set or clear it before entering. Scene changes and
 * timers need frames to run before their effect can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ads/AdNetworks.h"
#include "ads/OfflineAdNetwork.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "quest/QuestChallengesData.h"
#include "quest/QuestLevelCatalogue.h"
#include "quest/QuestMainMenu.h"
#include "scenekit/SceneShell.h"
#include "slime/VectorGrid.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"
#include "support/QuestFixture.h"

namespace {

class QuestMainMenuTest : public QuestFixture {
  protected:
    void EnterMap(int saveLevel) {
        PlayerPrefs::SetInt(PrefKeys::SaveLevel, saveLevel);
        Enter("QuestMainMenu");
    }
    // The preview's label, also while the preview is hidden.
    static std::string Label() {
        // Goes through the menu's own reference instead of a search by name.
        return QuestMainMenu::instance->QuestLevelNumber_Text->GetComponentChecked<Text>().text;
    }
    // Needs a loaded scene that has the grid; there is no null check.
    static VectorGrid& Grid() { return *GameObject::Find("VectorGrid")->GetComponent<VectorGrid>(); }
    static std::string SlimeTexture() {
        auto t = Grid().SlimeMaterial()->mainTexture;
        return t ? t->name : "";
    }
    // The pictures of the decorations riding on the slime.
    static std::set<std::string> Decorations() {
        // A set, because many pieces carry the same picture: a fully decorated slime gives one
        // name. No holder or no pieces gives an empty set.
        std::set<std::string> names;
        if (GameObject* holder = GameObject::Find("Effect"))
            for (Transform* child : holder->transform->children())
                if (auto* r = child->gameObject->GetComponentInChildren<SpriteRenderer>(true); r && r->sprite)
                    names.insert(r->sprite->name);
        return names;
    }
    // Runs frames up to `seconds` after the scene's first frame.
    void RunUntil(float seconds) {
        // Times count from entering the scene, not from the last call, so they must rise within a
        // test. At 60 frames a second, a first call with 3.9 aims at frame 234 and runs 233, as
        // one has already passed.
        const int target = static_cast<int>(seconds * kFps);
        TestDriver::RunFrames(target - frames);
        frames = target;
    }

    // Starts at 1 for the frame that entering the scene has already run. Entering again does not
    // reset it, so RunUntil suits tests that enter once.
    int frames = 1;
};

TEST_F(QuestMainMenuTest, FirstVisitPlaysTheIntroThenTheOverlayCoversTheChangeToThePreview) {
    EnterMap(3);
    // Stops the test if there is no banner, since its absence after the intro would then prove
    // nothing.
    ASSERT_TRUE(network->HasBanner());
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("Quest_LevelPreview"));
    EXPECT_FALSE(Shown("FadeImage"));
    // Set as soon as the first visit starts, so the next visit skips the intro.
    EXPECT_TRUE(SlimeDataManager::QuestMainMenuLoading);
    // The slime under the intro is already dressed for level 3.
    EXPECT_EQ(SlimeTexture(), "Quest3");
    EXPECT_EQ(Decorations(), (std::set<std::string>{"Unicorn"}));

    // The overlay appears at 4 s, the preview replaces the intro beneath it at 12 s, and the
    // overlay goes at 14 s. Each moment is checked a tenth of a second before and after.
    RunUntil(3.9f);
    EXPECT_FALSE(Shown("FadeImage"));
    RunUntil(4.1f);
    EXPECT_TRUE(Shown("FadeImage"));
    EXPECT_TRUE(Shown("MainMenu"));

    RunUntil(11.9f);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(network->HasBanner());
    RunUntil(12.1f);
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("Quest_LevelPreview"));
    EXPECT_FALSE(network->HasBanner());
    EXPECT_EQ(Label(), "Level 3");
    EXPECT_TRUE(Shown("FadeImage"));

    RunUntil(13.9f);
    EXPECT_TRUE(Shown("FadeImage"));
    RunUntil(14.1f);
    EXPECT_FALSE(Shown("FadeImage"));
}

// The two paths label the preview differently: the record's own label on a return, "Level " and
// the stored number after the intro. A record with a label of its own tells them apart.
TEST_F(QuestMainMenuTest, ReturnFromALevelShowsThePreviewAtOnceWithTheRecordsLabel) {
    EnterMap(3);
    // Index 2 is level 3. The holder outlives the scene, so the changed label is still there on
    // the next visit.
    QuestChallengesData::instance->QuestLevelData[2].LevelNumber = "Unicorn Dream";
    EXPECT_EQ(Label(), "Level 3");  // this scene was dressed before the record changed

    Enter("QuestMainMenu");  // Try again or Continue from the level end
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("Quest_LevelPreview"));
    EXPECT_FALSE(Shown("FadeImage"));
    EXPECT_EQ(Label(), "Unicorn Dream");
    // Runs past 14 s, when the last step of an intro would have ended.
    TestDriver::RunFrames(15 * kFps);  // no intro timer runs
    EXPECT_TRUE(Shown("Quest_LevelPreview"));
    EXPECT_FALSE(Shown("FadeImage"));

    SlimeDataManager::ResetHubFlags();  // the hub clears the flag: the intro plays again
    Enter("QuestMainMenu");
    EXPECT_TRUE(Shown("MainMenu"));
    // Past the change at 12 s. The record still says "Unicorn Dream", so "Level 3" can only come
    // from the stored number.
    TestDriver::RunFrames(13 * kFps);
    EXPECT_EQ(Label(), "Level 3");
}

TEST_F(QuestMainMenuTest, TheSlimeWearsTheLevelsLookTintOnlyFromLevelEleven) {
    struct Case {
        int level;
        const char* texture;
        const char* decoration;
        bool tinted;
    } cases[] = {
        {12, "Quest12", "Ghost", true}, {13, "Quest13", "Spider", true}, {6, "Quest6", "Spider", false},
        {10, "Quest10", "Bee", false},  {11, "Quest11", "Owl", true},    {20, "Quest20", "Carrot", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case begins from a fresh start with cleared flags, so no look carries over from the
        // case before.
        Restart();
        SlimeDataManager::ResetAllFlags();
        EnterMap(c.level);
        EXPECT_EQ(SlimeTexture(), c.texture);
        EXPECT_EQ(Decorations(), (std::set<std::string>{c.decoration}));
        const Color tint = Grid().SlimeMaterial()->color;
        if (c.tinted) {
            EXPECT_EQ(tint, QuestChallengesData::instance->QuestLevelData[c.level - 1].Slime_Color);
            // Without this, a record whose colour was white by mistake would pass the check above.
            EXPECT_NE(tint, Color::white());
        } else {
            EXPECT_EQ(tint, Color::white());
        }
        EXPECT_EQ(QuestChallengesData::CurrentQuestlevelNumber, c.level);
        // The values of the enum equal the level numbers, so the cast can be compared directly.
        EXPECT_EQ(static_cast<int>(QuestChallengesData::CurrentQuestModeLevels), c.level);
    }
}

TEST_F(QuestMainMenuTest, AStoredLevelOutsideTheQuestKeepsTheScenesOwnSlime) {
    for (int level : {0, 21, -4}) {
        SCOPED_TRACE(level);
        Restart();
        // Skips the intro, so the preview's label can be read straight after entering.
        SlimeDataManager::QuestMainMenuLoading = true;
        EnterMap(level);
        // This is the look the scene is built with, not level 1 being applied: that level would
        // also bring its strawberries, and the slime here has no decorations.
        EXPECT_EQ(Label(), "Level 1");
        EXPECT_EQ(SlimeTexture(), "Quest1");
        EXPECT_TRUE(Decorations().empty());
        EXPECT_EQ(Grid().SlimeMaterial()->color, Color::white());
    }
}

TEST_F(QuestMainMenuTest, LeavingAsksFirstAndGoStartsTheChallenge) {
    SlimeDataManager::QuestMainMenuLoading = true;
    EnterMap(4);
    EXPECT_FALSE(Shown("QuitGamePopup"));
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    EXPECT_TRUE(Shown("QuitGamePopup"));
    ASSERT_TRUE(TestDriver::TapObject("NoButton"));
    EXPECT_FALSE(Shown("QuitGamePopup"));
    EXPECT_EQ(ActiveScene(), "QuestMainMenu");
    ASSERT_TRUE(TestDriver::TapObject("CrossButton"));
    ASSERT_TRUE(TestDriver::TapObject("QuitButton"));
    // The tap only asks for the new scene; these frames let the change happen.
    TestDriver::RunFrames(2);
    EXPECT_EQ(ActiveScene(), "ModeSelection");

    // Set again because the test has just been to the hub, which clears the flag; with the intro
    // playing, the preview would not be up yet.
    SlimeDataManager::QuestMainMenuLoading = true;
    Enter("QuestMainMenu");
    ASSERT_TRUE(TestDriver::TapObject("GoButton"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(ActiveScene(), "QuestMode");
}

// The back key asks before leaving the quest, in both quest scenes.
TEST_F(QuestMainMenuTest, BackAsksFirstAndASecondBackClosesTheQuestion) {
    for (const char* scene : {"QuestMainMenu", "QuestMode"}) {
        SCOPED_TRACE(scene);
        SlimeDataManager::QuestMainMenuLoading = true;
        PlayerPrefs::SetInt(PrefKeys::SaveLevel, 5);
        Enter(scene);
        // Fetched anew after each scene load, as the shell belongs to the current scene.
        SceneKit::SceneShell* shell = SceneKit::SceneShell::Current();
        ASSERT_TRUE(shell);
        EXPECT_TRUE(shell->Back());
        TestDriver::RunFrames(1);
        EXPECT_TRUE(Shown("QuitGamePopup"));
        // Back reports the key as handled both when it opens the question and when it closes it,
        // and neither press leaves the scene.
        EXPECT_TRUE(shell->Back());
        TestDriver::RunFrames(1);
        EXPECT_FALSE(Shown("QuitGamePopup"));
        EXPECT_EQ(ActiveScene(), scene);
    }
}

TEST_F(QuestMainMenuTest, TheCounterShowsTheStoredBalanceAndTheMusicButtonsFollowTheSetting) {
    PlayerPrefs::SetInt(PrefKeys::Coins, 345);
    PlayerPrefs::SetString(PrefKeys::Music, PrefKeys::MusicOff);
    EnterMap(2);
    EXPECT_EQ(GameObject::Find("CoinsText")->GetComponent<Text>()->text, "345");
    EXPECT_FALSE(Shown("MusicOnButton"));
    EXPECT_TRUE(Shown("MusicOffButton"));
    // The buttons show the current state and not the action, so tapping the "off" button turns the
    // music on.
    ASSERT_TRUE(TestDriver::TapObject("MusicOffButton"));
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::Music), PrefKeys::MusicOn);
    EXPECT_TRUE(Shown("MusicOnButton"));
}

}  // namespace
