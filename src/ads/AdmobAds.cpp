/*
 * Runs the outside network's ads from start-up through loading, showing and reloading. Start
 * registers the listeners and starts the network; its answer leads to OnInitialized, which
 * requests banners and schedules the first full-screen loads. Network answers that change game
 * state go through OnMainThread, while failed loads are only logged. The unit strings double as
 * state: an empty one means that ad has not been requested, or that the interstitial has closed.
 */
#include "ads/AdmobAds.h"

#include "ads/AdCalls.h"
#include "ads/AdGuard.h"
#include "ads/AdNetworks.h"
#include "platform/core/FirstOneWins.h"
#include "platform/core/MainThreadQueue.h"

namespace {
// Runs `step` on the main thread at the next frame, if the service is still there.
void OnMainThread(void (*step)(AdmobAds&)) {
    // The instance is looked up when the queue runs, not when the step is posted, so an answer
    // arriving after the service has gone is dropped.
    MainThreadQueue::Post([step] {
        if (AdmobAds::instance) AdGuard("outside network callback", [step] { step(*AdmobAds::instance); });
    });
}
}  // namespace

void AdmobAds::Awake() {
    KeepFirstInstance(instance, this);
}

void AdmobAds::Start() {
    // An extra copy must not replace the listeners or start the network a second time.
    if (instance.get() != this) return;
    if (TestAds) UseTestUnits();
    if (!IsValidSDK()) return;
    // Listeners go in before Initialize, so that no answer from the starting network is missed.
    ListenToNetwork();
    AdGuard("outside network start", [] {
        AdNetworks::Outside().Initialize("", instance->TestAds,
                                         [] { OnMainThread([](AdmobAds& ads) { ads.OnInitialized(); }); });
    });
}

void AdmobAds::UseTestUnits() {
    Admob_Interstitial_Android = Admob_Interstitial_IOS = kTestInterstitialUnitId;
    Admob_Banner_Android1 = Admob_Banner_Android2 = Admob_Banner_IOS = kTestBannerUnitId;
    Admob_Rewarded_Android = Admob_Rewarded_IOS = kTestRewardedUnitId;
}

void AdmobAds::ListenToNetwork() {
    AdEvents events;
    events.rewardEarned = [] {
        OnMainThread([](AdmobAds&) {
            if (AdCalls::instance) AdCalls::instance->RewardUser();
        });
    };
    // A step is a plain function pointer and cannot capture the format, so each format gets its
    // own lambda.
    events.closed = [](AdFormat format, AdCompletion) {
        if (format == AdFormat::Interstitial)
            OnMainThread([](AdmobAds& ads) { ads.OnClosed(AdFormat::Interstitial); });
        else
            OnMainThread([](AdmobAds& ads) { ads.OnClosed(AdFormat::Rewarded); });
    };
    // A rewarded video that fails to show is treated as closed: its request ends and another video
    // is loaded.
    events.showFailed = [](AdFormat format, const std::string& why) {
        Log::Warn("ads: the outside network could not show an ad: ", why);
        if (format == AdFormat::Rewarded)
            OnMainThread([](AdmobAds& ads) { ads.OnClosed(AdFormat::Rewarded); });
    };
    events.loadFailed = [](AdFormat, const std::string& why) {
        Log::Debug("ads: the outside network did not fill (", why, ")");
    };
    AdNetworks::Outside().SetEvents(std::move(events));
}

void AdmobAds::OnInitialized() {
    initialized = true;
    RequestBanner1();
    if (TwoBanners) RequestBanner2();
    // Both waits start now and run side by side, so the rewarded load comes 3 s after the
    // interstitial's, not 6 s.
    StartCoroutine(After(kInterstitialDelaySeconds, &AdmobAds::FT_RequestInterstitial));
    StartCoroutine(After(kRewardedDelaySeconds, &AdmobAds::FT_CreateAndLoadRewardedAd));
}

Coroutine AdmobAds::After(float seconds, void (AdmobAds::*step)()) {
    co_await WaitForSeconds(seconds);
    // The guard around OnInitialized has already returned when the wait ends, so the step needs
    // its own.
    AdGuard("outside network load", [this, step] { (this->*step)(); });
}

void AdmobAds::OnClosed(AdFormat format) {
    if (format == AdFormat::Interstitial) {
        interstitial.clear();  // a later break makes a new one
        return;
    }
    // The reward step has to run before this one: once the request is closed, RewardUser grants
    // nothing.
    if (AdCalls::instance) AdCalls::instance->RewardVideoEnded();
    CreateAndLoadRewardedAd();
}

void AdmobAds::FT_RequestInterstitial() {
    if (!IsValidSDK()) return;
    interstitial = Admob_Interstitial_Android;
    // Stays true after a close, letting RequestInterstitial tell "closed" from "not made yet"; the
    // interstitial string is empty in both cases.
    interstitialMade_ = true;
    AdNetworks::Outside().LoadInterstitial(interstitial);
}

void AdmobAds::FT_CreateAndLoadRewardedAd() {
    if (!IsValidSDK()) return;
    rewardedAd = Admob_Rewarded_Android;
    AdNetworks::Outside().LoadRewarded(rewardedAd);
}

void AdmobAds::RequestInterstitial() {
    // Before the first one is made (3 s after start-up) there is nothing to load; after a close
    // destroyed it, a new one takes its place.
    if (!IsValidSDK() || !interstitialMade_) return;
    if (interstitial.empty()) interstitial = Admob_Interstitial_Android;
    AdNetworks::Outside().LoadInterstitial(interstitial);
}

void AdmobAds::CreateAndLoadRewardedAd() {
    // The id is empty until the delayed first load sets it, so earlier calls, such as one from
    // AdCalls::RewardVideo, do nothing.
    if (!IsValidSDK() || rewardedAd.empty()) return;
    AdNetworks::Outside().LoadRewarded(rewardedAd);
}

bool AdmobAds::CheckInterstitial() const {
    return AdNetworks::Outside().IsInterstitialLoaded();
}

void AdmobAds::ShowInterstitial() {
    if (CheckInterstitial()) AdNetworks::Outside().ShowInterstitial();
}

bool AdmobAds::CheckRewarded() const {
    return AdNetworks::Outside().IsRewardedLoaded();
}

void AdmobAds::ShowRewarded() {
    if (CheckRewarded()) AdNetworks::Outside().ShowRewarded();
}

void AdmobAds::RequestBanner1() {
    AdBannerSize size =
        _bannerType == AdSizes::SmartBanner ? AdBannerSize::Smart : AdBannerSize::Standard320x50;
    // Also marks the banner as requested; HideBanner1 and ViewBanner1 do nothing while it is
    // empty.
    bannerView1 = Admob_Banner_Android1;
    AdNetworks::Outside().RequestBanner(bannerView1, size, _bannerPosition1, AdBannerSlot::First);
}

void AdmobAds::RequestBanner2() {
    AdBannerSize size =
        _bannerType == AdSizes::SmartBanner ? AdBannerSize::Smart : AdBannerSize::Standard320x50;
    bannerView2 = Admob_Banner_Android2;
    AdNetworks::Outside().RequestBanner(bannerView2, size, _bannerPosition2, AdBannerSlot::Second);
}

void AdmobAds::HideBanner() {
    HideBanner1();
    // Empty unless RequestBanner2 has run, which start-up does only with TwoBanners set.
    if (!bannerView2.empty()) AdNetworks::Outside().HideBanner(AdBannerSlot::Second);
}

void AdmobAds::HideBanner1() {
    if (!bannerView1.empty()) AdNetworks::Outside().HideBanner(AdBannerSlot::First);
}

void AdmobAds::ViewBanner1() {
    if (!bannerView1.empty()) AdNetworks::Outside().ShowBanner(AdBannerSlot::First);
}

bool AdmobAds::IsValidSDK() {
    return AdCalls::IsValidSDK();
}
