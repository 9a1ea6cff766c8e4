#pragma once
// Plays a clip from a game object: Play (from the start), PlayOneShot (an extra sound on top),
// Pause/UnPause, Stop, mute, volume and loop. Whether it is playing follows the game clock (a clip
// of 0.5 s plays for 30 frames), so a headless test sees the same states as a player hears; the
// mixer only makes the sound. Disabling or destroying the source stops it.

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

class AudioSource : public Cloneable<AudioSource> {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);  // a copy shares the clip and settings, not the playback
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.f;
    bool playOnAwake = false;  // starts the clip when the source is enabled

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.f);
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused: the clip (or a one-shot) is still within its length, or loops.
    bool isPlaying() const;
    // Seconds into the current clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        int channel = -1;
        bool loop = false;
        float volumeScale = 1.f;
        double startedAt = 0;         // game time at which the voice would have started, pauses removed
        int openings = -1;            // AudioDevice::Openings() when the mixer was last asked to play it
        bool clipConverting = false;  // and its clip was not ready to play then
    };
    bool Alive(const Voice& v) const;
    double Now() const;
    float EffectiveVolume(const Voice& v) const { return mute ? 0.f : volume * v.volumeScale; }
    void StartVoice(Voice& v);
    void SendToMixer(Voice& v);
    void CatchUp(Voice& v);
    void StopVoice(Voice& v);
    void Prune();

    Voice main_;
    bool mainActive_ = false;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    double pausedAt_ = 0;
};
