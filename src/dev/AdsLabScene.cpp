/*
 * Builds a test scene for trying the ad features by hand: a rewarded video with its result, an ad
 * break and three cross-promotion tiles. The buttons only pass the request on to testReward and
 * adsManager, which do the work.
 */
#include "dev/AdsLabScene.h"

#include "ads/LoadCp.h"
#include "ads/adsManager.h"
#include "ads/testReward.h"
#include "platform/core/SceneManager.h"
#include "scenekit/SceneKit.h"

using namespace SceneKit;

namespace {
void GoHome() {
    SceneManager::LoadScene("ModeSelection");
}
}  // namespace

void BuildAdsLabScene() {
    SceneShell& shell = SceneShell::Create({.backdrop = "BgMenu"});
    shell.HomeButton(GoHome);
    shell.CoinCounter();
    Title(shell.canvas(), "Ads lab", {0, 500}, 76);

    Transform* reward = RibbonPanel(shell.canvas(), "RewardPanel", "Rewarded video", {0, 170}, {640, 380});
    auto* panel = reward->gameObject->AddComponent<testReward>();
    Label(reward, "CashCaption", "Reward:", {-120, 30}, {220, 60}, 34);
    // GiveReward writes to this label without testing it, so it must be set before a reward can
    // arrive.
    panel->cashs = Label(reward, "CashText", "none yet", {100, 30}, {260, 70}, 44, kPink);
    LabelButton(reward, "WatchVideoButton", "Watch a video", {0, -95}, {420, 112}, "PillPink",
                [panel] { panel->Reward(); });

    LabelButton(shell.canvas(), "AdBreakButton", "Ad break", {0, -90}, {360, 104}, "PillLavender", [] {
        if (adsManager::instance) adsManager::instance->showAds();
    });

    Transform* promo = RibbonPanel(shell.canvas(), "PromoPanel", "More from us", {0, -430}, {680, 400});
    // The tiles stand 212 apart around the panel's middle: x is -212, 0 and 212.
    for (int i = 0; i < 3; ++i)
        CrossPromotionTile(promo, "CrossPromo" + std::to_string(i), i, {-212.f + 212.f * i, -60});
}
