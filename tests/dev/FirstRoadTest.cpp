// The first road a player takes, played by the autopilot itself: start-up, main menu, hub, a
// classic slime squished until it pays, home, the hub again and a passed quest level replayed.
// At each of its pictures the test checks the scene and what the player can see.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dev/Autopilot.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "slime/VectorGrid.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"
#include "support/WasmSkip.h"

namespace {

class FirstRoadTest : public GameFixture {
  protected:
    std::string TextOf(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no " + name + ">";
    }
    std::string SlimeTexture() {
        GameObject* o = GameObject::Find("VectorGrid");
        auto t = o ? o->GetComponent<VectorGrid>()->SlimeMaterial()->mainTexture : nullptr;
        return t ? t->name : "";
    }
    // Plays the autopilot's roads to their end, calling the check of each picture as it is taken;
    // returns the labels of the pictures in order.
    std::vector<std::string> Drive(const std::map<std::string, std::function<void()>>& checks) {
        std::vector<std::string> labels;
        Autopilot* pilot = Autopilot::Begin(dir / "road");
        pilot->onShot = [&](const std::string& label) {
            labels.push_back(label);
            if (auto c = checks.find(label); c != checks.end()) c->second();
        };
        for (int frame = 0; frame < 900 * 60 && !Autopilot::Finished(); ++frame) TestDriver::RunFrames(1);
        return labels;
    }
};

TEST_F(FirstRoadTest, StartUpMenuHubClassicHomeAndAQuestReplay) {
    SKIP_IN_WASM("it plays the road in the game program, a child process; wasm has no processes");
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, 3);  // two quest levels already played
    PlayerPrefs::SetInt(PrefKeys::Launched, 1);
    Enter("Splash");
    auto labels = Drive({
        {"startup-logo", [&] { EXPECT_TRUE(Shown("Logo")); }},
        {"main-menu-consent",
         [&] {
             EXPECT_EQ(ActiveScene(), "MainMenu");
             EXPECT_TRUE(Shown("PrivacyPolicy"));
         }},
        {"main-menu",
         [&] {
             EXPECT_TRUE(Shown("PlayButton"));
             EXPECT_EQ(TextOf("CoinsText"), "0");
         }},
        {"loading", [&] { EXPECT_TRUE(Shown("FadeImage")); }},
        {"hub",
         [&] {
             EXPECT_EQ(ActiveScene(), "ModeSelection");
             EXPECT_TRUE(Shown("FunClassicCard"));
         }},
        {"classic",
         [&] {
             EXPECT_EQ(ActiveScene(), "ClassicMode");
             EXPECT_EQ(SlimeTexture(), "Classic3");
             EXPECT_TRUE(Shown("ProgressBarClassic"));
         }},
        {"classic-paid", [&] { EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 100); }},
        {"hub-again", [&] { EXPECT_EQ(ActiveScene(), "ModeSelection"); }},
        {"quest-replay",
         [&] {
             EXPECT_EQ(ActiveScene(), "ClassicMode");
             EXPECT_EQ(SlimeTexture().rfind("Quest", 0), 0u) << SlimeTexture();
             EXPECT_TRUE(Shown("Effect"));  // the level's strawberries ride on it
         }},
    });
    ASSERT_TRUE(Autopilot::Finished());
    std::string why;
    for (const std::string& line : logged) why += line + "\n";
    EXPECT_EQ(Autopilot::ExitCode(), 0) << why;
    // Other modes' roads may come between and after; the first road's pictures keep their order.
    const std::vector<std::string> road = {
        "startup-logo", "startup-loading", "main-menu-consent",  "main-menu",      "loading",
        "hub",          "hub-ad-break",    "hub-classic-levels", "classic",        "classic-squish",
        "classic-paid", "classic-leaving", "hub-again",          "hub-quest-page", "hub-quest-levels",
        "quest-replay"};
    std::vector<std::string> firstRoad;
    std::copy_if(labels.begin(), labels.end(), std::back_inserter(firstRoad),
                 [&](const std::string& l) { return std::find(road.begin(), road.end(), l) != road.end(); });
    EXPECT_EQ(firstRoad, road);
    for (size_t i = 0; i < labels.size(); ++i) {
        char file[80];
        std::snprintf(file, sizeof file, "%02zu-%s.png", i + 1, labels[i].c_str());
        EXPECT_TRUE(std::filesystem::exists(dir / "road" / file)) << file;
    }
}

}  // namespace
