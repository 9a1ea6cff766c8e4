/*
 * Drives the ad services against two scripted networks, outside and second, and checks what each
 * was asked, how often and at which frame. A test sets a script per network (whether it fills, how
 * a rewarded view ends, what throws), starts the services, runs frames so that answers come
 * through, and then compares request counts, granted tokens and log lines. The services are
 * reached through static instances and one static listener list, so they have to be started before
 * a test touches an instance.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ads/testReward.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "support/AdsFixture.h"

namespace {

using Script = ScriptedAdNetwork::Script;

// Which network's interstitial ends the break, by which networks filled.
struct BreakCase {
    const char* name;
    bool outsideFills;
    bool secondFills;
    // Shows each network should be asked for in one break; at most one of the two is 1.
    int outsideShows;
    int secondShows;
};

class BreakEndTest : public AdsFixture, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakEndTest, TheOutsideNetworkComesFirstAndTheSecondIsTheFallback) {
    const BreakCase& c = GetParam();
    // Only fills is named in each script, so the other settings keep their defaults.
    StartAdsAndLoadEverything({.fills = c.outsideFills}, {.fills = c.secondFills});
    PlayBreak();
    EXPECT_EQ(outside->CountAsked("show interstitial"), c.outsideShows);
    EXPECT_EQ(second->CountAsked("show interstitial"), c.secondShows);
    EXPECT_EQ(Engine::FaultCount(), 0);
}

// With both filled the outside network gets 1 show and the second 0; the second gets its 1 only
// when the outside one has nothing. The lambda turns the name field into the test's name, so names
// have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fills, BreakEndTest,
                         ::testing::Values(BreakCase{"neither", false, false, 0, 0},
                                           BreakCase{"both", true, true, 1, 0},
                                           BreakCase{"outsideOnly", true, false, 1, 0},
                                           BreakCase{"secondOnly", false, true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, TheBreakReloadsTheOutsideInterstitialAndANewOneFollowsAClose) {
    StartAdsAndLoadEverything();
    // Start-up has already asked for loads, so later counts are compared with this base and not
    // with fixed totals.
    int loads = outside->CountAsked("load interstitial");
    PlayBreak();
    EXPECT_EQ(outside->CountAsked("load interstitial"), loads + 1);  // as the break started
    EXPECT_TRUE(AdmobAds::instance->interstitial.empty());           // closed, so destroyed
    // The interstitial requested during the first break has filled, so this break has one to show
    // and asks for a replacement of its own.
    PlayBreak();
    EXPECT_EQ(outside->CountAsked("load interstitial"), loads + 2);
    EXPECT_EQ(outside->CountAsked("show interstitial"), 2);  // the new one filled and was shown
}

TEST_F(AdsFixture, BelowTheMemoryGateNothingStartsAndARewardIsGrantedAtOnce) {
    // One below the minimum tries the gate right at its edge. It has to be set before the services
    // start.
    memoryMB = AdCalls::kMinMemoryMB - 1;
    StartAdsAndLoadEverything();
    EXPECT_TRUE(outside->Asked().empty());
    EXPECT_TRUE(second->Asked().empty());
    EXPECT_FALSE(AdCalls::instance->sdkvalid);

    std::vector<std::string> granted;
    AdCalls::OnRewardCompleted.Add([&](const std::string& t) { granted.push_back(t); });
    // No network was asked for anything and no frame runs before the check, so the token has to
    // reach the listener inside this call.
    AdCalls::instance->RewardVideo("x4");
    EXPECT_EQ(granted, std::vector<std::string>{"x4"});
    PlayBreak();
    EXPECT_TRUE(outside->Asked().empty());
}

TEST_F(AdsFixture, StartUpRequestsTheBannerThenTheInterstitialAt3sAndTheRewardedAt6s) {
    StartAds();
    Deliver();  // the services start and the outside network is asked to initialise
    ASSERT_EQ(outside->CountAsked("init"), 1);
    EXPECT_EQ(outside->CountAsked("banner"), 0);
    Deliver();  // its answer reaches the game
    EXPECT_EQ(outside->CountAsked("banner 1 "), 1);
    EXPECT_EQ(outside->CountAsked("banner 2 "), 0);  // one banner unless TwoBanners
    // -1 means not seen yet; the loop stores a frame number only the first time a request turns
    // up.
    int interstitialFrame = -1, rewardedFrame = -1;
    // 400 frames leave some room after the last request expected, near frame 360.
    for (int f = 1; f <= 400; ++f) {
        Deliver();
        if (interstitialFrame < 0 && outside->CountAsked("load interstitial")) interstitialFrame = f;
        if (rewardedFrame < 0 && outside->CountAsked("load rewarded")) rewardedFrame = f;
    }
    // At 60 frames a second 3 s is frame 180 and 6 s is frame 360, counted from the frame of the
    // banner request; one frame either way is accepted.
    EXPECT_NEAR(interstitialFrame, 180, 1);
    EXPECT_NEAR(rewardedFrame, 360, 1);
    // Entry 0 is the init and entry 1 the banner, so entry 2 is the next request made.
    EXPECT_EQ(outside->Asked().at(2), std::string("load interstitial ") + AdmobAds::kTestInterstitialUnitId);
}

TEST_F(AdsFixture, WithoutTestAdsTheSceneUnitsAreUsedAndTwoBannersAreAsked) {
    StartAds();
    // Changed before the first frame runs. The banners are asked for only after the init answer
    // arrives, so these values are in place by then.
    AdmobAds::instance->TestAds = false;
    AdmobAds::instance->TwoBanners = true;
    AdmobAds::instance->Admob_Banner_Android1 = "unit-b1";
    AdmobAds::instance->Admob_Banner_Android2 = "unit-b2";
    AdmobAds::instance->Admob_Rewarded_Android = "unit-r";
    // Long enough to pass the rewarded request at 6 s, the last one checked here.
    DeliverFrames(400);
    EXPECT_EQ(outside->CountAsked("banner 1 unit-b1"), 1);
    EXPECT_EQ(outside->CountAsked("banner 2 unit-b2"), 1);
    EXPECT_EQ(outside->CountAsked("load rewarded unit-r"), 1);
}

// A rewarded video on one network, ending one way; the reward counts as granted when "x2" reached
// the listener and its text.
struct RewardCase {
    const char* name;
    bool onOutside;  // else only the second network fills
    AdCompletion end;
    bool granted;
};

class RewardTest : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {
  protected:
    // Null until BuildPanel runs; the scene object owns the component, not the fixture.
    testReward* panel = nullptr;
    // Gives the panel a text of its own, because the tests read the granted token back from cashs.
    void BuildPanel() {
        GameObject* o = GameObject::Create("RewardPanel");
        panel = o->AddComponent<testReward>();
        panel->cashs = GameObject::Create("Cash", o->transform)->AddComponent<Text>();
    }
};

TEST_P(RewardTest, OnlyACompletedViewGrantsItsTokenOnce) {
    const RewardCase& c = GetParam();
    // The second network's fills stays at its default, which has to mean a fill: the cases with
    // onOutside false expect it to show the video.
    StartAdsAndLoadEverything({.fills = c.onOutside, .rewardedEnd = c.end}, {.rewardedEnd = c.end});
    BuildPanel();
    int grants = 0;
    AdCalls::OnRewardCompleted.Add([&](const std::string&) { ++grants; });
    panel->Reward();
    // The end of the view is reported through later frames, so nothing is checked until a few have
    // run.
    DeliverFrames(3);
    EXPECT_EQ(grants, c.granted ? 1 : 0);
    EXPECT_EQ(panel->cashs->text, c.granted ? "cash x2" : "");
    EXPECT_EQ(outside->CountAsked("show rewarded"), c.onOutside ? 1 : 0);
    EXPECT_EQ(second->CountAsked("show rewarded"), c.onOutside ? 0 : 1);
    // A late or repeated report of the same view grants nothing more.
    AdCalls::instance->RewardUser();
    EXPECT_EQ(grants, c.granted ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, RewardTest,
    ::testing::Values(RewardCase{"outsideCompleted", true, AdCompletion::Completed, true},
                      RewardCase{"outsideSkipped", true, AdCompletion::Skipped, false},
                      RewardCase{"outsideFailed", true, AdCompletion::Failed, false},
                      RewardCase{"secondCompleted", false, AdCompletion::Completed, true},
                      RewardCase{"secondSkipped", false, AdCompletion::Skipped, false},
                      RewardCase{"secondFailed", false, AdCompletion::Failed, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsFixture, AfterARewardedVideoBothNetworksLoadAgain) {
    // The outside network has nothing to show, so the second one plays the video.
    StartAdsAndLoadEverything({.fills = false});
    int outsideLoads = outside->CountAsked("load rewarded");
    int secondLoads = second->CountAsked("load rewarded");
    AdCalls::instance->RewardVideo("x2");
    DeliverFrames(3);
    EXPECT_EQ(outside->CountAsked("load rewarded"), outsideLoads + 1);  // asked as the second one shows
    EXPECT_EQ(second->CountAsked("load rewarded"), secondLoads + 1);    // after its completed view
    EXPECT_TRUE(NebuAds::instance->neburewardedloaded);
}

TEST_F(AdsFixture, NetworkAnswersComeFromOtherThreadsAndRunOnTheMainThreadAtTheNextFrame) {
    StartAdsAndLoadEverything();
    // One entry per call, so comparing with {true} checks both the thread and that the listener
    // ran exactly once.
    std::vector<bool> onMainThread;
    AdCalls::OnRewardCompleted.Add(
        [&](const std::string&) { onMainThread.push_back(MainThreadQueue::OnMainThread()); });
    AdCalls::instance->RewardVideo("x2");
    // Lets the network finish sending without running a frame; the list can then be empty only
    // because the answer is still queued.
    outside->Settle();
    EXPECT_TRUE(onMainThread.empty());  // sent, but waiting for the frame
    Engine::Frame();
    EXPECT_EQ(onMainThread, std::vector<bool>{true});
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(outside->AnswerThreads().empty());
    for (auto id : outside->AnswerThreads()) EXPECT_NE(id, MainThreadQueue::MainThreadId());
}

TEST_F(AdsFixture, ANetworkThatThrowsIsLoggedAndPlayGoesOn) {
    // Loads still work here, so both shows are reached and throw. The second network fills
    // nothing, so it cannot step in.
    StartAdsAndLoadEverything({.throwOnShow = true}, {.fills = false});
    PlayBreak();
    EXPECT_EQ(LoggedCount("ads: interstitial show failed: scripted show failure"), 1);
    AdCalls::instance->RewardVideo("x2");
    EXPECT_EQ(LoggedCount("ads: rewarded show failed: scripted show failure"), 1);
    // Switched on only now, because the shows above needed their loads to succeed.
    outside->script.throwOnLoad = true;
    PlayBreak();  // the break's reload throws too
    EXPECT_EQ(LoggedCount("ads: interstitial load failed"), 1);
    // The break still came and went, and frames keep running.
    EXPECT_FALSE(adsManager::instance->canvasObject->activeSelf());
    Engine::RunFrames(10);
    EXPECT_EQ(Engine::FaultCount(), 0);
}

TEST_F(AdsFixture, AListenerThatThrowsDoesNotStopTheGame) {
    StartAdsAndLoadEverything();
    // The text after the log prefix is the exception's own message.
    AdCalls::OnRewardCompleted.Add([](const std::string&) { throw std::runtime_error("listener broke"); });
    AdCalls::instance->RewardVideo("x2");
    DeliverFrames(2);
    EXPECT_EQ(LoggedCount("ads: reward listener failed: listener broke"), 1);
}

TEST_F(AdsFixture, LaterCopiesOfTheServicesRemoveThemselves) {
    StartAds();
    AdCalls* first = AdCalls::instance.get();
    // Builds a second set of services. Each network must still count a single init, so the copy
    // has to go before it starts them again.
    AdServicesPrefab();
    DeliverFrames(2);
    EXPECT_EQ(AdCalls::instance.get(), first);
    EXPECT_EQ(outside->CountAsked("init"), 1);
    EXPECT_EQ(second->CountAsked("init"), 1);
}

}  // namespace
