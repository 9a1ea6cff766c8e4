#pragma once
// A picture the game can draw: RGBA8 pixels kept in memory (so screen captures and pixel reads work
// headless) and uploaded to the renderer when first drawn after a change. A picture loaded from the
// game's files knows only its size until its pixels are first needed (drawn or read): a scene that
// loads fifty pictures to show one decodes one.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Texture {
  public:
    // Rgba8: four bytes a pixel. Alpha8: one byte of coverage a pixel, the colour white (the glyph
    // atlases: a quarter of the memory).
    enum class Format { Rgba8, Alpha8 };
    Texture(int width, int height, Format format = Format::Rgba8);  // transparent black
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads one of the game's own PNG/JPG files; nullptr (logged) when missing, unreadable or cut
    // short. The pixels are decoded when first needed; a body that then fails to decode is logged
    // and leaves the picture transparent. Pictures from outside the game go through OutsideImage.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // Decodes a bundled PNG/JPG held in memory (stb_image); nullptr when broken.
    static std::shared_ptr<Texture> Decode(const void* data, size_t size, const std::string& name);
    static constexpr long long kMaxBundledFileBytes = 64ll << 20;
    static constexpr int kMaxSide = 16384;
    // A copy scaled to fit in maxSize x maxSize (box filter), or this texture's copy if it fits.
    std::shared_ptr<Texture> ScaledToFit(int maxSize) const;
    // True when every pixel is opaque (screen captures): written as 24-bit RGB.
    bool opaque = false;

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Alpha8 ? 1 : 4; }
    // Row-major RGBA8 (or A8 for Alpha8), row 0 at the top.
    const std::vector<uint8_t>& pixels() const;
    std::vector<uint8_t>& MutablePixels();  // marks the texture changed
    Color GetPixel(int x, int y) const;     // x, y from the top-left; outside gives clear
    void SetPixel(int x, int y, Color c);
    // True once the pixels are in memory (always, for a picture made in code).
    bool decoded() const { return source_.empty(); }
    // Bytes the CPU pixels take now (none before decoding).
    size_t heldBytes() const { return pixels_.capacity(); }
    // Drops the decoded pixels of a picture loaded from the game's files and unchanged since, so they
    // are decoded again when next needed (the renderer's own copy stays valid: the version is the
    // same). False, and nothing dropped, for pictures made or changed in code.
    bool ForgetPixels();
    // The frame this picture was last queued for drawing (Graphics stamps it); -1 before that.
    mutable long long lastDrawnFrame = -1;
    void Apply() { ++version_; }
    unsigned version() const { return version_; }

    // The renderer's own copy (an SDL_Texture), owned and refreshed by the SDL backend.
    void* backendHandle = nullptr;
    unsigned backendVersion = ~0u;

  private:
    void Decompress() const;

    int width_, height_;
    Format format_ = Format::Rgba8;
    mutable std::vector<uint8_t> pixels_;
    // The file the pixels still have to be decoded from; empty once they are in memory.
    mutable std::filesystem::path source_;
    std::filesystem::path file_;      // the game's file it came from, if any
    mutable bool asDecoded_ = false;  // the pixels are the file's, unchanged
    unsigned version_ = 0;
};
