#pragma once
// A texture drawn in the element's rectangle (pictures made at run time: captures, photos, the
// created slimes' textures). uvRect picks the part shown, in 0..1 of the texture with the origin
// at its top-left corner.

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

class RawImage : public Cloneable<RawImage, Graphic> {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Draw(const UIDrawContext& context) override;
};
