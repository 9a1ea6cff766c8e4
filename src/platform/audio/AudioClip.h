#pragma once
// A sound the game can play, read when it is loaded and held as the samples the mixer plays (the
// file's bytes are not kept). A file in another format is converted on a worker thread once the game
// has shown its first frame (ConvertWaitingClips), so start-up never waits for the resampler, and a
// play asked for before the conversion ends waits for it without holding up the frame. Its first play opens
// the sound device if none is open yet, and wraps the samples in a mixer chunk without copying or converting
// them, so the first touch of a scene does not stall. Its length is known without a device, so sources keep
// exact play/pause state in silent and headless runs too.

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlMixer.h"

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
    // The Mix_Chunk to play, or null when there is no sound device, the samples are still being
    // converted (Converting()), or the device's format cannot be made from them.
    void* Chunk();
    // The samples are not in the mixer's format yet.
    bool Converting() const { return converting_; }
    // Starts converting, on a worker, every clip loaded so far that needs it.
    static void ConvertWaitingClips();
    // Bytes of samples held.
    size_t bytes() const;

  private:
    AudioClip() = default;
    static std::vector<std::weak_ptr<AudioClip>>& Unconverted();
    void StartConverting() const;
    // Whether the conversion has ended (taking its samples), starting it if it has not begun.
    bool Converted() const;
    // Waits for the conversion, if there is one.
    void Settle() const;
    mutable std::vector<uint8_t> samples_;
    mutable SdlMixer::WavSamples unconverted_;
    mutable std::future<std::vector<uint8_t>> conversion_;
    mutable bool converting_ = false;
    std::vector<uint8_t> ogg_;  // an Ogg Vorbis file, kept whole until the mixer decodes it
    void* chunk_ = nullptr;
    bool chunkFailed_ = false;
    float length_ = 0;
};
