#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/adsManager.h"
#include "making/MySlimeCreated.h"
#include "menus/ModeSelection.h"
#include "platform/core/Engine.h"
#include "platform/device/Vibration.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenAnimations.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"
#include "support/MakingFixture.h"
#include "support/WasmSkip.h"

namespace {

using SlimeRecordsTest = MakingFixture;

std::vector<std::string> HubSlimeNames() {
    std::vector<std::string> names;
    for (const auto& t : ModeSelection::instance->CreatedSlimeTextures) names.push_back(t ? t->name : "");
    return names;
}

TEST_F(SlimeRecordsTest, TheFirstSlimeIsRecordZeroAndPaysOneHundredCoins) {
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::MakeLevel));
    MakeSlime("Classic", "Colour7", "DecorationBee");
    ASSERT_TRUE(Shown("MySlimeModeEndPanel"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::MakeLevel, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::TextureID(0)), "Color7");
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::DecorationID(0)), "Bee");
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::DecorationPrefabName(0)), "Bee");
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 100);  // kept at once, while the coins still fly
    // The panel shows the slime as it was made.
    auto* panelSlime = GameObject::Find("MySlime")->GetComponent<Image>();
    ASSERT_NE(panelSlime->sprite, nullptr);
    EXPECT_EQ(panelSlime->sprite->texture->name, "Color7");
    TestDriver::RunFrames(200);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 100);  // paid once
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::MakeLevel), 0);
}

TEST_F(SlimeRecordsTest, ThreeSlimesAreListedInTheHubNewestFirst) {
    const char* colours[] = {"Colour7", "Colour12", "Colour6"};
    const char* kinds[] = {"Classic", "Mix", "ClearGlue"};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        if (n > 0) EnterMaking();
        MakeSlime(kinds[n], colours[n], "DecorationCat");
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::MakeLevel, -1), n);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 300);
    Enter("ModeSelection");
    TestDriver::RunFrames(2);
    EXPECT_EQ(HubSlimeNames(), (std::vector<std::string>{"Color6", "Color12", "Color7"}));
}

// "Let's play" shows the new slime, decorated, in classic play; home from there opens the hub on
// the player's slimes.
TEST_F(SlimeRecordsTest, LetsPlayShowsTheNewSlimeAndTheHubThenOpensOnThePlayersSlimes) {
    MakeSlime("Mix", "Colour12", "DecorationBee");
    TestDriver::RunFrames(130);  // the panel's particles are up
    Tap("LetsPlayButton");
    TestDriver::RunFrames(3);
    ASSERT_EQ(ActiveScene(), "ClassicMode");
    GameObject* slime = GameObject::Find("VectorGrid");
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->GetComponent<Renderer>()->material->mainTexture->name, "Color12");
    GameObject* decoration = GameObject::Find("Effect");
    ASSERT_NE(decoration, nullptr);
    ASSERT_GT(decoration->transform->childCount(), 0);
    EXPECT_EQ(decoration->transform->GetChild(0)->gameObject->name, "Bee");

    Tap("HomeButton");
    for (int i = 0; i < 1200 && ActiveScene() != "ModeSelection"; ++i) TestDriver::RunFrames(1);
    ASSERT_EQ(ActiveScene(), "ModeSelection");
    TestDriver::RunFrames(60);
    GameObject* panel = ModeSelection::instance->SlimeLevels_Modes[1].get();
    std::vector<TweenAnimation*> in = TweenAnimations::Find(panel, "MoveIn_CreateMode");
    ASSERT_FALSE(in.empty());
    EXPECT_TRUE(in.front()->isPlaying() || in.front()->isComplete());
    EXPECT_EQ(HubSlimeNames(), (std::vector<std::string>{"Color12"}));
}

TEST_F(SlimeRecordsTest, QuittingWhileDecoratingKeepsNothing) {
    ChooseKind("Classic");
    PourIngredients();
    Tap("Colour7");
    ASSERT_GT(Pour([] { return !SDM::MySlimeModeColoring; }), 0);
    Tap("DecorationBee");
    Grab();
    Rub(90);
    Lift();
    Tap("CrossButton");
    Tap("QuitButton");
    TestDriver::RunFrames(5);
    EXPECT_EQ(ActiveScene(), "ModeSelection");
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::MakeLevel));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::TextureID(0)));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 0);
}

// A quit in the very frame the decoration bar fills, before or after the tool's drag in it.
TEST_F(SlimeRecordsTest, AQuitInTheFrameTheDecorationCompletesKeepsNothing) {
    for (bool quitFirst : {true, false}) {
        SCOPED_TRACE(quitFirst ? "quit first" : "quit after the drag");
        EnterMaking();
        PlayerPrefs::SetInt(PrefKeys::MakeLevel, 4);  // an earlier slime's number stays as it is
        ChooseKind("Classic");
        PourIngredients();
        Tap("Colour7");
        ASSERT_GT(Pour([] { return !SDM::MySlimeModeColoring; }), 0);
        Tap("DecorationBee");
        Grab();
        Rub(5);
        Fill().fillAmount = 0.999f;
        auto* drag = Tool()->GetComponent<GamePlayDrag>();
        if (quitFirst)
            Making().QuitButtonClicked();
        else
            drag->ActionMoveEvent.AddListener([] { SlimeMakingGamePlay::instance->QuitButtonClicked(); });
        Rub();
        Lift();
        TestDriver::RunFrames(3);
        EXPECT_EQ(ActiveScene(), "ModeSelection");
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::MakeLevel), 4);
        EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::TextureID(5)));
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 0);
    }
}

TEST_F(SlimeRecordsTest, TheToolsVibrationIsTwoBurstsOfThirtyFourPulses) {
    Vibration::ResetCount();
    Tool()->GetComponent<GamePlayDrag>()->StartVibration();
    TestDriver::RunFrames(80);  // the first burst, and into the pause
    EXPECT_EQ(Vibration::PulseCount(), 34);
    TestDriver::RunFrames(180);
    EXPECT_EQ(Vibration::PulseCount(), 68);
}

// The store file a killed game leaves: every record up to "MakeLevel" complete, none past it.
void ExpectWholeRecords(const std::filesystem::path& file, int& newest) {
    std::ifstream in(file);
    if (!in) return;  // killed before its first write
    const nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(store.is_discarded());
    auto has = [&](const std::string& key) {
        return store.dump().find("\"" + key + "\"") != std::string::npos;
    };
    newest = -1;
    if (has(PrefKeys::MakeLevel)) {
        const std::string text = store.dump();
        const size_t at = text.find("\"MakeLevel\"");
        newest = std::stoi(text.substr(text.find_first_of("-0123456789", at + 11)));
    }
    for (int n = 0; n <= newest; ++n) {
        EXPECT_TRUE(has(PrefKeys::TextureID(n))) << n;
        EXPECT_TRUE(has(PrefKeys::DecorationID(n))) << n;
        EXPECT_TRUE(has(PrefKeys::DecorationPrefabName(n))) << n;
    }
    for (int n = newest + 1; n <= newest + 2; ++n) EXPECT_FALSE(has(PrefKeys::TextureID(n))) << n;
}

// A child process makes a slime on its own store and is killed a given number of frames into the
// decoration's last rubs, one round for each frame around the completion and the end panel's
// start; the store never holds half a record or a number past the last whole one.
TEST_F(SlimeRecordsTest, AKilledGameLeavesWholeRecordsOnly) {
    SKIP_IN_WASM("it kills a forked copy of the game; wasm has no processes");
    const std::filesystem::path file = dir / "killed.json";
    int newest = -1;
    for (int killAt = 0; killAt < 8; ++killAt) {
        SCOPED_TRACE("killed after frame " + std::to_string(killAt));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::Close();
            PlayerPrefs::Open(file);
            Enter("MySlimeMode");
            adsManager::instance->canvasObject->SetActive(false);  // no ad break in the way
            Tap("KindClassic");
            SDM::ClearGlueItem = false;  // straight on to the decoration's last rubs
            SDM::instance->SlimeColorClicked_ID = "Color7";
            SDM::instance->SlimeDecorationClicked_ID = SDM::instance->SlimeDecorationPrfabName = "Bee";
            Making().DecorationIconClicked();
            Fill().fillAmount = 0.99f;
            Grab();
            for (int frame = 0;; ++frame) {
                if (frame == killAt) ::raise(SIGKILL);  // after that frame's flush, as a kill would land
                Rub();
            }
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        const int before = newest;
        ExpectWholeRecords(file, newest);
        EXPECT_GE(newest, before);  // records are only ever added
    }
    EXPECT_GE(newest, 1);  // most rounds lived long enough to keep their slime
}

}  // namespace
