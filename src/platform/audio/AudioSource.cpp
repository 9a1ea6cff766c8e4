#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Time.h"

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      mute(other.mute),
      volume(other.volume),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() {
    Stop();
}

double AudioSource::Now() const {
    return paused_ ? pausedAt_ : Time::timeAsDouble;
}

bool AudioSource::Alive(const Voice& v) const {
    if (!v.clip) return false;
    // The clock moves in sixtieths that doubles cannot hold exactly; the margin keeps a 0.5 s clip at
    // exactly 30 frames however its pauses fell.
    return v.loop || Now() - v.startedAt + 1e-9 < static_cast<double>(v.clip->length());
}

void AudioSource::StartVoice(Voice& v) {
    v.startedAt = Time::timeAsDouble;
    SendToMixer(v);
}

void AudioSource::SendToMixer(Voice& v) {
    v.openings = AudioDevice::Openings();
    v.channel = AudioDevice::Play(this, v.clip ? v.clip->Chunk() : nullptr, v.loop, EffectiveVolume(v));
    v.clipConverting = v.clip && v.clip->Converting();
}

// A voice asked for while the device was still closed, or while its clip was still being converted,
// sounds once both are ready, if it is still within its length then: the music that starts with the
// first scene is not lost to a device that opens after the first frame.
void AudioSource::CatchUp(Voice& v) {
    if (v.channel >= 0 || paused_ || !AudioDevice::IsOpen()) return;
    if (v.openings != AudioDevice::Openings() || v.clipConverting) SendToMixer(v);
}

void AudioSource::StopVoice(Voice& v) {
    AudioDevice::Stop(this, v.channel);
    v.channel = -1;
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    main_ = {clip, -1, loop, 1.f, 0};
    mainActive_ = true;
    StartVoice(main_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (paused_) UnPause();
    Prune();
    Voice v{oneShot, -1, false, volumeScale, 0};
    StartVoice(v);
    oneShots_.push_back(std::move(v));
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    pausedAt_ = Time::timeAsDouble;
    paused_ = true;
    AudioDevice::Pause(this, main_.channel);
    for (auto& v : oneShots_) AudioDevice::Pause(this, v.channel);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    double pausedFor = Time::timeAsDouble - pausedAt_;
    paused_ = false;
    main_.startedAt += pausedFor;
    AudioDevice::Resume(this, main_.channel);
    for (auto& v : oneShots_) {
        v.startedAt += pausedFor;
        AudioDevice::Resume(this, v.channel);
    }
}

void AudioSource::Stop() {
    if (mainActive_) StopVoice(main_);
    mainActive_ = false;
    for (auto& v : oneShots_) StopVoice(v);
    oneShots_.clear();
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (mainActive_ && Alive(main_)) return true;
    for (auto& v : oneShots_)
        if (Alive(v)) return true;
    return false;
}

float AudioSource::time() const {
    if (!mainActive_ || !main_.clip) return 0.f;
    double t = Now() - main_.startedAt;
    double len = main_.clip->length();
    if (main_.loop && len > 0) t = std::fmod(t, len);
    return static_cast<float>(std::min(t, len));
}

void AudioSource::Prune() {
    std::erase_if(oneShots_, [&](Voice& v) {
        if (Alive(v)) return false;
        StopVoice(v);
        return true;
    });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

// Keeps the mixer in step with fields a scene changes directly (mute, volume) and frees the
// channels of finished sounds.
void AudioSource::Update() {
    if (mainActive_) {
        if (!Alive(main_)) {
            StopVoice(main_);
            mainActive_ = false;
        } else {
            CatchUp(main_);
            AudioDevice::SetVolume(this, main_.channel, EffectiveVolume(main_));
        }
    }
    Prune();
    for (auto& v : oneShots_) {
        CatchUp(v);
        AudioDevice::SetVolume(this, v.channel, EffectiveVolume(v));
    }
}
