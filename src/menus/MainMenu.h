#pragma once
// The main menu: the coin balance, Play (to the hub through the loading transition), the settings
// popup, rate us and the shop panel. On every start after the player once went home from the hub,
// it opens with an ad break.

#include <string>

#include "menus/SoundSettings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class BigBannerCalling;
class Image;

class MainMenu : public Component, public SoundSettings {
  public:
    Ref<Image> ProgressBarLoading;
    Ref<GameObject> FadeImage;
    Ref<GameObject> ShopPanel;
    Ref<GameObject> CoinsText;
    Ref<BigBannerCalling> bb;
    bool loading = false;
    std::string StoreDetailsAddress;

    void Start() override;

    void PlayButtonClicked();
    void UpdateCoins();
    void RateUsButtonClicked();
    void ShopButtonClicked();
    void BackButtonClicked_ShopPanel();
    void PlayTransitionSound();
    void PlayTingSound();
};
