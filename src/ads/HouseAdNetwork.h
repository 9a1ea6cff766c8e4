#pragma once
// The house network: our own cards, needing no connection. It fills every request at once, shows
// an interstitial that promotes another of the game's modes (a different one each time) and a
// rewarded card with a countdown. It has no banners. On the desktop it is the second network, so a
// break ends with one of its cards.

#include "ads/AdClient.h"

class HouseAdNetwork : public AdClient {
  public:
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;
    void LoadRewarded(const std::string& unitId) override;
    bool IsRewardedLoaded() const override { return rewardedLoaded_; }
    void ShowRewarded() override;

    void RequestBanner(const std::string&, AdBannerSize, AdBannerPosition,
                       AdBannerSlot = AdBannerSlot::Big) override {}
    void HideBanner(AdBannerSlot = AdBannerSlot::Big) override {}
    void DestroyBanner(AdBannerSlot = AdBannerSlot::Big) override {}
    bool HasBanner(AdBannerSlot = AdBannerSlot::Big) const override { return false; }

    // How many cards were shown (the next promotion follows from it).
    int cardsShown = 0;

  private:
    void Show(AdFormat format, bool& loaded);

    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
};
