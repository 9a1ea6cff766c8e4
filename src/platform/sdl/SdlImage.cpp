/*
 * Decodes picture bytes through SDL_image into a tightly packed RGBA texture, passing through two
 * surfaces that are freed on the way.
 */
#include "platform/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

void SdlImage::Prepare() {
    // A static's initialiser runs once, so later calls do nothing.
    static bool prepared = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG), true);
    (void)prepared;
}

std::shared_ptr<Texture> SdlImage::Decode(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    auto t = std::make_shared<Texture>(rgba->w, rgba->h);
    auto& px = t->MutablePixels();
    // Copied row by row because a surface's pitch may exceed width * 4, while the texture has no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return t;
}
