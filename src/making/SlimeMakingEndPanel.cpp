/*
 * Closes slime making: Start fills the panel from the picks in SlimeDataManager, has the slime
 * stored, pays the reward and starts the coroutine that hands the canvas to the particle camera.
 * Both buttons leave by loading another scene and set static flags first, since statics outlive
 * the scene change.
 */
#include "making/SlimeMakingEndPanel.h"

#include <string>

#include "making/MySlimeCreated.h"
#include "making/SlimeMakingGamePlay.h"
#include "menus/GameSound.h"
#include "menus/SoundController.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/CoinAnim.h"
#include "state/PrefKeys.h"
#include "state/SlimeDataManager.h"

void SlimeMakingEndPanel::Start() {
    if (SlimeMakingGamePlay* making = SlimeMakingGamePlay::instance.get(); making && making->QuitRequested())
        return;
    ShowSlime();
    // Read before the reward is added, so a player with 250 coins sees the counter open at 250.
    if (Text* coins = CoinsText.get()) coins->text = std::to_string(PlayerPrefs::GetInt(PrefKeys::Coins, 0));
    MySlimeCreated::instance->SetSlimeCreatedData();
    const Vector3 from = CoinTarget->transform->localPosition;
    CoinAnim::Instance->AddCoin(kReward, from.x, from.y);
    StartCoroutine(SwitchCanvasToParticles());
    SoundController::Play(GameSound::MakingDone);
}

void SlimeMakingEndPanel::ShowSlime() {
    const SlimeDataManager& picks = *SlimeDataManager::instance;
    MySlime->sprite = picks.SlimeColorClicked_TextureSprite;
    for (const Ref<Image>& decoration : MySlimeDecorationTextures)
        decoration->sprite = picks.SlimeDecorationClicked_TextureSprite;
}

Coroutine SlimeMakingEndPanel::SwitchCanvasToParticles() {
    co_await WaitForSeconds(kParticlesDelay);
    // The camera object is built inactive, so it is switched on before the canvas starts drawing
    // through it.
    ParticlesCamera->SetActive(true);
    Canvas& canvas = *MyCanvas;
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = ParticlesCamera->GetComponent<Camera>();
}

void SlimeMakingEndPanel::SlimeMaking_LetsPlayButton() {
    SlimeDataManager::SlimeMakingLetsPlay = true;
    SlimeDataManager::SlimeCreatedModePlayed = true;
    SceneManager::LoadScene("ClassicMode");
}

void SlimeMakingEndPanel::MySlimesButtonClicked() {
    // The hub opens straight onto the player's slimes, the new one first.
    SlimeDataManager::SlimeCreatedModePlayed = true;
    SceneManager::LoadScene("ModeSelection");
}
