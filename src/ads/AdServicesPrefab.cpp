/*
 * Creates the ad facade and the two network services as separate objects and fills in their
 * settings before the build scope ends.
 */
#include "ads/AdServicesPrefab.h"

#include "ads/AdCalls.h"
#include "ads/AdmobAds.h"
#include "ads/NebuAds.h"
#include "platform/core/Engine.h"

void AdServicesPrefab(Transform* parent) {
    Engine::BuildScope scope;  // Awake once every field is in place
    GameObject::Create("AdCalls", parent)->AddComponent<AdCalls>();

    auto* admob = GameObject::Create("AdmobAds", parent)->AddComponent<AdmobAds>();
    // With this set, AdmobAds::Start fills in the unit ids itself, so none are given here.
    admob->TestAds = true;
    admob->_bannerType = AdmobAds::AdSizes::SmartBanner;
    admob->_bannerPosition1 = AdBannerPosition::Bottom;
    admob->_bannerPosition2 = AdBannerPosition::Top;

    auto* nebu = GameObject::Create("NebuAds", parent)->AddComponent<NebuAds>();
    nebu->NebuIdAndroid = "gloop-android";
    nebu->NebuIdIOS = "gloop-ios";
    nebu->TestAds = true;
}
