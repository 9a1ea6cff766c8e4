#pragma once
// What a picture from outside the game says about itself before a single pixel is decoded: its
// format (from the signature, not the file name) and its declared width and height. Every read is
// bounds-checked against the bytes at hand, so any file at all can be put through it.

#include <cstdint>
#include <string>
#include <vector>

enum class OutsideImageFormat { Unknown, Png, Jpeg };

struct OutsideImageHeader {
    OutsideImageFormat format = OutsideImageFormat::Unknown;
    long long width = 0, height = 0;

    // The format and declared size; format Unknown (and a reason) when the bytes are neither a PNG
    // nor a JPEG, or the size cannot be found in the header.
    static OutsideImageHeader Read(const std::vector<uint8_t>& bytes, std::string& why);
};
