/*
 * Holds the sample buffer's operations and its export. Voices mix into the buffer without a level
 * limit, Normalize and the optional Fades finish it, and WriteWav clamps what remains to 16 bits.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

// Keeps at least one sample, so the modulo in Add never divides by zero.
Clip::Clip(float seconds, int sampleRate)
    : rate(sampleRate), samples(static_cast<size_t>(std::max(1.f, seconds * sampleRate))) {}

void Clip::Add(long i, float v, bool wrap) {
    const long n = static_cast<long>(samples.size());
    // `%` keeps the sign, hence the second step: with n = 100, -3 becomes 97 and 250 becomes 50.
    if (wrap) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) samples[static_cast<size_t>(i)] += v;
}

void Clip::Normalize(float peak) {
    float m = 0.f;
    for (float s : samples) m = std::max(m, std::fabs(s));
    // A silent clip stays as it is, avoiding a division by zero.
    if (m <= 1e-9f) return;
    for (float& s : samples) s *= peak / m;
}

void Clip::Fades(float inSeconds, float outSeconds) {
    const int fi = static_cast<int>(inSeconds * rate), fo = static_cast<int>(outSeconds * rate), n = Size();
    for (int i = 0; i < fi && i < n; ++i) samples[i] *= static_cast<float>(i) / fi;
    for (int i = 0; i < fo && i < n; ++i) samples[n - 1 - i] *= static_cast<float>(i) / fo;
}

namespace {
// Writes the low byte first, as WAV requires, whatever the machine's own byte order.
void Put32(std::FILE* f, uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void Put16(std::FILE* f, uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}
}  // namespace

bool WriteWav(const std::string& path, const Clip& clip) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The size excludes the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
    // header make 36.
    Put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);  // PCM format chunk
    Put16(f, 1);
    Put16(f, 1);  // mono
    Put32(f, static_cast<uint32_t>(clip.rate));
    Put32(f, static_cast<uint32_t>(clip.rate * 2));
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, dataBytes);
    for (float s : clip.samples) {
        const float c = std::clamp(s, -1.f, 1.f);
        // Scaling by 32767 keeps both extremes within 16 bits: -1 becomes -32767.
        Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.f))));
    }
    return std::fclose(f) == 0;
}
