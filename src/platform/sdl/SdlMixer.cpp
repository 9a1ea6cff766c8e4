#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

bool SdlMixer::Open(int channels, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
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
    return Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(chunk), loop ? -1 : 0);
}

void SdlMixer::SetVolume(int channel, float volume) {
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

bool SdlMixer::MeasureWav(const std::vector<uint8_t>& data, float& seconds) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return false;
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return false;
    seconds = static_cast<float>(length / static_cast<Uint32>(frameBytes)) / static_cast<float>(spec.freq);
    return true;
}

void* SdlMixer::LoadChunk(const std::vector<uint8_t>& data, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) error = Mix_GetError();
    return chunk;
}

void SdlMixer::FreeChunk(void* chunk) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}
