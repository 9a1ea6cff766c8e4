#pragma once
// The sound service: the background music and the numbered game sounds that every scene plays by
// index (its "game sound number"). The first one created serves the whole run; a scene-placed copy
// removes itself without a sound. The music setting acts on the music only: game sounds are never
// muted by it.
//
// Every scene start builds a copy, so waking is where the stored settings are applied, for the
// game's start and each scene's: the music muted or not before it first plays, and the run's
// vibration switch.

#include <vector>

#include "menus/GameSound.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AudioSource;

class SoundController : public Component {
  public:
    // Names for sound roles; the sounds themselves are addressed by number.
    enum class mySounds {
        kamazing = 1,
        kgood = 2,
        kthatsGreat1 = 3,
        kthatsGreat2 = 4,
        kbuttonClick = 5,
        ktaskSound = 6,
        kyeeWithClapping = 7
    };
    // Every number in GameSound has a source.
    static constexpr int kMinGameSounds = GameSound::SquishDecoration + 1;

    static inline Ref<SoundController> instance;
    static SoundController* Instance() { return instance.get(); }

    // Its audio source plays the background music.
    Ref<GameObject> BgSound;
    // One object with one audio source per game sound number.
    std::vector<Ref<GameObject>> GameSounds;

    // Applies the stored settings; the first service then starts the music, a copy silences its
    // own sources and goes.
    void Awake() override;

    void MuteOn_BgSound();
    void Muteoff_BgSound();
    // One of the task sounds TaskA, TaskB and Ting, each a third of the time.
    void PlayTaskSoundRadomly();

    // Starts game sound `n` from its beginning. A number past the list fails this call only.
    void PlayGameSound(int n);
    // Game sound `n` through the live service; nothing when there is none (a scene tried alone).
    static void Play(int n);

    AudioSource* MusicSource() const;
    AudioSource* GameSoundSource(int n) const;

  private:
    void Silence();
};
