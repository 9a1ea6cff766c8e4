/*
 * Finds the orientation noted in a JPEG held in memory and rearranges a texture's pixels to match.
 * Read walks the JPEG's segments and hands the TIFF part of the EXIF one to OrientationInTiff,
 * which searches the first directory for the tag. A failure on that path gives 1, and Upright
 * hands the picture back untouched for 1, so the two calls can be chained without a check between
 * them.
 */
#include "platform/device/ExifOrientation.h"

#include <cstring>

#include "platform/render/Texture.h"

namespace {
constexpr uint16_t kOrientationTag = 0x0112;

struct TiffReader {
    const uint8_t* data;
    size_t size;
    bool little;
    // Subtracting from size after the first test cannot wrap, while at + n could for a huge offset
    // read from the file.
    bool Has(size_t at, size_t n) const { return at <= size && n <= size - at; }
    // Does no bounds check, so Has must have covered the range first. The bytes 01 12 read
    // big-endian and 12 01 read little-endian both give 0x0112.
    uint32_t Get(size_t at, int bytes) const {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint32_t(data[at + i]) << (8 * (little ? i : bytes - 1 - i));
        return v;
    }
};

// The orientation entry of the first image directory of a TIFF block.
int OrientationInTiff(const uint8_t* tiff, size_t size) {
    if (size < 8 || !(std::memcmp(tiff, "II", 2) == 0 || std::memcmp(tiff, "MM", 2) == 0)) return 1;
    TiffReader r{tiff, size, tiff[0] == 'I'};
    size_t ifd = r.Get(4, 4);
    if (!r.Has(ifd, 2)) return 1;
    uint32_t entries = r.Get(ifd, 2);
    for (uint32_t i = 0; i < entries; ++i) {
        // A two-byte count precedes the 12-byte entries: in a directory at 8, entry 2 starts at 8
        // + 2 + 24 = 34.
        size_t at = ifd + 2 + size_t(i) * 12;
        if (!r.Has(at, 12)) return 1;
        if (r.Get(at, 2) != kOrientationTag) continue;
        // A 16-bit value fills the first two bytes of the entry's four-byte value field in either
        // byte order, so two bytes are read, not four.
        uint32_t value = r.Get(at + 8, 2);
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}
}  // namespace

int ExifOrientation::Read(const std::vector<uint8_t>& d) {
    // Skips the two-byte start-of-image marker, which has no length field.
    size_t at = 2;
    // The EXIF block is an APP1 segment ("Exif\0\0" + TIFF) among the segments before the scan.
    while (at + 4 <= d.size() && d[at] == 0xFF) {
        uint8_t marker = d[at + 1];
        if (marker == 0xDA || marker == 0xD9) break;
        // The length is big-endian and counts its own two bytes but not the marker. With length 16
        // at offset 2, the body is 14 bytes from offset 6 and the next segment starts at 20.
        size_t length = size_t(d[at + 2]) << 8 | d[at + 3];
        if (length < 2 || at + 2 + length > d.size()) break;
        // By pointer: a segment with an empty body may end exactly at the file's end.
        const uint8_t* body = d.data() + at + 4;
        size_t bodySize = length - 2;
        if (marker == 0xE1 && bodySize > 6 && std::memcmp(body, "Exif\0\0", 6) == 0)
            return OrientationInTiff(body + 6, bodySize - 6);
        at += 2 + length;
    }
    return 1;
}

std::shared_ptr<Texture> ExifOrientation::Upright(std::shared_ptr<Texture> picture, int orientation) {
    if (!picture || orientation <= 1 || orientation > 8) return picture;
    const int w = picture->width(), h = picture->height();
    const bool turned = orientation >= 5;
    auto out = std::make_shared<Texture>(turned ? h : w, turned ? w : h);
    const auto& src = picture->pixels();
    auto& dst = out->MutablePixels();
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            // Where the pixel shown at (x, y) is stored.
            int sx = x, sy = y;
            // Each case maps a shown pixel back to its stored one, so no target pixel is left
            // unfilled. For a 3 x 2 picture with orientation 6 the result is 2 x 3: (0, 0) reads
            // stored (0, 1) and (1, 0) reads stored (0, 0), a quarter turn clockwise.
            switch (orientation) {
                case 2:
                    sx = w - 1 - x;
                    break;
                case 3:
                    sx = w - 1 - x, sy = h - 1 - y;
                    break;
                case 4:
                    sy = h - 1 - y;
                    break;
                case 5:
                    sx = y, sy = x;
                    break;
                case 6:
                    sx = y, sy = h - 1 - x;
                    break;
                case 7:
                    sx = w - 1 - y, sy = h - 1 - x;
                    break;
                case 8:
                    sx = w - 1 - y, sy = x;
                    break;
            }
            std::memcpy(&dst[(size_t(y) * out->width() + x) * 4], &src[(size_t(sy) * w + sx) * 4], 4);
        }
    out->name = picture->name;
    return out;
}
