/*
 * Checks the timed ad break and the big banner against an offline network that counts its calls.
 * The fixture installs that network, registers a scene that builds the break service, and loads
 * it, so a test starts with `ads` and `network` ready. Tests then advance the engine frame by
 * frame and read the overlay's two objects or the network's counters. Timing expectations rest on
 * a break of three seconds being 180 frames, that is 60 frames a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdBreakPrefab.h"
#include "ads/AdNetworks.h"
#include "ads/AdmobBigBanner.h"
#include "ads/BigBannerCalling.h"
#include "ads/OfflineAdNetwork.h"
#include "ads/adsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

// A scene with the persistent break service and its two objects, as the start-up scene has it.
class AdBreakTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto net = std::make_unique<OfflineAdNetwork>();
        // The raw pointer is taken before ownership moves to AdNetworks, since `net` is null after
        // the move. The tests only borrow it to read the counters.
        network = net.get();
        AdNetworks::SetOutside(std::move(net));
        // The builder runs when the scene is loaded, not here, so `ads` is set only by the Load at
        // the end of SetUp.
        SceneManager::Register("Start", [this] { ads = BuildBreakService("adsManager"); });
        SceneManager::Register("Next", [] {});
        Load("Start");
    }
    void TearDown() override {
        // The engine goes down while the network is still installed, so components stopped by it
        // can still reach one.
        EngineFixture::TearDown();
        AdNetworks::SetOutside(nullptr);
    }
    // Both overlay objects are children of the service's root, so they last as long as it does.
    // They start switched off, as between breaks.
    static adsManager* BuildBreakService(const std::string& name) {
        GameObject* root = GameObject::Create(name);
        auto* m = root->AddComponent<adsManager>();
        m->canvasObject = GameObject::Create("AdCanvas", root->transform);
        m->adsObject = GameObject::Create("AdsObject", root->transform);
        m->canvasObject->SetActive(false);
        m->adsObject->SetActive(false);
        return m;
    }
    bool OverlayShown() const { return ads->canvasObject->activeSelf() && ads->adsObject->activeSelf(); }
    // Frames after which the overlay is still up, running until it goes (or `limit` frames).
    int FramesShown(int limit = 400) {
        // Counts after each frame, adding 1 while both objects are on, so the frame that takes the
        // overlay down adds 0. An overlay that never goes returns the limit and fails the
        // comparison instead of looping forever.
        int shown = 0;
        for (int i = 0; i < limit && OverlayShown(); ++i) {
            Engine::Frame();
            shown += OverlayShown();
        }
        return shown;
    }

    OfflineAdNetwork* network = nullptr;
    adsManager* ads = nullptr;
};

TEST_F(AdBreakTest, ABreakShowsItsOverlayFor180FramesThenHidesIt) {
    Engine::RunFrames(5);
    ASSERT_EQ(adsManager::instance.get(), ads);
    ads->showAds();
    EXPECT_TRUE(OverlayShown());
    // Asked for between frames: up through the next 180 frames, down at the end of the 180th.
    EXPECT_EQ(FramesShown(), 180);
    EXPECT_FALSE(ads->canvasObject->activeSelf());
    EXPECT_FALSE(ads->adsObject->activeSelf());
    // The offline network never fills, so nothing else is shown.
    EXPECT_EQ(network->interstitialShows, 0);
}

TEST_F(AdBreakTest, ABreakAskedForInsideAFrameLastsThreeSecondsOfGameTime) {
    // Calls showAds() from a component's Update, so the break begins part-way through a frame and
    // not between two frames as in the test above.
    struct Asker : Component {
        void Update() override {
            if (Time::frameCount == 2) adsManager::instance->showAds();
        }
    };
    GameObject::Create("Asker")->AddComponent<Asker>();
    int firstShown = -1, lastShown = -1;
    for (int f = 0; f < 300; ++f) {
        Engine::Frame();
        if (OverlayShown()) {
            if (firstShown < 0) firstShown = f;
            lastShown = f;
        }
    }
    EXPECT_EQ(firstShown, 2);
    // Both ends are included: first seen after frame 2 and last after frame 181 gives 181 - 2 + 1
    // = 180.
    EXPECT_EQ(lastShown - firstShown + 1, 180);
}

// The second call comes 60 frames into the first break, leaving 180 - 60 = 120 frames of overlay.
// The second timer would run out 60 frames after that, which the closing run of 60 frames covers.
TEST_F(AdBreakTest, ASecondBreakDuringOneEndsWithTheFirstTimer) {
    Engine::RunFrames(5);
    ads->showAds();
    Engine::RunFrames(60);
    ads->showAds();
    EXPECT_EQ(FramesShown(), 120);  // the first timer's end switches both objects off
    Engine::RunFrames(60);
    EXPECT_FALSE(OverlayShown());  // the second timer's end only switches them off again
}

TEST_F(AdBreakTest, TheFirstServiceSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    SceneManager::Register("WithCopy", [] { BuildBreakService("adsManagerCopy"); });
    Load("WithCopy");
    Engine::RunFrames(1);
    EXPECT_EQ(adsManager::instance.get(), ads);
    EXPECT_EQ(GameObject::Find("adsManagerCopy"), nullptr);
    // A second load, this time to a scene with no service at all, shows that the first one
    // persists by itself, and the full break afterwards shows that its overlay objects came along.
    Load("Next");
    Engine::RunFrames(1);
    ASSERT_TRUE(adsManager::instance);
    ads->showAds();
    EXPECT_EQ(FramesShown(), 180);
}

TEST_F(AdBreakTest, ABreakWithoutItsOverlayObjectsFailsQuietly) {
    ads->canvasObject = nullptr;
    ads->showAds();  // the timed sequence stops at the missing object, logged
    // Runs past the length of a whole break, so the checks below see the final state.
    Engine::RunFrames(200);
    EXPECT_GE(Engine::FaultCount(), 1);
    EXPECT_FALSE(ads->adsObject->activeSelf());
}

TEST_F(AdBreakTest, BannerObjectsRequestTheBigBannerAndHideRemovesIt) {
    auto* service = GameObject::Create("AdmobBigBanner")->AddComponent<AdmobBigBanner>();
    service->TestAds = false;
    service->Android_ID = "banner-unit";
    GameObject* holder = GameObject::Create("Banner");
    // Switched off before the component is added, so adding it requests nothing and the activation
    // below is what triggers the first request.
    holder->SetActive(false);
    auto* bb = holder->AddComponent<BigBannerCalling>();
    EXPECT_EQ(network->bannerRequests, 0);

    holder->SetActive(true);
    EXPECT_EQ(network->bannerRequests, 1);
    EXPECT_TRUE(network->HasBanner());
    EXPECT_EQ(network->lastUnitId, "banner-unit");
    EXPECT_EQ(network->lastBannerSize, AdBannerSize::MediumRectangle300x250);

    bb->hide();
    EXPECT_EQ(network->bannerDestroys, 1);
    EXPECT_FALSE(network->HasBanner());

    // With TestAds on, the test unit id is used although Android_ID is still set.
    service->TestAds = true;
    service->SelectBannerType = AdmobBigBanner::BannerSize::NORMAL_BANNER_320X50;
    // The request is made on activation, so the holder must go off and on again before the new
    // settings reach the network.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(network->bannerRequests, 2);
    EXPECT_EQ(network->lastUnitId, AdmobBigBanner::kTestBannerUnitId);
    EXPECT_EQ(network->lastBannerSize, AdBannerSize::Standard320x50);
}

TEST_F(AdBreakTest, WithoutTheBannerServiceBannerCallsDoNothing) {
    auto* bb = GameObject::Create("Banner")->AddComponent<BigBannerCalling>();
    bb->hide();
    // Neither counter goes below zero, so a sum of 0 means that no banner was requested and none
    // destroyed.
    EXPECT_EQ(network->bannerRequests + network->bannerDestroys, 0);
    EXPECT_EQ(Engine::FaultCount(), 0);
}

TEST_F(AdBreakTest, ThePlacedServiceDimsTheWholeScreenOverEverySceneCanvas) {
    // Drops the service built in SetUp; while it lived, the placed one would be a later copy and
    // remove itself. `ads` must not be used after this.
    Engine::Shutdown();
    GameObject* root = AdBreakPrefab();
    auto* placed = root->GetComponent<adsManager>();
    ASSERT_EQ(adsManager::instance.get(), placed);
    EXPECT_FALSE(placed->canvasObject->activeSelf());
    EXPECT_FALSE(placed->adsObject->activeSelf());
    auto* canvas = placed->canvasObject->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GE(canvas->sortingOrder, 1000);
    placed->showAds();
    // Unlike activeSelf, this also requires every parent to be active, so the overlay is really
    // up.
    EXPECT_TRUE(placed->canvasObject->activeInHierarchy());
    EXPECT_NE(GameObject::Find("Dim"), nullptr);
}

}  // namespace
