/*
 * Turns the settings chosen on the component into requests for the Big slot of the outside ad
 * network, the same slot that hiding and destroying address.
 */
#include "ads/AdmobBigBanner.h"

#include "ads/AdNetworks.h"
#include "platform/core/FirstOneWins.h"
#include "platform/core/GameObject.h"

void AdmobBigBanner::Awake() {
    KeepFirstInstance(instance, this);
}

void AdmobBigBanner::RequestBanner() {
    adUnitId = TestAds ? kTestBannerUnitId : Android_ID;
    AdBannerSize size = AdBannerSize::Standard320x50;
    // NORMAL_BANNER_320X50 matches neither test and keeps the standard size set above.
    if (SelectBannerType == BannerSize::SMART_BANNER_320X100) size = AdBannerSize::Smart;
    if (SelectBannerType == BannerSize::MEDIUM_RECTANGLE_300X250) size = AdBannerSize::MediumRectangle300x250;
    AdNetworks::Outside().RequestBanner(adUnitId, size, BannerPosition, AdBannerSlot::Big);
}

void AdmobBigBanner::hideBigBanner() {
    AdNetworks::Outside().HideBanner(AdBannerSlot::Big);
}

void AdmobBigBanner::destroyBigBanner() {
    AdNetworks::Outside().DestroyBanner(AdBannerSlot::Big);
}
