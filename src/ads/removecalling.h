#pragma once
// Shows an interstitial, if a network has one, as soon as its object is created.

#include "platform/core/Component.h"

class removecalling : public Component {
  public:
    void Start() override;
};
