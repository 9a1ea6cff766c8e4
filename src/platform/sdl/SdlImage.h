#pragma once
// SDL2_image as two plain calls for the outside picture loader: loading the image libraries once,
// and decoding PNG or JPEG bytes into an RGBA texture. The loader checks the bytes and runs the
// decoding in a sandbox; this only decodes.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

class SdlImage {
  public:
    // Loads the PNG and JPEG decoders (safe to call again).
    static void Prepare();
    // The picture in the bytes, or nullptr when they do not decode.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes);
};
