/*
 * Plays the game's own ad cards over the ModeSelection scene. The tests start a break or press a
 * reward panel, step frames at 60 to the second, then tap or press back and look at which card is
 * open. A probe button lying under the card counts the taps that reach the scene, which shows
 * whether the card blocks input while open and gives it back once closed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdCalls.h"
#include "ads/AdNetworks.h"
#include "ads/HouseAdCard.h"
#include "ads/HouseAdNetwork.h"
#include "ads/adsManager.h"
#include "ads/testReward.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TestDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenekit/SceneKit.h"
#include "support/GameFixture.h"

namespace {

// The desktop's arrangement: nothing from the outside network, our own cards as the second one.
class HouseAdsTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // A fixed size makes the run independent of the machine. It has to reach
        // AdCalls::kMinMemoryMB, or no network would start.
        AdCalls::deviceMemoryMB = [] { return 4096; };
        auto net = std::make_unique<HouseAdNetwork>();
        // The plain pointer is taken before the move, because AdNetworks owns the network from
        // then on.
        house = net.get();
        AdNetworks::SetSecond(std::move(net));
        Enter("ModeSelection");
        TestDriver::RunFrames(5);  // the networks start and the house cards load
        // A big button across the middle of the scene, under wherever a card would be.
        probe = SceneKit::LabelButton(SceneKit::SceneShell::Current()->canvas(), "Probe", "Probe", {0, 0},
                                      {700, 1200}, "PillMint", [this] { ++probeTaps; })
                    ->gameObject;
        TestDriver::RunFrames(1);
    }
    // Runs the whole break plus two frames, so the card has only just opened when this returns.
    void WaitForBreakEnd() {
        adsManager::instance->showAds();
        TestDriver::RunFrames(static_cast<int>(adsManager::kBreakSeconds * 60) + 2);
    }
    // The point has to lie on the probe and away from the card's own buttons, or the count would
    // prove nothing.
    void TapProbe() {
        TestDriver::Tap({Screen::width * 0.5f, Screen::height * 0.6f});
        TestDriver::RunFrames(2);
    }

    // A card has to be open, since Open() is used without a null check; callers assert that first.
    // A card with no Heading object gives an empty string.
    static std::string CardHeading() {
        Transform* heading = HouseAdCard::Open()->transform->FindDeep("Heading");
        return heading ? heading->gameObject->GetComponent<Text>()->text : "";
    }

    HouseAdNetwork* house = nullptr;
    GameObject* probe = nullptr;
    int probeTaps = 0;
};

TEST_F(HouseAdsTest, ABreakEndsWithAPromotionCardThatClosesAfterTwoSecondsAndLetsTapsThrough) {
    WaitForBreakEnd();
    ASSERT_NE(HouseAdCard::Open(), nullptr);
    EXPECT_TRUE(Shown("HouseAdPanel"));
    TapProbe();
    EXPECT_EQ(probeTaps, 0);  // the card's veil takes every tap
    EXPECT_FALSE(GameObject::Find("HouseAdClose"));
    // TapProbe has already used up two frames, so a full delay from here ends after the close
    // button appears.
    TestDriver::RunFrames(static_cast<int>(HouseAdCard::kCloseDelaySeconds * 60));
    ASSERT_TRUE(TestDriver::TapObject("HouseAdClose"));
    TestDriver::RunFrames(2);
    EXPECT_EQ(HouseAdCard::Open(), nullptr);
    EXPECT_FALSE(Shown("HouseAdPanel"));
    // The same tap that counted 0 under the card must now count 1.
    TapProbe();
    EXPECT_EQ(probeTaps, 1);
}

TEST_F(HouseAdsTest, ThePromotionCardsCloseButtonGrowsInWhenItShows) {
    WaitForBreakEnd();
    // Only a couple of frames past the delay, so the button is caught while still small.
    TestDriver::RunFrames(static_cast<int>(HouseAdCard::kCloseDelaySeconds * 60) + 2);
    GameObject* close = GameObject::Find("HouseAdClose");
    ASSERT_TRUE(close);
    EXPECT_LT(close->transform->localScale.x, 0.9f) << "just shown: still growing";
    // Half a second is enough for the growth to end, at a scale of exactly 1.
    TestDriver::RunFrames(30);
    EXPECT_FLOAT_EQ(close->transform->localScale.x, 1.f);
}

TEST_F(HouseAdsTest, TheBackKeyClosesTheCardOnceItsCloseButtonShowsAndNeverLeavesTheScene) {
    WaitForBreakEnd();
    ASSERT_NE(HouseAdCard::Open(), nullptr);
    // Pressed during the delay: the card must neither close nor pass the key on to the scene.
    InputSystem::PressBack();
    TestDriver::RunFrames(2);
    EXPECT_NE(HouseAdCard::Open(), nullptr);  // no close button yet: the card stays
    TestDriver::RunFrames(static_cast<int>(HouseAdCard::kCloseDelaySeconds * 60));
    InputSystem::PressBack();
    TestDriver::RunFrames(2);
    EXPECT_EQ(HouseAdCard::Open(), nullptr);
    // Three seconds give a scene change set off by either key press time to happen before the
    // scene is checked.
    TestDriver::RunFrames(3 * 60);
    EXPECT_EQ(ActiveScene(), "ModeSelection");  // the hub's own back action never ran
}

TEST_F(HouseAdsTest, EachBreakPromotesAnotherModeAndTheCardOutlivesASceneLoad) {
    WaitForBreakEnd();
    ASSERT_NE(HouseAdCard::Open(), nullptr);
    EXPECT_EQ(CardHeading(), HouseAdCard::PromotionNumber(0).heading);
    Load("MainMenu");
    // 130 frames are a little over two seconds, so the close delay has passed by then.
    TestDriver::RunFrames(130);
    ASSERT_NE(HouseAdCard::Open(), nullptr);  // still up over the new scene, and closable
    HouseAdCard::Open()->Close();
    TestDriver::RunFrames(2);
    // The scene load must not count as another showing, so the next break takes promotion number
    // 1.
    EXPECT_EQ(house->cardsShown, 1);
    Enter("ModeSelection");
    TestDriver::RunFrames(5);
    WaitForBreakEnd();
    ASSERT_NE(HouseAdCard::Open(), nullptr);
    EXPECT_EQ(house->cardsShown, 2);
    EXPECT_EQ(CardHeading(), HouseAdCard::PromotionNumber(1).heading);
}

TEST_F(HouseAdsTest, TheRewardedCardGrantsCashX2OnlyWhenWatchedToTheEnd) {
    GameObject* o = GameObject::Create("RewardPanel");
    auto* panel = o->AddComponent<testReward>();
    panel->cashs = GameObject::Create("Cash", o->transform)->AddComponent<Text>();
    TestDriver::RunFrames(1);

    panel->Reward();
    // Checked without running a frame, so the card has to open inside Reward().
    ASSERT_NE(HouseAdCard::Open(), nullptr);
    // One second in, which has to be short of kRewardSeconds for the close to count as a skip.
    TestDriver::RunFrames(60);
    ASSERT_TRUE(TestDriver::TapObject("HouseAdClose"));  // closable at once, but skipping earns nothing
    TestDriver::RunFrames(3);
    EXPECT_EQ(HouseAdCard::Open(), nullptr);
    EXPECT_EQ(panel->cashs->text, "");

    panel->Reward();  // the placement loaded again after the skip
    ASSERT_NE(HouseAdCard::Open(), nullptr);
    EXPECT_FALSE(GameObject::Find("HouseAdCollect"));
    // The collect button is absent at first and appears only when the full time has passed.
    TestDriver::RunFrames(static_cast<int>(HouseAdCard::kRewardSeconds * 60) + 2);
    EXPECT_EQ(panel->cashs->text, "");  // granted when the card is done with
    ASSERT_TRUE(TestDriver::TapObject("HouseAdCollect"));
    TestDriver::RunFrames(3);
    EXPECT_EQ(panel->cashs->text, "cash x2");
    EXPECT_EQ(HouseAdCard::Open(), nullptr);
    TapProbe();
    EXPECT_EQ(probeTaps, 1);
}

}  // namespace
