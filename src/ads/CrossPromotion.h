#pragma once
// The cross-promotion holder of a scene: its call brings up the first of its promotion objects.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CrossPromotion : public Component {
  public:
    std::vector<Ref<GameObject>> AdsArray;

    void CallCrossPromoAd();
};
