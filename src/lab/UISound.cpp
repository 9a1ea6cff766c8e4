#include "lab/UISound.h"

#include "menus/SoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "slime/SlimeController.h"

void UISound::Play(const std::shared_ptr<AudioClip>& clip, int glow) {
    AudioSource* source = m_audioSource.get();
    if (!source || !clip) return;
    source->clip = clip;
    source->loop = true;
    source->Play();
    RestMusic(true);
    Glow(glow);
}

void UISound::onClickClose() {
    if (AudioSource* source = m_audioSource.get()) source->Stop();
    RestMusic(false);
    Glow(-1);
    if (SlimeController* c = m_SlimeController.get()) c->showUI(SlimeController::UI_STATE::MAIN);
}

// Leaving the screen any other way (the back key, the scene ending) stops the loop as well.
void UISound::OnDisable() {
    if (AudioSource* source = m_audioSource.get()) source->Stop();
    RestMusic(false);
    Glow(-1);
}

void UISound::Glow(int which) {
    for (int i = 0; i < static_cast<int>(m_playing.size()); ++i)
        if (GameObject* o = m_playing[static_cast<std::size_t>(i)].get()) o->SetActive(i == which);
}

// Only music that was playing is paused, and only that is resumed.
void UISound::RestMusic(bool rest) {
    SoundController* sounds = SoundController::Instance();
    AudioSource* music = sounds ? sounds->MusicSource() : nullptr;
    if (!music) return;
    if (rest && !m_bMusicRested && music->isPlaying()) {
        music->Pause();
        m_bMusicRested = true;
    } else if (!rest && m_bMusicRested) {
        music->UnPause();
        m_bMusicRested = false;
    }
}
