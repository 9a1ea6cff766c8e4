#include "menus/SoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/FirstOneWins.h"
#include "platform/core/Random.h"

namespace {

AudioSource* SourceOn(const Ref<GameObject>& holder) {
    auto* source = holder->GetComponent<AudioSource>();
    if (!source) throw NullReferenceError("\"" + holder->name + "\" has no audio source");
    return source;
}

}  // namespace

void SoundController::Awake() {
    KeepFirstInstance(instance, this);
}

AudioSource* SoundController::MusicSource() const {
    return SourceOn(BgSound);
}

AudioSource* SoundController::GameSoundSource(int n) const {
    return SourceOn(At(GameSounds, n));
}

void SoundController::MuteOn_BgSound() {
    MusicSource()->mute = true;
}

void SoundController::Muteoff_BgSound() {
    MusicSource()->mute = false;
}

void SoundController::PlayTaskSoundRadomly() {
    static constexpr int kTaskSounds[] = {GameSound::TaskA, GameSound::TaskB, GameSound::Ting};
    PlayGameSound(kTaskSounds[Random::Range(0, 3)]);
}

void SoundController::PlayGameSound(int n) {
    GameSoundSource(n)->Play();
}

void SoundController::Play(int n) {
    if (instance) instance->PlayGameSound(n);
}
