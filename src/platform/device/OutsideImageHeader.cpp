#include "platform/device/OutsideImageHeader.h"

#include <cstring>

namespace {
bool IsPng(const std::vector<uint8_t>& d) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return d.size() >= 8 && std::memcmp(d.data(), signature, 8) == 0;
}

bool IsJpeg(const std::vector<uint8_t>& d) {
    return d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
}

long long BigEndian(const std::vector<uint8_t>& d, size_t at, int bytes) {
    long long v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | d[at + i];
    return v;
}

// The first chunk of a PNG must be IHDR: width and height as 32-bit big-endian numbers.
bool PngSize(const std::vector<uint8_t>& d, long long& w, long long& h) {
    if (d.size() < 24 || std::memcmp(&d[12], "IHDR", 4) != 0) return false;
    w = BigEndian(d, 16, 4);
    h = BigEndian(d, 20, 4);
    return true;
}

// Start-of-frame markers carry the size; C4 (Huffman tables), C8 and CC (arithmetic coding
// tables) share the range but are not frames.
bool IsFrameMarker(uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Walks the JPEG's segments up to its frame header. Markers without a length (restart markers,
// TEM) are stepped over; the scan data starts after SOS, so reaching it first means no size.
bool JpegSize(const std::vector<uint8_t>& d, long long& w, long long& h) {
    size_t at = 2;
    while (at + 1 < d.size()) {
        if (d[at] != 0xFF) return false;
        uint8_t marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9 || at + 4 > d.size()) return false;
        size_t length = static_cast<size_t>(BigEndian(d, at + 2, 2));
        if (length < 2) return false;
        if (IsFrameMarker(marker)) {
            if (at + 9 > d.size()) return false;
            h = BigEndian(d, at + 5, 2);
            w = BigEndian(d, at + 7, 2);
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// A JPEG cut short still decodes (the library fills the missing rows with grey), so it is refused
// here: after the first scan starts, the end-of-image marker must follow. Scan data never holds
// FF D9 (an FF in it is stuffed as FF 00), and a thumbnail's own end marker comes before the scan.
bool JpegHasEnd(const std::vector<uint8_t>& d) {
    size_t at = 2;
    while (at + 4 <= d.size() && d[at] == 0xFF) {
        uint8_t marker = d[at + 1];
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == 0xDA) break;
        at += 2 + static_cast<size_t>(BigEndian(d, at + 2, 2));
    }
    for (size_t i = at; i + 1 < d.size(); ++i)
        if (d[i] == 0xFF && d[i + 1] == 0xD9) return true;
    return false;
}
}  // namespace

OutsideImageHeader OutsideImageHeader::Read(const std::vector<uint8_t>& bytes, std::string& why) {
    OutsideImageHeader header;
    bool sized = false;
    if (IsPng(bytes)) {
        header.format = OutsideImageFormat::Png;
        sized = PngSize(bytes, header.width, header.height);
    } else if (IsJpeg(bytes)) {
        header.format = OutsideImageFormat::Jpeg;
        sized = JpegSize(bytes, header.width, header.height);
    } else {
        why = "not a PNG or JPEG";
        return header;
    }
    if (!sized || header.width <= 0 || header.height <= 0) {
        why = "its header gives no size";
        header = {};
    } else if (header.format == OutsideImageFormat::Jpeg && !JpegHasEnd(bytes)) {
        why = "cut short";
        header = {};
    }
    return header;
}
