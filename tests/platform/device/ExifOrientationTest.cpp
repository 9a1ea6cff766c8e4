// The EXIF orientation note read from any bytes: a photo's note is found, and files that end inside
// or right after a segment read as "as stored" without reaching past their last byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/ExifOrientation.h"

namespace {
std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// An APP1 segment holding a big-endian TIFF block whose only entry is the orientation.
std::string Exif(char orientation) {
    std::string tiff = std::string("MM\x00\x2A\x00\x00\x00\x08\x00\x01", 10) +
                       std::string("\x01\x12\x00\x03\x00\x00\x00\x01\x00", 9) + orientation +
                       std::string(6, '\0');
    std::string body = std::string("Exif\0\0", 6) + tiff;
    const size_t length = body.size() + 2;
    return std::string("\xFF\xE1", 2) + char(length >> 8) + char(length) + body;
}

const std::string kSoi("\xFF\xD8", 2);
}  // namespace

TEST(ExifOrientationTest, ReadsTheNoteOfAPhoto) {
    EXPECT_EQ(ExifOrientation::Read(Bytes(kSoi + Exif(6) + "\xFF\xD9")), 6);
    EXPECT_EQ(ExifOrientation::Read(Bytes(kSoi + Exif(9))), 1);  // not one of the eight
}

struct ShortFile {
    const char* what;
    std::string bytes;
};

class ExifOrientationShortFileTest : public testing::TestWithParam<ShortFile> {};

// Each file is copied into a vector of exactly its size, so a read past the end is one past the
// vector's last element (the sanitizer build checks every index).
TEST_P(ExifOrientationShortFileTest, ReadsAsStoredWithinTheBytes) {
    EXPECT_EQ(ExifOrientation::Read(Bytes(GetParam().bytes)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExifOrientationShortFileTest,
    testing::Values(ShortFile{"empty segment at the end", kSoi + std::string("\xFF\x23\x00\x02", 4)},
                    ShortFile{"empty APP1 at the end", kSoi + std::string("\xFF\xE1\x00\x02", 4)},
                    ShortFile{"segment longer than the file", kSoi + std::string("\xFF\xE1\x01\x00Exif", 8)},
                    ShortFile{"TIFF block cut inside its entry", kSoi + Exif(6).substr(0, 24)},
                    ShortFile{"nothing after the start", kSoi}, ShortFile{"no bytes", ""}),
    [](const testing::TestParamInfo<ShortFile>& info) {
        std::string name;
        for (char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });
