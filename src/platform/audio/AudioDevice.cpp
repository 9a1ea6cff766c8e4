#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "platform/core/Log.h"

namespace {
struct State {
    bool open = false;
    bool triedAndFailed = false;
    // Which source started the sound on each channel; a finished channel is reused by the mixer, so
    // ownership is checked before a source touches it.
    std::array<const void*, AudioDevice::kChannels> owners{};
};

State& S() {
    static State s;
    return s;
}

bool Owns(const void* owner, int channel) {
    return S().open && channel >= 0 && channel < AudioDevice::kChannels && S().owners[channel] == owner;
}

int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME));
}
}  // namespace

bool AudioDevice::Open() {
    State& s = S();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (!s.triedAndFailed) Log::Warn("no sound device (", SDL_GetError(), "): playing silent");
        s.triedAndFailed = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    s.owners.fill(nullptr);
    s.open = true;
    return true;
}

void AudioDevice::Close() {
    State& s = S();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.owners.fill(nullptr);
    s.open = false;
}

bool AudioDevice::IsOpen() {
    return S().open;
}

int AudioDevice::Play(const void* owner, void* chunk, bool loop, float volume) {
    if (!S().open || !chunk) return -1;
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    Mix_Volume(channel, ToMixVolume(volume));
    S().owners[channel] = owner;
    return channel;
}

void AudioDevice::Stop(const void* owner, int channel) {
    if (!Owns(owner, channel)) return;
    Mix_HaltChannel(channel);
    S().owners[channel] = nullptr;
}

void AudioDevice::Pause(const void* owner, int channel) {
    if (Owns(owner, channel)) Mix_Pause(channel);
}

void AudioDevice::Resume(const void* owner, int channel) {
    if (Owns(owner, channel)) Mix_Resume(channel);
}

void AudioDevice::SetVolume(const void* owner, int channel, float volume) {
    if (Owns(owner, channel)) Mix_Volume(channel, ToMixVolume(volume));
}

bool AudioDevice::Holds(const void* owner, int channel) {
    return Owns(owner, channel) && Mix_Playing(channel);
}
