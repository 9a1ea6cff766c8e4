/*
 * Keeps the mixer's open state and remembers which source started the sound on each channel. Play
 * records the owner once the mixer has picked a channel; the calls that later act on a channel
 * check that record first, so an outdated channel number cannot disturb another source's sound.
 * Opening can be put off: OpenOnFirstUse notes a request that comes too early, and OpenIfAsked
 * acts on it later.
 */
#include "platform/audio/AudioDevice.h"

#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/sdl/SdlMixer.h"

namespace {
struct State {
    bool open = false;
    // Stops the automatic attempts for good, as nothing clears it; a direct Open() still tries
    // again.
    bool triedAndFailed = false;
    bool openOnFirstUse = false;
    bool asked = false;  // a sound wanted the device before it was allowed to open
    // Counts successful openings and survives Close, so a reopened device shows as a new number.
    int openings = 0;
    // Which source started the sound on each channel; a finished channel is reused by the mixer, so
    // ownership is checked before a source touches it.
    std::array<const void*, AudioDevice::kChannels> owners{};
    long long started = 0;
};

State& S() {
    static State s;
    return s;
}

bool Owns(const void* owner, int channel) {
    // The range test must come before the array access, because a source whose Play failed passes
    // -1 here.
    return S().open && channel >= 0 && channel < AudioDevice::kChannels && S().owners[channel] == owner;
}
}  // namespace

bool AudioDevice::Open() {
    State& s = S();
    if (s.open) return true;
    if (std::string error; !SdlMixer::Open(kChannels, error)) {
        if (!s.triedAndFailed) Log::Warn("no sound device (", error, "): playing silent");
        s.triedAndFailed = true;
        return false;
    }
    s.owners.fill(nullptr);
    s.open = true;
    ++s.openings;
    return true;
}

void AudioDevice::AllowOpenOnFirstUse(bool allow) {
    S().openOnFirstUse = allow;
}

bool AudioDevice::OpenOnFirstUse() {
    State& s = S();
    if (!s.open && !s.openOnFirstUse) s.asked = true;
    if (s.open || !s.openOnFirstUse || s.triedAndFailed) return s.open;
    return Open();
}

void AudioDevice::OpenIfAsked() {
    State& s = S();
    if (!s.asked) return;
    // Cleared before the attempt, so one early request leads to one try at most.
    s.asked = false;
    if (!s.open && !s.triedAndFailed) Open();
}

int AudioDevice::Openings() {
    return S().openings;
}

void AudioDevice::Close() {
    State& s = S();
    // Drops a waiting request even when the device is already closed, so a later OpenIfAsked does
    // not open it.
    s.asked = false;
    if (!s.open) return;
    SdlMixer::Close();
    s.owners.fill(nullptr);
    s.open = false;
}

bool AudioDevice::IsOpen() {
    return S().open;
}

int AudioDevice::Play(const void* owner, void* chunk, bool loop, float volume) {
    if (!S().open || !chunk) return -1;
    int channel = SdlMixer::Play(chunk, loop);
    if (channel < 0 || channel >= kChannels) return -1;
    SdlMixer::SetVolume(channel, volume);
    // Replaces the source whose finished sound last used this channel; that source's later calls
    // for it are then ignored.
    S().owners[channel] = owner;
    ++S().started;
    return channel;
}

void AudioDevice::Stop(const void* owner, int channel) {
    if (!Owns(owner, channel)) return;
    SdlMixer::Halt(channel);
    S().owners[channel] = nullptr;
}

void AudioDevice::Pause(const void* owner, int channel) {
    if (Owns(owner, channel)) SdlMixer::Pause(channel);
}

void AudioDevice::Resume(const void* owner, int channel) {
    if (Owns(owner, channel)) SdlMixer::Resume(channel);
}

void AudioDevice::SetVolume(const void* owner, int channel, float volume) {
    if (Owns(owner, channel)) SdlMixer::SetVolume(channel, volume);
}

bool AudioDevice::Holds(const void* owner, int channel) {
    // A sound that ends by itself leaves its owner recorded, so the mixer has to be asked too.
    return Owns(owner, channel) && SdlMixer::Playing(channel);
}

int AudioDevice::ChannelsHeldBy(const void* owner) {
    int held = 0;
    for (int channel = 0; channel < kChannels; ++channel) held += Holds(owner, channel);
    return held;
}

long long AudioDevice::SoundsStarted() {
    return S().started;
}
