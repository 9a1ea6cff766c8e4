/*
 * Handles the main menu's buttons and its state on opening. Start applies the stored music
 * setting, shows the coins and may show an ad break. Play shows the loading screen and starts the
 * shared transition, whose callback loads the hub.
 */
#include "menus/MainMenu.h"

#include <string>

#include "ads/adsManager.h"
#include "menus/LoadingTransition.h"
#include "menus/SoundController.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Browser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "state/PrefKeys.h"

void MainMenu::Start() {
    loading = false;
    ApplyStoredMusic();
    UpdateCoins();
    // The key's presence is what counts, not its value; the hub's Home button stores it.
    if (PlayerPrefs::HasKey(PrefKeys::MainMenuAd) && adsManager::instance) adsManager::instance->showAds();
}

void MainMenu::PlayButtonClicked() {
    SoundController::Play(GameSound::Click);
    loading = true;
    // Shown before the ten-second wait begins, so the player sees the response to the tap at once.
    FadeImage->SetActive(true);
    StartCoroutine(LoadingTransition::Run(bb, [this] {
        loading = false;
        SceneManager::LoadScene("ModeSelection");
    }));
}

void MainMenu::UpdateCoins() {
    // A player with no stored balance sees 0.
    CoinsText->GetComponentChecked<Text>().text = std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
}

void MainMenu::RateUsButtonClicked() {
    // The application identifier is appended directly, so the stored address must end where the
    // identifier belongs.
    Browser::OpenURL(StoreDetailsAddress + DeviceInfo::ApplicationIdentifier());
}

void MainMenu::ShopButtonClicked() {
    ShopPanel->SetActive(true);
}
void MainMenu::BackButtonClicked_ShopPanel() {
    ShopPanel->SetActive(false);
}
void MainMenu::PlayTransitionSound() {
    SoundController::Play(GameSound::Transition);
}
void MainMenu::PlayTingSound() {
    SoundController::Play(GameSound::Ting);
}
