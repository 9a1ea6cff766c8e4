/*
 * Sets or clears one mute flag across the music source and the game sound sources, from an object
 * that outlives scene loads.
 */
#include "menus/BgSoundController.h"

#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void BgSoundController::Awake() {
    DontDestroyOnLoad(gameObject);
}

void BgSoundController::OnMuteBtnClicked() {
    MuteAll(false);
}

void BgSoundController::OnUnMuteBtnClicked() {
    MuteAll(true);
}

void BgSoundController::MuteAll(bool mute) {
    SoundController* sounds = &*SoundController::instance;
    sounds->MusicSource()->mute = mute;
    // Empty slots are skipped, keeping n equal to the slot number.
    for (int n = 0; n < static_cast<int>(sounds->GameSounds.size()); ++n)
        if (sounds->GameSounds[n]) sounds->GameSoundSource(n)->mute = mute;
}
