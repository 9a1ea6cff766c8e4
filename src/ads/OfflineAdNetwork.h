#pragma once
// The built-in offline network: accepts every request and never fills, so a run without any
// network behaves like a device where no ad was available. It counts what it was asked for, which
// is how tests see that a scene's banner and interstitial requests reach a network.

#include <array>

#include "ads/AdClient.h"

class OfflineAdNetwork : public AdClient {
  public:
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override { ++interstitialShows; }
    void LoadRewarded(const std::string& unitId) override;

    void RequestBanner(const std::string& unitId, AdBannerSize size, AdBannerPosition position,
                       AdBannerSlot slot = AdBannerSlot::Big) override;
    void HideBanner(AdBannerSlot) override { ++bannerHides; }
    void DestroyBanner(AdBannerSlot slot = AdBannerSlot::Big) override;
    bool HasBanner(AdBannerSlot slot = AdBannerSlot::Big) const override {
        return banners[static_cast<int>(slot)];
    }

    int interstitialLoads = 0;
    int interstitialShows = 0;
    int rewardedLoads = 0;
    int bannerRequests = 0;
    int bannerHides = 0;
    int bannerDestroys = 0;
    std::array<bool, 3> banners{};
    std::string lastUnitId;
    AdBannerSize lastBannerSize = AdBannerSize::Standard320x50;
    AdBannerPosition lastBannerPosition = AdBannerPosition::Top;
};
