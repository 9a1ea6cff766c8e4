/*
 * Builds whole-texture sprites and turns a sprite's pixel rectangle into texture fractions.
 */
#include "platform/render/Sprite.h"

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name.empty() && texture ? texture->name : name;
    if (texture)
        s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    // Moved last, because the name and size above are read through `texture`.
    s->texture = std::move(texture);
    return s;
}

Rect Sprite::uv() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A 64x64 rect at (32, 0) in a 128x64 texture gives {0.25, 0, 0.5, 1}.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}
