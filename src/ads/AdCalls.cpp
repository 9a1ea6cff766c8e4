/*
 * Chooses which network serves an ad request and keeps the state that limits each rewarded request
 * to one grant. Network calls and reward listeners run inside AdGuard, so an exception from them
 * ends in the log. RewardVideo opens a request, and RewardUser or RewardVideoEnded closes it.
 */
#include "ads/AdCalls.h"

#include "ads/AdGuard.h"
#include "ads/AdNetworks.h"
#include "ads/AdmobAds.h"
#include "ads/NebuAds.h"
#include "platform/core/FirstOneWins.h"
#include "platform/device/DeviceInfo.h"

void AdCalls::Awake() {
    if (!KeepFirstInstance(instance, this)) return;
    sdkvalid = IsValidSDK();
}

bool AdCalls::IsValidSDK() {
    int memory = deviceMemoryMB ? deviceMemoryMB() : DeviceInfo::SystemMemorySizeMB();
    return memory >= kMinMemoryMB;
}

void AdCalls::RequestAdmobInterstitial() {
    if (AdmobAds::instance) AdGuard("interstitial load", [] { AdmobAds::instance->RequestInterstitial(); });
}

void AdCalls::Admob_Nebu() {
    if (!sdkvalid) return;
    AdGuard("interstitial show", [] {
        if (AdNetworks::Outside().IsInterstitialLoaded()) {
            if (AdmobAds::instance) AdmobAds::instance->ShowInterstitial();
        } else if (NebuAds::instance && NebuAds::instance->nebuinterstitialLoaded) {
            NebuAds::instance->ShowNebuAd();
        }
    });
}

void AdCalls::RewardVideo(const std::string& token) {
    reward = token;
    // Opened before the memory check, since the low-memory path calls RewardUser at once and that
    // grants only an open request.
    rewardOpen_ = true;
    if (!IsValidSDK()) {
        RewardUser();
        return;
    }
    AdGuard("rewarded show", [] {
        if (AdNetworks::Outside().IsRewardedLoaded()) {
            if (AdmobAds::instance) AdmobAds::instance->ShowRewarded();
        } else if (NebuAds::instance && NebuAds::instance->neburewardedloaded) {
            NebuAds::instance->ShowRewardedNebu();
            // The outside network had nothing to show, so it is asked to load again for the next
            // request.
            if (AdmobAds::instance) AdmobAds::instance->CreateAndLoadRewardedAd();
        }
    });
}

void AdCalls::RewardUser() {
    if (!rewardOpen_) {
        Log::Debug("ads: a reward was reported with no rewarded video asked for; nothing granted");
        return;
    }
    // Closed before the listeners run, so a listener that starts another rewarded video keeps its
    // newly opened request.
    rewardOpen_ = false;
    AdGuard("reward listener", [this] { OnRewardCompleted.Invoke(reward); });
}

void AdCalls::RewardVideoEnded() {
    rewardOpen_ = false;
}

void AdCalls::ResetStatics() {
    instance = nullptr;
    OnRewardCompleted.Clear();
    num = 0;
    deviceMemoryMB = nullptr;
}
