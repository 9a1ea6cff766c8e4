#pragma once
// A sound the game can play: the file's bytes, decoded into a mixer chunk the first time it plays
// with a sound device open. Its length is known without a device, so sources keep exact
// play/pause state in silent and headless runs too.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AudioClip {
  public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A WAV file; nullptr (logged once) when missing or broken.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // A WAV held in memory (generated sounds, tests).
    static std::shared_ptr<AudioClip> FromWav(std::vector<uint8_t> bytes, const std::string& name);
    // A mono 16-bit WAV made from samples in -1..1 (tones for tests and tools).
    static std::vector<uint8_t> MakeWav(const std::vector<float>& samples, int sampleRate);

    std::string name;
    // Seconds.
    float length() const { return length_; }
    // The decoded Mix_Chunk, or null when there is no sound device or the data does not decode.
    void* Chunk();

  private:
    AudioClip() = default;
    std::vector<uint8_t> data_;
    void* chunk_ = nullptr;
    bool decodeFailed_ = false;
    float length_ = 0;
};
