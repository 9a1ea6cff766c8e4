#pragma once
// Sits on the ad break's `adsObject`: the break switching it on reloads the outside interstitial,
// switching it off at the end of the break shows an interstitial if a network has one.

#include "platform/core/Component.h"

class callingAdsFun : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};
