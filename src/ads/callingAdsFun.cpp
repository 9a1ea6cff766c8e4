#include "ads/callingAdsFun.h"

#include "ads/AdCalls.h"
#include "platform/core/GameObject.h"

void callingAdsFun::OnEnable() {
    if (AdCalls::instance) AdCalls::instance->RequestAdmobInterstitial();
}

void callingAdsFun::OnDisable() {
    // Only the break switching the object off ends a break; an object torn down with the run does not.
    if (gameObject->activeSelf()) return;
    if (AdCalls::instance) AdCalls::instance->Admob_Nebu();
}
