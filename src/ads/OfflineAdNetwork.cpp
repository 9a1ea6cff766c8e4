/*
 * Records requests in counters and last-request fields. Its load methods send neither a loaded nor
 * a failed event, so a caller waiting for an answer hears nothing.
 */
#include "ads/OfflineAdNetwork.h"

#include "platform/core/Log.h"

void OfflineAdNetwork::LoadInterstitial(const std::string& unitId) {
    ++interstitialLoads;
    lastUnitId = unitId;
    Log::Debug("offline ads: interstitial requested for ", unitId, " (no fill)");
}

void OfflineAdNetwork::LoadRewarded(const std::string& unitId) {
    ++rewardedLoads;
    lastUnitId = unitId;
    Log::Debug("offline ads: rewarded video requested for ", unitId, " (no fill)");
}

void OfflineAdNetwork::RequestBanner(const std::string& unitId, AdBannerSize size, AdBannerPosition position,
                                     AdBannerSlot slot) {
    ++bannerRequests;
    // The slot's value is the index, so it must be below 3. HasBanner reports the slot as taken
    // from here until DestroyBanner; hiding does not change it.
    banners[static_cast<int>(slot)] = true;
    lastUnitId = unitId;
    lastBannerSize = size;
    lastBannerPosition = position;
    Log::Debug("offline ads: banner requested for ", unitId, " (no fill)");
}

void OfflineAdNetwork::DestroyBanner(AdBannerSlot slot) {
    ++bannerDestroys;
    banners[static_cast<int>(slot)] = false;
}
