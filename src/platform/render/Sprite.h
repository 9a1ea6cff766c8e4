#pragma once
// A picture cut from a texture: the pixel rectangle it uses, its pivot, and how many pixels make one
// world unit when it is drawn in the world.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                  // in texture pixels, origin top-left
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from the bottom-left
    float pixelsPerUnit = 100.f;

    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const std::string& name = "");
    Vector2 size() const { return {rect.width, rect.height}; }
    // Texture coordinates of the rect, 0..1.
    Rect uv() const;
};
