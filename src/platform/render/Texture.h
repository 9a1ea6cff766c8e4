#pragma once
// A picture the game can draw: RGBA8 pixels kept in memory (so screen captures and pixel reads work
// headless) and uploaded to the renderer when first drawn after a change.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Texture {
  public:
    Texture(int width, int height);  // transparent black
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG/JPG; nullptr (logged) when the file is missing or broken.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // Decodes a bundled PNG/JPG held in memory (stb_image); nullptr when broken.
    static std::shared_ptr<Texture> Decode(const void* data, size_t size, const std::string& name);
    // Loads a picture from outside the game (the gallery, a dropped file) with SDL2_image: only PNG
    // and JPEG, refused before decoding when the file or its pixel count is too big, and scaled down
    // so that neither side exceeds `maxSize`. nullptr (logged) when refused or broken.
    static std::shared_ptr<Texture> LoadExternal(const std::filesystem::path& file, int maxSize = 2048);
    static constexpr long long kMaxExternalFileBytes = 64ll << 20;
    static constexpr long long kMaxExternalPixels = 40'000'000;
    static constexpr int kMaxSide = 16384;
    // A copy scaled to fit in maxSize x maxSize (box filter), or this texture's copy if it fits.
    std::shared_ptr<Texture> ScaledToFit(int maxSize) const;
    // True when every pixel is opaque (screen captures): written as 24-bit RGB.
    bool opaque = false;

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    // Row-major RGBA8, row 0 at the top.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& MutablePixels();  // marks the texture changed
    Color GetPixel(int x, int y) const;     // x, y from the top-left; outside gives clear
    void SetPixel(int x, int y, Color c);
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

    // The renderer's own copy (an SDL_Texture), owned and refreshed by the SDL backend.
    void* backendHandle = nullptr;
    unsigned backendVersion = ~0u;

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    unsigned version_ = 0;
};
