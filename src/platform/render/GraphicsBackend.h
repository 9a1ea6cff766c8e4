#pragma once
// What the drawing queue needs from a real renderer: clear, draw a batch of triangles, read the
// pixels back, present. Sizes and pixels are the game area's (GameArea), in its own coordinates. The SDL
// renderer implements it (src/platform/sdl/SdlRenderBackend); tests that only count draws run without one.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Graphics.h"

class Texture;

class GraphicsBackend {
  public:
    virtual ~GraphicsBackend() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Clear(Color background) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    // The frame drawn so far as an opaque texture (alpha 255), row 0 at the top.
    virtual std::shared_ptr<Texture> ReadPixels() = 0;
    // The whole window as the player sees it, backdrop beside the game area included.
    virtual std::shared_ptr<Texture> ReadWindowPixels() { return ReadPixels(); }
    virtual void Present() = 0;
    // Drops the renderer's copy of a texture that is going away.
    virtual void ReleaseTexture(Texture& texture) = 0;
};
