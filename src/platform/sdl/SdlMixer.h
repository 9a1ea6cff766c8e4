#pragma once
// SDL's audio and SDL2_mixer as plain calls for the sound services (AudioDevice, AudioClip): the
// device, channels that play decoded chunks, and WAV data. Chunks are opaque handles here.

#include <cstdint>
#include <string>
#include <vector>

class SdlMixer {
  public:
    // Opens the audio device and the mixer with `channels` channels; false with `error` set when
    // there is no device.
    static bool Open(int channels, std::string& error);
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

    // The length of WAV data in seconds; false when it is not a readable WAV.
    static bool MeasureWav(const std::vector<uint8_t>& data, float& seconds);
    // Decodes WAV data into a chunk; null with `error` set when it does not decode.
    static void* LoadChunk(const std::vector<uint8_t>& data, std::string& error);
    static void FreeChunk(void* chunk);
};
