/*
 * Drives the splash scene, the main menu and two small start-up components by simulated taps and
 * counted frames, sixty to the second. A test stores preferences first, then enters a scene, acts,
 * runs frames, and reads which objects are shown, which scene is active or what was stored.
 * Preferences survive Restart, so a second Enter or Load after it plays a later launch by the same
 * player. Several waits stop one frame short of an event and then run one more, which pins the
 * event to its frame.
 */
#include <gtest/gtest.h>

#include "ads/AdNetworks.h"
#include "ads/OfflineAdNetwork.h"
#include "ads/adsManager.h"
#include "menus/DialogueManager.h"
#include "menus/DisableAdUi.h"
#include "menus/MainMenu.h"
#include "menus/Splash.h"
#include "menus/SplashPanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneShell.h"
#include "state/PrefKeys.h"
#include "support/GameFixture.h"

namespace {

class MainMenuTest : public GameFixture {
  protected:
    // The reference cast throws if another network is installed, so a wrong set-up fails the test
    // instead of reading a foreign counter.
    OfflineAdNetwork& Outside() { return dynamic_cast<OfflineAdNetwork&>(AdNetworks::Outside()); }
    // The instance test comes first because it may be null, and a missing ad manager counts as no
    // break.
    bool BreakShowing() { return adsManager::instance && adsManager::instance->canvasObject->activeSelf(); }
    // Call this before entering the menu, or the consent panel hides the play button.
    void AgreeToPolicy() { PlayerPrefs::SetInt(PrefKeys::PolicyAgreed, 1); }
};

TEST_F(MainMenuTest, StartUpShowsTheLogoThenTheBarThenTheMenu) {
    Enter("Splash");
    EXPECT_TRUE(Shown("Logo"));
    EXPECT_FALSE(Shown("SlimeLoading"));
    // 240 frames of logo and 180 of loading bar make 420, so the menu is active seven seconds
    // after the start.
    TestDriver::RunFrames(4 * 60);
    EXPECT_FALSE(Shown("Logo"));
    EXPECT_TRUE(Shown("SlimeLoading"));
    TestDriver::RunFrames(3 * 60);
    EXPECT_EQ(ActiveScene(), "MainMenu");
}

TEST_F(MainMenuTest, SplashBarFillsAtItsSpeedAndStopsAtExactlyOne) {
    for (float speed : {0.1f, 5.f}) {
        SCOPED_TRACE(speed);
        Restart();
        Load("Splash");
        Splash* splash = FindObjectOfType<Splash>();
        // Set after the load, because the component exists only then, and before the first frame,
        // so the whole fill runs at this speed.
        splash->speed = speed;
        Image* bar = splash->imageComp.get();
        TestDriver::RunFrames(7 * 60 - 1);  // the last frame before the menu loads
        ASSERT_EQ(ActiveScene(), "Splash");
        // The bar fills for about three seconds: 0.1 a second gives 0.3, while 5 a second would
        // give 15 if nothing stopped it at 1. The exact comparison catches the slightest
        // overshoot.
        if (speed < 1.f)
            EXPECT_NEAR(bar->fillAmount, 0.3f, 0.02f);
        else
            EXPECT_EQ(bar->fillAmount, 1.f);
    }
}

TEST_F(MainMenuTest, BreakOnlyOnceThePlayerWentHomeFromTheHubAlsoInANewProcess) {
    AgreeToPolicy();
    Enter("MainMenu");
    EXPECT_FALSE(BreakShowing());  // first run: no "MainMenuAd" yet
    Enter("ModeSelection");
    TestDriver::RunFrames(30);
    ASSERT_TRUE(TestDriver::TapObject("HomeButton"));
    // One frame more than the ten-second transition, so the menu has loaded and its break is up
    // but not yet over.
    TestDriver::RunFrames(10 * 60 + 1);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    EXPECT_TRUE(BreakShowing());
    TestDriver::RunFrames(3 * 60);
    EXPECT_FALSE(BreakShowing());
    // The break must come back from the stored key alone, with no visit to the hub in this run.
    Restart();
    Enter("MainMenu");
    EXPECT_TRUE(BreakShowing());
}

TEST_F(MainMenuTest, PlayLeavesThroughTheTenSecondTransition) {
    AgreeToPolicy();
    Enter("MainMenu");
    ASSERT_TRUE(TestDriver::TapObject("PlayButton"));
    MainMenu* menu = FindObjectOfType<MainMenu>();
    EXPECT_TRUE(menu->loading);
    EXPECT_TRUE(Shown("FadeImage"));
    // Earlier scenes may have destroyed banners already, so the test compares the change and not
    // the total.
    int destroysBefore = Outside().bannerDestroys;
    // The click came in the tap's release frame, frame 0 of the sequence.
    TestDriver::RunFrames(8 * 60 - 1);
    EXPECT_EQ(Outside().bannerDestroys, destroysBefore);
    TestDriver::RunFrames(1);
    EXPECT_EQ(Outside().bannerDestroys, destroysBefore + 1);  // banner gone at frame 480
    // 480 frames have passed, and 119 more make 599, the last frame in the old scene.
    TestDriver::RunFrames(2 * 60 - 1);
    EXPECT_EQ(ActiveScene(), "MainMenu");
    TestDriver::RunFrames(1);
    EXPECT_EQ(ActiveScene(), "ModeSelection");  // the hub, after 10 s
}

TEST_F(MainMenuTest, ShowsTheStoredBalanceAndOpensPopups) {
    AgreeToPolicy();
    PlayerPrefs::SetInt(PrefKeys::Coins, 250);
    Enter("MainMenu");
    EXPECT_EQ(GameObject::Find("CoinsText")->GetComponent<Text>()->text, "250");
    ASSERT_TRUE(TestDriver::TapObject("ShopButton"));
    EXPECT_TRUE(Shown("ShopPanel"));
    ASSERT_TRUE(TestDriver::TapObject("BackButton"));
    EXPECT_FALSE(Shown("ShopPanel"));
    ASSERT_TRUE(TestDriver::TapObject("SettingsButton"));
    EXPECT_TRUE(Shown("SettingPopup"));
    ASSERT_TRUE(TestDriver::TapObject("OkButton"));
    EXPECT_FALSE(Shown("SettingPopup"));
    ASSERT_TRUE(TestDriver::TapObject("RateUsButton"));
    // An assertion, since calling back() on an empty list is undefined.
    ASSERT_FALSE(Browser::opened.empty());
    EXPECT_EQ(Browser::opened.back(), "https://play.google.com/store/apps/details?id=com.gloopgames.gloop");
}

TEST_F(MainMenuTest, TheBackKeyClosesTheOpenPopupTheWayItsButtonDoes) {
    AgreeToPolicy();
    Enter("MainMenu");
    SceneKit::SceneShell* shell = SceneKit::SceneShell::Current();
    ASSERT_NE(shell, nullptr);
    for (const char* open : {"ShopButton", "SettingsButton"}) {
        SCOPED_TRACE(open);
        ASSERT_TRUE(TestDriver::TapObject(open));
        // Without an open popup the next Back would ask about leaving the game, so the pass stops
        // here.
        ASSERT_NE(shell->TopPopup(), nullptr);
        // True means the key was used up; the popup must be gone at once, with no frame run
        // between.
        EXPECT_TRUE(shell->Back());
        EXPECT_EQ(shell->TopPopup(), nullptr);
        EXPECT_FALSE(Shown("ShopPanel"));
        EXPECT_FALSE(Shown("SettingPopup"));
    }
    EXPECT_TRUE(shell->Back());  // the menu itself asks whether to leave the game
    EXPECT_TRUE(Shown("QuitGamePopup"));
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(MainMenuTest, ConsentPanelGuardsTheMenuUntilTheFirstAgreement) {
    // No agreement is stored yet, which is what brings the panel up.
    Enter("MainMenu");
    EXPECT_TRUE(Shown("PrivacyPolicy"));
    EXPECT_FALSE(Shown("PlayButton"));
    ASSERT_TRUE(TestDriver::TapObject("ContinueButton"));
    EXPECT_FALSE(Shown("PrivacyPolicy"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::PolicyAgreed), 1);
    // The tap must also reach the ad network as consent, not just close the panel.
    EXPECT_EQ(AdNetworks::Second().MetaData("gdpr", "consent"), "true");

    Restart();
    Load("MainMenu");
    TestDriver::RunFrames(1);  // agreed earlier: gone in the first frame
    EXPECT_FALSE(Shown("PrivacyPolicy"));
    EXPECT_TRUE(Shown("PlayButton"));
}

// The small start-up components on a scene of their own.
class StartupPiecesTest : public GameFixture {};

TEST_F(StartupPiecesTest, TypewriterTypesOneCharacterEveryTwoFramesAfterASecond) {
    // The sentence is in place before the component starts, because typing begins by itself once
    // the scene runs.
    SceneManager::Register("Typing", [] {
        GameObject* o = GameObject::Create("Typer");
        auto* text = o->AddComponent<Text>();
        auto* d = o->AddComponent<DialogueManager>();
        d->dialogueText = text;
        d->sentence = "Hey";
    });
    Load("Typing");
    Text* text = GameObject::Find("Typer")->GetComponent<Text>();
    // Frame 60 is still empty, H comes at 61, e at 63 and y at 65; the ten frames after He leave
    // time to spare.
    TestDriver::RunFrames(60);
    EXPECT_EQ(text->text, "");
    TestDriver::RunFrames(1);
    EXPECT_EQ(text->text, "H");  // the first character lands as the one-second wait ends
    TestDriver::RunFrames(2);
    EXPECT_EQ(text->text, "He");
    TestDriver::RunFrames(10);
    EXPECT_EQ(text->text, "Hey");
    auto* d = GameObject::Find("Typer")->GetComponent<DialogueManager>();
    // An empty sentence has no first character to type, yet it must still wipe the old Hey.
    d->sentence = "";
    d->DisplaySentence();
    TestDriver::RunFrames(10);
    EXPECT_EQ(text->text, "");
}

TEST_F(StartupPiecesTest, SelfHidingOverlayAndPlainSplash) {
    SceneManager::Register("Overlay", [] {
        GameObject::Create("Overlay")->AddComponent<DisableAdUi>();
        GameObject::Create("Splash")->AddComponent<SplashPanel>();
    });
    Load("Overlay");
    // The overlay hides on frame 58, just under a second.
    TestDriver::RunFrames(57);
    EXPECT_TRUE(Shown("Overlay"));
    TestDriver::RunFrames(1);
    EXPECT_FALSE(Shown("Overlay"));
    // The overlay is inactive now, so the lookup has to include inactive objects.
    GameObject::FindIncludingInactive("Overlay")->SetActive(true);  // shown again: hides again
    TestDriver::RunFrames(58);
    EXPECT_FALSE(Shown("Overlay"));
    // 57 + 1 + 58 frames are already used, 116 in all, so this runs up to frame 180 and the next
    // one changes the scene.
    TestDriver::RunFrames(3 * 60 - 116);
    EXPECT_EQ(ActiveScene(), "Overlay");
    TestDriver::RunFrames(1);
    EXPECT_EQ(ActiveScene(), "MainMenu");  // build position 1
}

}  // namespace
