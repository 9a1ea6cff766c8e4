/*
 * Switches on the first entry of AdsArray; an empty list or a null first entry does nothing.
 */
#include "ads/CrossPromotion.h"

#include "platform/core/GameObject.h"

void CrossPromotion::CallCrossPromoAd() {
    if (!AdsArray.empty() && AdsArray.front()) AdsArray.front()->SetActive(true);
}
