/*
 * Ties the big banner to a scene object; hide() destroys the view, so the next enabling requests a
 * new one.
 */
#include "ads/BigBannerCalling.h"

#include "ads/AdmobBigBanner.h"

void BigBannerCalling::OnEnable() {
    if (AdmobBigBanner::instance) AdmobBigBanner::instance->showBigBanner();
}

void BigBannerCalling::hide() {
    if (AdmobBigBanner::instance) AdmobBigBanner::instance->destroyBigBanner();
}
