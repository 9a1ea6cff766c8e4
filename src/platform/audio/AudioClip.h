#pragma once
// A sound the game can play, read when it is loaded and brought to the samples the mixer plays (the
// file's bytes are not kept); a file in another format is converted on a worker thread meanwhile, so
// loading does not wait for the resampler. Its first play opens the sound device if none is open yet, and
// wraps the samples in a mixer chunk without copying or converting them, so the first touch of a scene does
// not stall. Its length is known without a device, so sources keep exact play/pause state in
// silent and headless runs too.

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
  public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A WAV or Ogg Vorbis file; nullptr (logged once) when missing or broken.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // A WAV held in memory (generated sounds, tests).
    static std::shared_ptr<AudioClip> FromWav(std::vector<uint8_t> bytes, const std::string& name);
    // A mono 16-bit WAV made from samples in -1..1 (tones for tests and tools).
    static std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int sampleRate);

    std::string name;
    // Seconds.
    float length() const { return length_; }
    // The Mix_Chunk to play, or null when there is no sound device or the device's format cannot be
    // made from the samples.
    void* Chunk();
    // Bytes of samples held.
    size_t bytes() const;

  private:
    AudioClip() = default;
    // Waits for the samples being converted, if they still are.
    void Settle() const;
    mutable std::vector<uint8_t> samples_;
    mutable std::future<std::vector<uint8_t>> converting_;
    std::vector<uint8_t> ogg_;  // an Ogg Vorbis file, kept whole until the mixer decodes it
    void* chunk_ = nullptr;
    bool chunkFailed_ = false;
    float length_ = 0;
};
