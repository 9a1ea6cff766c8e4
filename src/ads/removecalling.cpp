/*
 * Asks AdCalls for an interstitial on Start, if it exists.
 */
#include "ads/removecalling.h"

#include "ads/AdCalls.h"

void removecalling::Start() {
    if (AdCalls::instance) AdCalls::instance->Admob_Nebu();
}
