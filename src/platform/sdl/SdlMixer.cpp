/*
 * Wraps SDL audio and SDL_mixer for sounds held as samples in memory. A WAV goes through ReadWav,
 * then ToMixerFormat if its format differs, and ChunkOver makes a playable chunk that points at
 * the result. DecodeChunk is the other way in, where the mixer decodes a whole file and the chunk
 * owns its samples. Both ways of making a chunk need the mixer open; ReadWav and ToMixerFormat do
 * not.
 */
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

bool SdlMixer::Open(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, 1024) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channels);
    return true;
}

void SdlMixer::Close() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixer::Play(void* chunk, bool loop) {
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end and 0 plays
    // once.
    return Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
}

void SdlMixer::SetVolume(int channel, float volume) {
    // Maps 0..1 onto the mixer's 0..128, rounded: 0.5 gives 64. Values outside the range are
    // clamped first.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlMixer::Halt(int channel) {
    Mix_HaltChannel(channel);
}
void SdlMixer::Pause(int channel) {
    Mix_Pause(channel);
}
void SdlMixer::Resume(int channel) {
    Mix_Resume(channel);
}
bool SdlMixer::Playing(int channel) {
    return Mix_Playing(channel) != 0;
}
const void* SdlMixer::ChunkOn(int channel) {
    return Mix_GetChunk(channel);
}

namespace {
// Converts samples from one format to another in place; false when SDL cannot.
bool Convert(std::vector<uint8_t>& samples, SDL_AudioFormat fromFormat, int fromChannels, int fromRate,
             SDL_AudioFormat toFormat, int toChannels, int toRate) {
    SDL_AudioCVT cvt;
    int need = SDL_BuildAudioCVT(&cvt, fromFormat, static_cast<Uint8>(fromChannels), fromRate, toFormat,
                                 static_cast<Uint8>(toChannels), toRate);
    if (need < 0) return false;
    // Zero means the two formats already match, so the samples stay as they are.
    if (need == 0) return true;
    cvt.len = static_cast<int>(samples.size());
    // SDL converts within the one buffer, which must hold the largest intermediate stage: len_mult
    // times the input. The real length, len_cvt, is known only afterwards, hence the second
    // resize.
    samples.resize(samples.size() * static_cast<size_t>(std::max(1, cvt.len_mult)));
    cvt.buf = samples.data();
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    samples.resize(static_cast<size_t>(cvt.len_cvt));
    samples.shrink_to_fit();
    return true;
}
}  // namespace

bool SdlMixer::WavSamples::InMixerFormat() const {
    return format == AUDIO_S16SYS && channels == kOutputChannels && rate == kRate;
}

bool SdlMixer::ReadWav(const std::vector<uint8_t>& wav, WavSamples& samples, float& seconds,
                       std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    // Bytes of one sample across all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    SDL_AudioCVT cvt;
    // Building the converter only tests that the conversion is possible; nothing is converted
    // here. Checking frameBytes and freq first also keeps the divisions below from dividing by
    // zero.
    if (frameBytes <= 0 || spec.freq <= 0 ||
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, kOutputChannels, kRate) <
            0) {
        SDL_FreeWAV(buffer);
        error = frameBytes <= 0 || spec.freq <= 0 ? "no samples" : SDL_GetError();
        return false;
    }
    // For 88200 bytes of 16-bit mono at 44100 Hz this is 44100 frames, so 1 second.
    seconds = static_cast<float>(length / static_cast<Uint32>(frameBytes)) / static_cast<float>(spec.freq);
    samples.bytes.assign(buffer, buffer + length);
    samples.format = spec.format;
    samples.channels = spec.channels;
    samples.rate = spec.freq;
    SDL_FreeWAV(buffer);
    return true;
}

std::vector<uint8_t> SdlMixer::ToMixerFormat(WavSamples samples) {
    if (!Convert(samples.bytes, samples.format, samples.channels, samples.rate, AUDIO_S16SYS, kOutputChannels,
                 kRate))
        samples.bytes.clear();
    return std::move(samples.bytes);
}

// Expects samples in the mixer's format; after a conversion they hold the device's format instead.
void* SdlMixer::ChunkOver(std::vector<uint8_t>& samples, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) {
        error = "the mixer is closed";
        return nullptr;
    }
    if ((rate != kRate || format != AUDIO_S16SYS || channels != kOutputChannels) &&
        !Convert(samples, AUDIO_S16SYS, kOutputChannels, kRate, format, channels, rate)) {
        error = SDL_GetError();
        return nullptr;
    }
    // The chunk keeps this pointer without copying, so the vector must not be resized or freed
    // while the chunk is in use.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples.data(), static_cast<Uint32>(samples.size()));
    if (!chunk) error = Mix_GetError();
    return chunk;
}

void* SdlMixer::DecodeChunk(const std::vector<uint8_t>& file, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) error = Mix_GetError();
    return chunk;
}

void SdlMixer::FreeChunk(void* chunk) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}
