#pragma once
// The second network's client: an interstitial and a rewarded placement, loaded once the network
// has started, with flags that say which one is ready. Its answers may come on any thread and are
// re-posted to the main thread. A single persistent object.

#include <string>

#include "ads/AdClient.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class NebuAds : public Component {
  public:
    static inline Ref<NebuAds> instance;

    std::string NebuIdAndroid;
    std::string NebuIdIOS;
    std::string _adUnitIdInterstitial;
    std::string _adUnitIdRewarded;
    bool neburewardedloaded = false;
    bool nebuinterstitialLoaded = false;
    bool TestAds = true;

    void Awake() override;
    void Start() override;
    // Shows the interstitial placement.
    void ShowNebuAd();
    // Shows the rewarded placement.
    void ShowRewardedNebu();

    // The network's answers, on the main thread.
    void OnInitializationComplete();
    void OnAdsAdLoaded(AdFormat placement);
    void OnAdsFailedToLoad(AdFormat placement, const std::string& why);
    void OnAdsShowFailure(AdFormat placement, const std::string& why);
    void OnAdsShowComplete(AdFormat placement, AdCompletion state);

  private:
    void ListenToNetwork();
    void LoadPlacement(AdFormat placement);
    bool& LoadedFlag(AdFormat placement);
};
