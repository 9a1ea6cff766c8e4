#pragma once
// The length of an Ogg Vorbis file from its pages alone, without decoding: the sample rate from the
// identification header and the sample count from the last page's granule position. The web build
// ships its sounds as Ogg Vorbis, and a clip's length must be known with no sound device open.

#include <cstdint>
#include <vector>

namespace OggLength {

// Seconds of sound in `data`; false when it is not an Ogg Vorbis stream with a known end.
bool Measure(const std::vector<uint8_t>& data, float& seconds);

}  // namespace OggLength
