#pragma once
// The outside network's client: banners once the network has started, the interstitial 3 s and the
// rewarded video 6 s after that (on the game clock), and the reload rules after each close. Every
// answer of the network arrives on its own thread and is re-posted to the main thread before it
// touches the game. Devices below the memory gate never start the network. A single persistent
// object.

#include <string>

#include "ads/AdClient.h"
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"

class AdmobAds : public Component {
  public:
    enum class AdSizes { Banner = 0, SmartBanner = 1 };

    // The network's published test units, used for every id while TestAds is set.
    static constexpr const char* kTestInterstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
    static constexpr const char* kTestBannerUnitId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr const char* kTestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";
    static constexpr float kInterstitialDelaySeconds = 3.f;
    static constexpr float kRewardedDelaySeconds = 6.f;

    static inline Ref<AdmobAds> instance;

    // The network's ad objects, by the unit each was created for; empty while there is none.
    std::string interstitial;
    std::string bannerView1;
    std::string bannerView2;
    std::string rewardedAd;

    std::string Admob_Interstitial_Android;
    std::string Admob_Banner_Android1;
    std::string Admob_Banner_Android2;
    std::string Admob_Rewarded_Android;
    std::string Admob_Interstitial_IOS;
    std::string Admob_Banner_IOS;
    std::string Admob_Rewarded_IOS;
    AdSizes _bannerType = AdSizes::Banner;
    AdBannerPosition _bannerPosition1 = AdBannerPosition::Top;
    AdBannerPosition _bannerPosition2 = AdBannerPosition::Bottom;
    bool TestAds = true;
    bool TwoBanners = false;
    // The network reported that it has started.
    bool initialized = false;

    void Awake() override;
    void Start() override;

    void RequestInterstitial();
    bool CheckInterstitial() const;
    void ShowInterstitial();
    bool CheckRewarded() const;
    void ShowRewarded();
    void CreateAndLoadRewardedAd();
    void FT_RequestInterstitial();
    void FT_CreateAndLoadRewardedAd();
    void RequestBanner1();
    void RequestBanner2();
    // Hides both banners.
    void HideBanner();
    void HideBanner1();
    void ViewBanner1();
    static bool IsValidSDK();

  private:
    void UseTestUnits();
    void ListenToNetwork();
    void OnInitialized();
    void OnClosed(AdFormat format);
    Coroutine After(float seconds, void (AdmobAds::*step)());

    bool interstitialMade_ = false;
};
