/*
 * Leaves the lab for ModeSelection through the loading transition; `loading` stays set from the
 * first tap until the transition's callback, so repeated taps are ignored.
 */
#include "lab/LabMainScreen.h"

#include "menus/LoadingTransition.h"
#include "menus/SoundController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

void LabMainScreen::HomeButtonClicked() {
    if (loading) return;
    SoundController::Play(GameSound::Click);
    loading = true;
    if (GameObject* fade = FadeImage.get()) fade->SetActive(true);
    StartCoroutine(LoadingTransition::Run(bb, [this] {
        loading = false;
        SceneManager::LoadScene("ModeSelection");
    }));
}
