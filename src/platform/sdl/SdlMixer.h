#pragma once
// SDL's audio and SDL2_mixer as plain calls for the sound services (AudioDevice, AudioClip): the
// device, channels that play decoded chunks, and WAV data. Chunks are opaque handles here.
//
// Sounds are decoded when they are loaded, into the samples the mixer plays (kRate, 16-bit, mono:
// the game's sounds are all mono), and a chunk only points at those samples, so a clip holds its
// sound once and its first play converts nothing. A device that insists on another format gets the
// samples converted once, at their first play.

#include <cstdint>
#include <string>
#include <vector>

class SdlMixer {
  public:
    // Opens the audio device and the mixer with `channels` channels; false with `error` set when
    // there is no device.
    static bool Open(int channels, std::string& error);
    static constexpr int kRate = 44100;
    static constexpr int kOutputChannels = 1;
    static void Close();

    // Starts `chunk` on a free channel (endlessly when `loop`); the channel, or -1 when none is free.
    static int Play(void* chunk, bool loop);
    // Volume 0..1 of a channel.
    static void SetVolume(int channel, float volume);
    // `channel` -1 halts every channel.
    static void Halt(int channel);
    static void Pause(int channel);
    static void Resume(int channel);
    static bool Playing(int channel);
    // The chunk a channel last played.
    static const void* ChunkOn(int channel);

    // Decodes WAV data into samples in the mixer's format (no device needed), and their length in
    // seconds; false with `error` set when it is not a readable WAV.
    static bool DecodeWav(const std::vector<uint8_t>& wav, std::vector<uint8_t>& samples, float& seconds,
                          std::string& error);
    // A chunk that plays `samples` in place (they must outlive it), converting them first if the open
    // device plays another format; null with `error` set when that fails.
    static void* ChunkOver(std::vector<uint8_t>& samples, std::string& error);
    // A chunk decoded by the mixer from a whole sound file (Ogg Vorbis) in the open device's format.
    static void* DecodeChunk(const std::vector<uint8_t>& file, std::string& error);
    static void FreeChunk(void* chunk);
};
