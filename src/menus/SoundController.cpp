/*
 * Runs the music and the numbered sounds from one surviving instance. Later copies are silenced on
 * waking but still apply the stored settings, which act on the survivor. Other code plays sounds
 * through the static Play.
 */
#include "menus/SoundController.h"

#include "menus/SoundSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/FirstOneWins.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace {

AudioSource* SourceOn(const Ref<GameObject>& holder) {
    auto* source = holder->GetComponent<AudioSource>();
    // Names the faulty object in the error instead of failing later on a null pointer.
    if (!source) throw NullReferenceError("\"" + holder->name + "\" has no audio source");
    return source;
}

}  // namespace

void SoundController::Awake() {
    const bool first = KeepFirstInstance(instance, this);
    if (!first) Silence();
    // Must follow the choice of instance, which SetMusic works through, and precede Play, so that
    // music stored as off is muted before it starts.
    SoundSettings::ApplyStoredSettings();
    if (!first || !BgSound) return;
    AudioSource* music = MusicSource();
    if (!music->isPlaying()) music->Play();
}

// A copy lives until the end of its first frame: none of its sources may sound meanwhile.
void SoundController::Silence() {
    for (Transform* child : transform->children())
        if (auto* source = child->gameObject->GetComponent<AudioSource>()) {
            source->playOnAwake = false;
            source->mute = true;
            source->Stop();
        }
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
    // The upper bound is exclusive, so the index is 0, 1 or 2.
    PlayGameSound(kTaskSounds[Random::Range(0, 3)]);
}

void SoundController::PlayGameSound(int n) {
    GameSoundSource(n)->Play();
}

void SoundController::Play(int n) {
    if (instance) instance->PlayGameSound(n);
}
