#pragma once
// Small file helpers for tests that write pictures and raw bytes into their own folder and read
// files back whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/device/ImageWriter.h"
#include "platform/render/Texture.h"

namespace TestFiles {

inline std::filesystem::path WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
}

inline std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An opaque w x h picture, `left` on its left half and `right` on its right, as PNG or JPG by the
// file's extension: the two halves tell whether a loader kept, flipped or scaled it.
inline std::filesystem::path WriteHalves(const std::filesystem::path& file, int w, int h,
                                         Color left = {1, 0, 0, 1}, Color right = {0, 1, 0, 1}) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel(x, y, x < w / 2 ? left : right);
    t.opaque = true;
    EXPECT_TRUE(ImageWriter::Write(t, file));
    return file;
}

}  // namespace TestFiles
