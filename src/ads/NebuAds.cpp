/*
 * Keeps the second network's interstitial and rewarded placements supplied: both load once the
 * network has started, and each loads again after its show ends or fails. The network's callbacks
 * are posted to the main thread, where they update the loaded flags and, for rewarded ads, tell
 * AdCalls the result.
 */
#include "ads/NebuAds.h"

#include "ads/AdCalls.h"
#include "ads/AdGuard.h"
#include "ads/AdNetworks.h"
#include "platform/core/FirstOneWins.h"
#include "platform/core/MainThreadQueue.h"

namespace {
// The instance is looked up when the posted step runs, not when the network answers, so a step
// that finds no instance is dropped.
template <class F>
void OnMainThread(F step) {
    MainThreadQueue::Post([step] {
        if (NebuAds::instance) AdGuard("second network callback", [&] { step(*NebuAds::instance); });
    });
}
}  // namespace

void NebuAds::Awake() {
    KeepFirstInstance(instance, this);
}

void NebuAds::Start() {
    // A component that is not the kept instance stops here, so one object alone registers
    // listeners and starts the network.
    if (instance.get() != this || !AdCalls::IsValidSDK()) return;
    _adUnitIdInterstitial = "Interstitial_Android";
    _adUnitIdRewarded = "Rewarded_Android";
    // The listeners go in before the start-up, so that no early answer finds them missing.
    ListenToNetwork();
    AdGuard("second network start", [this] {
        AdNetworks::Second().Initialize(NebuIdAndroid, TestAds, [] {
            OnMainThread([](NebuAds& ads) { ads.OnInitializationComplete(); });
        });
    });
}

void NebuAds::ListenToNetwork() {
    AdEvents events;
    events.loaded = [](AdFormat f) { OnMainThread([f](NebuAds& ads) { ads.OnAdsAdLoaded(f); }); };
    events.loadFailed = [](AdFormat f, const std::string& why) {
        OnMainThread([f, why](NebuAds& ads) { ads.OnAdsFailedToLoad(f, why); });
    };
    events.showFailed = [](AdFormat f, const std::string& why) {
        OnMainThread([f, why](NebuAds& ads) { ads.OnAdsShowFailure(f, why); });
    };
    events.closed = [](AdFormat f, AdCompletion state) {
        OnMainThread([f, state](NebuAds& ads) { ads.OnAdsShowComplete(f, state); });
    };
    AdNetworks::Second().SetEvents(std::move(events));
}

bool& NebuAds::LoadedFlag(AdFormat placement) {
    return placement == AdFormat::Interstitial ? nebuinterstitialLoaded : neburewardedloaded;
}

void NebuAds::LoadPlacement(AdFormat placement) {
    AdGuard("second network load", [this, placement] {
        if (placement == AdFormat::Interstitial)
            AdNetworks::Second().LoadInterstitial(_adUnitIdInterstitial);
        else
            AdNetworks::Second().LoadRewarded(_adUnitIdRewarded);
    });
}

void NebuAds::OnInitializationComplete() {
    LoadPlacement(AdFormat::Interstitial);
    LoadPlacement(AdFormat::Rewarded);
}

void NebuAds::OnAdsAdLoaded(AdFormat placement) {
    LoadedFlag(placement) = true;
}

void NebuAds::OnAdsFailedToLoad(AdFormat placement, const std::string& why) {
    // Unlike the show handlers below, this one does not load again, so a network that has no ads
    // is not asked in a loop.
    LoadedFlag(placement) = false;
    Log::Debug("ads: the second network did not fill (", why, ")");
}

void NebuAds::OnAdsShowFailure(AdFormat placement, const std::string& why) {
    Log::Warn("ads: the second network could not show an ad: ", why);
    LoadedFlag(placement) = false;
    // The rewarded attempt is over although nothing was shown, so AdCalls hears that it ended but
    // is not asked for a reward.
    if (placement == AdFormat::Rewarded && AdCalls::instance) AdCalls::instance->RewardVideoEnded();
    LoadPlacement(placement);
}

void NebuAds::OnAdsShowComplete(AdFormat placement, AdCompletion state) {
    // A shown ad is used up: the placement is not ready until it has loaded again.
    LoadedFlag(placement) = false;
    // The reward rests on the Completed state alone, as ListenToNetwork sets no rewardEarned
    // listener. It is given before RewardVideoEnded; a skipped video gets only the latter.
    if (placement == AdFormat::Rewarded && state == AdCompletion::Completed && AdCalls::instance)
        AdCalls::instance->RewardUser();
    if (placement == AdFormat::Rewarded && AdCalls::instance) AdCalls::instance->RewardVideoEnded();
    LoadPlacement(placement);
}

void NebuAds::ShowNebuAd() {
    AdNetworks::Second().ShowInterstitial();
}

void NebuAds::ShowRewardedNebu() {
    AdNetworks::Second().ShowRewarded();
}
