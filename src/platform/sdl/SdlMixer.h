#pragma once
// SDL's audio and SDL2_mixer as plain calls for the sound services (AudioDevice, AudioClip): the
// device, channels that play decoded chunks, and WAV data. Chunks are opaque handles here.
//
// Sounds are read when they are loaded and brought to the samples the mixer plays (kRate, 16-bit,
// mono: the game's sounds are all mono), and a chunk only points at those samples, so a clip holds
// its sound once and its first play converts nothing. A device that insists on another format gets
// the samples converted once, at their first play.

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

    // The samples of a WAV in the file's own format.
    struct WavSamples {
        std::vector<uint8_t> bytes;
        uint16_t format = 0;
        int channels = 0, rate = 0;
        bool InMixerFormat() const;
    };
    // Reads WAV data (no device needed) and its length in seconds; false with `error` set when it is
    // not a readable WAV or its samples cannot be brought to the mixer's format.
    static bool ReadWav(const std::vector<uint8_t>& wav, WavSamples& samples, float& seconds,
                        std::string& error);
    // The samples in the mixer's format; empty when SDL cannot convert them. Touches no shared state,
    // so it may run on a worker thread.
    static std::vector<uint8_t> ToMixerFormat(WavSamples samples);
    // A chunk that plays `samples` in place (they must outlive it), converting them first if the open
    // device plays another format; null with `error` set when that fails.
    static void* ChunkOver(std::vector<uint8_t>& samples, std::string& error);
    // A chunk decoded by the mixer from a whole sound file (Ogg Vorbis) in the open device's format.
    static void* DecodeChunk(const std::vector<uint8_t>& file, std::string& error);
    static void FreeChunk(void* chunk);
};
