/*
 * Turns WAV or Ogg Vorbis bytes into a chunk the mixer can play. FromWav sorts the input three
 * ways: Ogg stays encoded until Chunk has it decoded, WAV already in the mixer's format is kept as
 * samples, and other WAV joins a shared list to be converted on a worker. StartConverting,
 * Converted and Settle carry that conversion through mutable fields, so const calls can finish it.
 * Chunk only polls the worker, while bytes waits for it.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/OggLength.h"
#include "platform/core/Background.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlMixer.h"

namespace {
constexpr long long kMaxClipBytes = 32ll << 20;

// Writes the lowest byte first whatever the host's byte order, as RIFF needs: 0x01020304 goes out
// as 04 03 02 01.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
}  // namespace

AudioClip::~AudioClip() {
    // The mixer must not play a chunk that is gone; sources hold their clip, so this runs only after
    // every source that used it let go, but a one-shot may still be sounding.
    if (chunk_) {
        if (AudioDevice::IsOpen())
            for (int c = 0; c < AudioDevice::kChannels; ++c)
                if (SdlMixer::ChunkOn(c) == chunk_) SdlMixer::Halt(c);
        SdlMixer::FreeChunk(chunk_);
    }
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<uint8_t> bytes, const std::string& name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    std::string error;
    SdlMixer::WavSamples wav;
    const bool fits = !bytes.empty() && bytes.size() <= static_cast<size_t>(kMaxClipBytes);
    // Measure sets the length only when it succeeds, so a WAV falls through to ReadWav with
    // length_ still 0.
    if (fits && OggLength::Measure(bytes, clip->length_)) {
        clip->ogg_ = std::move(bytes);  // the mixer decodes it when it first plays
    } else if (!fits || !SdlMixer::ReadWav(bytes, wav, clip->length_, error)) {
        Log::WarnOnce("clip:" + name, "sound '" + name + "' is not a readable WAV or Ogg Vorbis");
        return nullptr;
    } else if (wav.InMixerFormat()) {
        clip->samples_ = std::move(wav.bytes);
    } else {
        clip->unconverted_ = std::move(wav);
        clip->converting_ = true;
        // The list holds weak pointers, so a clip dropped before its conversion starts is freed as
        // usual and skipped by ConvertWaitingClips.
        Unconverted().push_back(clip);
    }
    clip->name = name;
    return clip;
}

std::vector<std::weak_ptr<AudioClip>>& AudioClip::Unconverted() {
    static std::vector<std::weak_ptr<AudioClip>> clips;
    return clips;
}

void AudioClip::ConvertWaitingClips() {
    for (auto& waiting : Unconverted())
        if (auto clip = waiting.lock()) clip->StartConverting();
    Unconverted().clear();
}

void AudioClip::StartConverting() const {
    // A valid future means the work has already begun. Starting twice would convert the emptied
    // unconverted_, whose samples were moved out the first time.
    if (!converting_ || conversion_.valid()) return;
    // The task owns the samples it reads, so the worker touches no field of the clip.
    conversion_ = Background::Start([wav = std::move(unconverted_)] { return SdlMixer::ToMixerFormat(wav); });
}

bool AudioClip::Converted() const {
    if (!converting_) return true;
    StartConverting();
    // A zero wait only polls. Any answer but timeout counts as ended, so the get() in Settle does
    // not wait for a running worker.
    if (conversion_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
    Settle();
    return true;
}

void AudioClip::Settle() const {
    if (!converting_) return;
    StartConverting();
    // get() blocks until the worker is done and leaves the future invalid, so converting_ must be
    // cleared with it or the next call would start a second conversion.
    samples_ = conversion_.get();
    converting_ = false;
    if (samples_.empty()) Log::WarnOnce("clip:" + name, "sound '" + name + "' could not be converted");
}

size_t AudioClip::bytes() const {
    Settle();
    return samples_.size() + ogg_.size();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    // A failed file_size returns the largest value, which turns into -1 in the cast and would pass
    // the limit; ec is what catches it.
    if (ec || !in || static_cast<long long>(size) > kMaxClipBytes) {
        Log::WarnOnce("clip:" + file.string(), "cannot read sound " + file.string());
        return nullptr;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        Log::WarnOnce("clip:" + file.string(), "cannot read sound " + file.string());
        return nullptr;
    }
    return FromWav(std::move(bytes), file.stem().string());
}

void* AudioClip::Chunk() {
    // A clip whose conversion gave nothing counts as silent, so later calls return null without
    // opening the device.
    const bool silent = samples_.empty() && ogg_.empty() && !converting_;
    if (chunk_ || chunkFailed_ || silent || !AudioDevice::OpenOnFirstUse()) return chunk_;
    if (!Converted()) return nullptr;  // never waits for the resampler: the source asks again
    std::string error = "its samples could not be converted";
    // ChunkOver wraps samples_ in place, so the vector must stay unchanged for as long as chunk_
    // exists.
    if (!samples_.empty() || !ogg_.empty())
        chunk_ = ogg_.empty() ? SdlMixer::ChunkOver(samples_, error) : SdlMixer::DecodeChunk(ogg_, error);
    if (!chunk_) {
        chunkFailed_ = true;
        Log::WarnOnce("clip:" + name, "sound '" + name + "' cannot be played: " + error);
    }
    return chunk_;
}

std::vector<uint8_t> AudioClip::MakeWav(const std::vector<float>& samples, int sampleRate) {
    std::vector<uint8_t> out;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8 bytes: 36 covers "WAVE" (4), the format chunk (24) and
    // the data header (8). Three samples make 6 data bytes, a size field of 42 and a 50-byte file.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    // Clamping first keeps the cast in range: 2.0 becomes 32767, -1.0 becomes -32767 and 0.5
    // rounds to 16384.
    for (float s : samples)
        Put16(out,
              static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f))));
    return out;
}
