// The first road a player takes, played with scripted taps the way the autopilot plays it:
// start-up, main menu, hub, a classic slime squished until it pays, home, the hub again and a
// passed quest level replayed. Each step checks the scene and what the player can see.

#include <gtest/gtest.h>

#include "ads/adsManager.h"
#include "platform/render/Material.h"
#include "platform/ui/Text.h"
#include "slime/VectorGrid.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class FirstRoadTest : public GameFixture {
  protected:
    // Taps an object once any ad break overlay is gone, as a player would.
    void TapWhenFree(const std::string& name) {
        for (int i = 0; i < 400 && adsManager::instance && adsManager::instance->canvasObject->activeSelf();
             ++i)
            TestDriver::RunFrames(1);
        ASSERT_TRUE(TestDriver::TapObject(name)) << name;
    }
    std::string TextOf(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no " + name + ">";
    }
    std::string SlimeTexture() {
        auto t = GameObject::Find("VectorGrid")->GetComponent<VectorGrid>()->SlimeMaterial()->mainTexture;
        return t ? t->name : "";
    }
    // The ten seconds of the loading screen, then the first frame of the new scene.
    void LeaveThroughTransition() { TestDriver::RunFrames(10 * 60 + 1); }
    void Squish(int frames) {
        InputScript& s = Script();
        s.Press(0, {375, 650});
        s.MoveAlong(0, {{375, 650}, {470, 720}, {300, 760}, {375, 650}}, frames);
        s.Release(0);
        TestDriver::RunScript();
    }
};

TEST_F(FirstRoadTest, StartUpMenuHubClassicHomeAndAQuestReplay) {
    PlayerPrefs::SetInt(PrefKeys::SaveLevel, 3);  // two quest levels already played
    PlayerPrefs::SetInt(PrefKeys::Launched, 1);
    Enter("Splash");
    EXPECT_TRUE(Shown("Logo"));
    TestDriver::RunFrames(7 * 60);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    EXPECT_TRUE(Shown("PrivacyPolicy"));

    TapWhenFree("ContinueButton");
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_EQ(TextOf("CoinsText"), "0");
    TapWhenFree("PlayButton");
    EXPECT_TRUE(Shown("FadeImage"));
    LeaveThroughTransition();
    ASSERT_EQ(ActiveScene(), "ModeSelection");
    TestDriver::RunFrames(30);  // the pages fill a frame after the hub starts
    EXPECT_TRUE(Shown("FunClassicCard"));

    TapWhenFree("FunClassicCard");
    TapWhenFree("ClassicLevel3");
    LeaveThroughTransition();

    ASSERT_EQ(ActiveScene(), "ClassicMode");
    EXPECT_EQ(SlimeTexture(), "Classic3");
    EXPECT_TRUE(Shown("ProgressBarClassic"));

    Squish(5 * 60);
    TestDriver::RunFrames(5 * 60);  // the reward coins land
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 100);
    EXPECT_EQ(TextOf("CoinsText"), "100");

    TapWhenFree("HomeButton");
    LeaveThroughTransition();
    ASSERT_EQ(ActiveScene(), "ModeSelection");
    TestDriver::RunFrames(30);
    TapWhenFree("TabQuest");
    TestDriver::RunFrames(90);
    TapWhenFree("QuestCard");
    TapWhenFree("QuestLevel1");
    LeaveThroughTransition();
    ASSERT_EQ(ActiveScene(), "ClassicMode");
    EXPECT_EQ(SlimeTexture().rfind("Quest", 0), 0u) << SlimeTexture();
    EXPECT_TRUE(Shown("Effect"));  // the level's strawberries ride on it
}

}  // namespace
