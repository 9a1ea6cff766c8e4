#pragma once
// A texture shown with a texture offset. SDL only takes texture coordinates in 0..1, so instead of
// shifting the coordinates (which would need wrapping), the picture itself is shifted cyclically by
// the offset, as a repeating texture would look. The shifted copy is kept until the source, its
// contents or the offset change.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

class OffsetTexture {
  public:
    // `offset` in texture units, as a material's "_MainTex" offset (x right, y up).
    const Texture* Get(const std::shared_ptr<Texture>& source, Vector2 offset);

  private:
    std::weak_ptr<Texture> source_;
    unsigned sourceVersion_ = 0;
    int dx_ = 0, dy_ = 0;
    std::shared_ptr<Texture> shifted_;
};
