/*
 * Names screenshots, puts textures into interface images and crops pictures to a given shape. The
 * functions keep no state, and the crop returns a new texture and leaves its input alone.
 */
#include "modes/PhotoPictures.h"

#include <algorithm>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace PhotoPictures {

std::string ScreenshotStem(const std::string& prefix) {
    return prefix + DeviceInfo::Now().Format("yyyy-MM-dd_HH-mm-ss");
}

std::string ScreenshotFileName(const std::string& prefix) {
    return ScreenshotStem(prefix) + ".png";
}

void ShowInImage(GameObject* imageObject, std::shared_ptr<Texture> texture) {
    // Nothing changes when the object, the texture or the Image is missing. White removes any tint
    // or transparency the Image had before.
    if (!imageObject || !texture) return;
    auto sprite = Sprite::Create(texture, texture->name);
    sprite->pivot = {0.f, 0.f};
    if (Image* image = imageObject->GetComponent<Image>()) {
        image->sprite = sprite;
        image->color = Color::white();
    }
}

std::shared_ptr<Texture> CropToAspect(const Texture& picture, float aspect) {
    const int w = picture.width(), h = picture.height();
    int cw = w, ch = h;
    // A picture of 1000 x 500 with aspect 1 is too wide, so it becomes 500 x 500 from x = 250. An
    // aspect of zero or less copies the whole picture.
    if (aspect > 0 && w > 0 && h > 0) {
        if (static_cast<float>(w) / h > aspect)
            cw = std::max(1, static_cast<int>(h * aspect + 0.5f));
        else
            ch = std::max(1, static_cast<int>(w / aspect + 0.5f));
    }
    const int x0 = (w - cw) / 2, y0 = (h - ch) / 2;
    auto out = std::make_shared<Texture>(cw, ch);
    // Copied row by row at four bytes a pixel, since the source rows are longer than the cut ones.
    auto& dst = out->MutablePixels();
    for (int y = 0; y < ch; ++y)
        std::memcpy(&dst[static_cast<size_t>(y) * cw * 4],
                    &picture.pixels()[(static_cast<size_t>(y0 + y) * w + x0) * 4],
                    static_cast<size_t>(cw) * 4);
    out->name = picture.name;
    return out;
}

}  // namespace PhotoPictures
