#include "platform/audio/OggLength.h"

#include <cstring>

namespace {
constexpr size_t kPageHeader = 27;  // "OggS", version, flags, granule (8), serial, sequence, crc, segments

uint64_t Le(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The page starting at `at`: its body's offset and size; false when it is not a whole page.
bool PageAt(const std::vector<uint8_t>& data, size_t at, size_t& body, size_t& bodySize) {
    if (at + kPageHeader > data.size() || std::memcmp(&data[at], "OggS", 4) != 0) return false;
    size_t segments = data[at + 26];
    body = at + kPageHeader + segments;
    if (body > data.size()) return false;
    bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += data[at + kPageHeader + i];
    return body + bodySize <= data.size();
}

// The identification header: packet type 1, "vorbis", version 0, channels, then the rate.
long RateOf(const std::vector<uint8_t>& data, size_t body, size_t bodySize) {
    if (bodySize < 16 || data[body] != 1 || std::memcmp(&data[body + 1], "vorbis", 6) != 0) return 0;
    if (Le(&data[body + 7], 4) != 0 || data[body + 11] == 0) return 0;
    return static_cast<long>(Le(&data[body + 12], 4));
}
}  // namespace

bool OggLength::Measure(const std::vector<uint8_t>& data, float& seconds) {
    size_t body = 0, bodySize = 0;
    if (!PageAt(data, 0, body, bodySize)) return false;
    long rate = RateOf(data, body, bodySize);
    if (rate <= 0) return false;
    // Pages where no packet ends carry granule -1; the last real one is the sample count.
    uint64_t samples = 0;
    bool found = false;
    for (size_t at = 0; PageAt(data, at, body, bodySize); at = body + bodySize) {
        uint64_t granule = Le(&data[at + 6], 8);
        if (granule != ~0ull) samples = granule, found = true;
    }
    if (!found || samples == 0) return false;
    seconds = static_cast<float>(static_cast<double>(samples) / rate);
    return true;
}
