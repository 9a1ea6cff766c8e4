#pragma once
// Draws a sprite in the world at its own size: rect / pixelsPerUnit world units, placed by its pivot,
// moved, turned and scaled with the object. Colour = color x material colour x "_TintColor"'s colour (never
// its alpha).

#include <memory>

#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

    // The sprite's size in world units before the object's scale.
    Vector2 size() const;
    void Render(const Camera& camera) override;
};
