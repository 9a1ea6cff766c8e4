// The length of an Ogg Vorbis clip read from its pages: hand-made streams with the page layout
// an encoder writes (headers first, granule -1 on pages where no packet ends).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/OggLength.h"

namespace {

constexpr uint64_t kNoGranule = ~0ull;

// `bytes` little-endian bytes of `v`; past its eighth byte a field is zeros.
void PutLe(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<uint8_t>(v >> (8 * i)) : 0);
}

void Page(std::vector<uint8_t>& out, uint64_t granule, const std::vector<uint8_t>& body) {
    out.insert(out.end(), {'O', 'g', 'g', 'S', 0, 0});
    PutLe(out, granule, 8);
    PutLe(out, 7, 4);  // serial
    PutLe(out, 0, 8);  // sequence and checksum, which the length does not need
    std::vector<uint8_t> lacing;
    size_t left = body.size();
    for (; left >= 255; left -= 255) lacing.push_back(255);
    lacing.push_back(static_cast<uint8_t>(left));
    out.push_back(static_cast<uint8_t>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), body.begin(), body.end());
}

std::vector<uint8_t> IdHeader(uint32_t rate, const std::string& codec = "vorbis") {
    std::vector<uint8_t> h(codec.begin(), codec.end());
    h.insert(h.begin(), 1);  // the identification packet's type
    PutLe(h, 0, 4);          // version
    h.push_back(1);          // channels
    PutLe(h, rate, 4);
    PutLe(h, 0, 12);  // bitrates
    h.push_back(0xb8);
    h.push_back(1);
    return h;
}

std::vector<uint8_t> Audio(size_t bytes) {
    return std::vector<uint8_t>(bytes, 0x55);
}

struct OggCase {
    const char* name;
    std::vector<uint8_t> (*make)();
    bool ok;
    float seconds;
};
void PrintTo(const OggCase& c, std::ostream* os) {
    *os << c.name;
}

const OggCase kCases[] = {
    {"LastGranuleOverTheRate",
     [] {
         std::vector<uint8_t> s;
         Page(s, 0, IdHeader(22050));
         Page(s, 0, Audio(300));           // comments and codebooks
         Page(s, kNoGranule, Audio(600));  // a packet that runs on into the next page
         Page(s, 22050, Audio(400));
         Page(s, 55125, Audio(90));
         return s;
     },
     true, 2.5f},
    {"TrailingPageWithoutAnEnd",
     [] {
         std::vector<uint8_t> s;
         Page(s, 0, IdHeader(44100));
         Page(s, 44100, Audio(200));
         Page(s, kNoGranule, Audio(255));
         return s;
     },
     true, 1.f},
    {"CutInsideTheLastPageCountsTheWholePages",
     [] {
         std::vector<uint8_t> s;
         Page(s, 0, IdHeader(8000));
         Page(s, 4000, Audio(100));
         Page(s, 8000, Audio(100));
         s.resize(s.size() - 30);
         return s;
     },
     true, 0.5f},
    {"NotOgg", [] { return std::vector<uint8_t>{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}; }, false,
     0},
    {"AnotherCodec",
     [] {
         std::vector<uint8_t> s;
         Page(s, 0, IdHeader(48000, "theora"));
         Page(s, 48000, Audio(100));
         return s;
     },
     false, 0},
    {"NoRate",
     [] {
         std::vector<uint8_t> s;
         Page(s, 0, IdHeader(0));
         Page(s, 48000, Audio(100));
         return s;
     },
     false, 0},
    {"HeadersOnly",
     [] {
         std::vector<uint8_t> s;
         Page(s, 0, IdHeader(22050));
         return s;
     },
     false, 0},
    {"Empty", [] { return std::vector<uint8_t>{}; }, false, 0},
};

class OggLengthTest : public ::testing::TestWithParam<OggCase> {};

TEST_P(OggLengthTest, MeasuresTheStreamOrRefusesIt) {
    float seconds = -1;
    EXPECT_EQ(OggLength::Measure(GetParam().make(), seconds), GetParam().ok);
    if (GetParam().ok) {
        EXPECT_FLOAT_EQ(seconds, GetParam().seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, OggLengthTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
