#pragma once
// The classic-play progress bar: each time the slime controller fills it, it pays 100 coins that
// fly from its coin target to the wallet.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Image;

class ProgressBar : public Component {
  public:
    static constexpr int kReward = 100;

    // The bar's filled image, found on its own object when enabled.
    Ref<Image> imageComp;
    // Its local position is where the reward coins start.
    Ref<GameObject> CoinTarget;

    void OnEnable() override;
    // Pays the reward through the scene's wallet.
    void Coin();
};
