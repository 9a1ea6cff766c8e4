#pragma once
// Writes a texture as a PNG or JPG file (stb_image_write). The file appears whole or not at all:
// it is written beside the target under a temporary name and renamed.

#include <filesystem>
#include <vector>

class Texture;

class ImageWriter {
  public:
    // Opaque textures (screen captures) are written as 24-bit RGB, others with alpha.
    static bool WritePng(const Texture& texture, const std::filesystem::path& file);
    // JPG has no alpha: the colour is written as it is. quality 1..100.
    static bool WriteJpg(const Texture& texture, const std::filesystem::path& file, int quality = 90);
    // The encoded file in memory, empty when the picture cannot be encoded. Logs nothing and touches
    // no shared state, so a worker thread may encode a texture that no one else changes meanwhile.
    static std::vector<unsigned char> EncodePng(const Texture& texture);
    static std::vector<unsigned char> EncodeJpg(const Texture& texture, int quality = 90);
    // By extension: ".png", ".jpg" or ".jpeg" (any case); false for anything else.
    static bool Write(const Texture& texture, const std::filesystem::path& file);
};
