#pragma once
// Loads pictures from outside the game (a picked or dropped file, the album) into textures. Such a
// file may be anything, so it goes through three gates:
//  1. before decoding: a regular file under a size cap, a PNG or JPEG by its signature, and a
//     declared size small enough to decode (a tiny file that claims 60000 x 60000 pixels is refused
//     without allocating a pixel);
//  2. the decoding itself (SDL2_image) runs in a short-lived child process with a memory cap and a
//     time limit, so a file that makes the decoder loop, crash or swell is refused, not the game;
//  3. the child scales the picture to the size asked for and turns it upright (EXIF orientation)
//     before sending the pixels back.
// Bundled pictures never come here: they are ours and stb_image reads them (Texture::Load).

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/device/OutsideImageHeader.h"
#include "platform/device/SandboxedRun.h"

class Texture;

class OutsideImage {
  public:
    static constexpr long long kMaxFileBytes = 64ll << 20;
    static constexpr long long kMaxPixels = 40'000'000;
    static constexpr int kMaxSide = 16384;

    // The picture scaled to fit maxSize x maxSize (0 keeps its size); nullptr when refused, with one
    // log line "Couldn't load texture from <path> (<why>)".
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file, int maxSize = 0);
    // The first gate on bytes already read (no file, no child): the header of a picture small
    // enough to decode, or format Unknown and `why` when refused.
    static OutsideImageHeader CheckBeforeDecoding(const std::vector<uint8_t>& bytes, std::string& why);

    // Turns the file's bytes into pixels of exactly the declared size; runs inside the child.
    // Empty means SDL2_image. Tests put stand-ins here (one that hangs, one that crashes).
    using Decoder = std::function<std::shared_ptr<Texture>(const std::vector<uint8_t>& bytes)>;
    static inline Decoder decoder;
    static inline SandboxLimits limits;

    // The default decoder, SDL2_image; nullptr when the bytes are broken.
    static std::shared_ptr<Texture> DecodeWithSdlImage(const std::vector<uint8_t>& bytes);
};
