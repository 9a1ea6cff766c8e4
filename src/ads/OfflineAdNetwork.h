#pragma once
// The built-in offline test network: accepts every request and never fills, so a run without any
// network behaves like a device where no ad was available. It counts what it was asked for, which
// is how tests see that a scene's banner and interstitial requests reach a network.

#include "ads/AdClient.h"

class OfflineAdNetwork : public AdClient {
  public:
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override { ++interstitialShows; }

    void RequestBanner(const std::string& unitId, AdBannerSize size, AdBannerPosition position) override;
    void HideBanner() override { ++bannerHides; }
    void DestroyBanner() override;
    bool HasBanner() const override { return hasBanner; }

    int interstitialLoads = 0;
    int interstitialShows = 0;
    int bannerRequests = 0;
    int bannerHides = 0;
    int bannerDestroys = 0;
    bool hasBanner = false;
    std::string lastUnitId;
    AdBannerSize lastBannerSize = AdBannerSize::Standard320x50;
    AdBannerPosition lastBannerPosition = AdBannerPosition::Top;
};
