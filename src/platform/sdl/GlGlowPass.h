#pragma once
// Draws an opaque batch with glow (the slime: texture times vertex colour, highlights added) in one
// pass on SDL's OpenGL renderer, through a small shader of our own. SDL's calls alone need a second,
// additive pass over the same triangles, and on a software GL (llvmpipe) each drawn triangle costs
// far more than its pixels: the slime's ten thousand triangles twice were most of a window frame.
//
// It draws beside SDL's renderer on SDL's context: SDL's queued draws go out first, and every piece
// of GL state it changes (program, viewport, blending, scissor, buffers, vertex arrays) is put back
// as it found it, so SDL's own record of the state stays true.

#include <SDL.h>

#include <memory>

#include "platform/render/Graphics.h"

class GlGlowPass {
  public:
    // Null unless `renderer` is SDL's OpenGL renderer with textures of any size (no padding).
    static std::unique_ptr<GlGlowPass> Create(SDL_Renderer* renderer);
    ~GlGlowPass();
    GlGlowPass(const GlGlowPass&) = delete;
    GlGlowPass& operator=(const GlGlowPass&) = delete;

    // Draws `batch` (its vertices in pixels of `area`, a rectangle of the window's output with the
    // origin top-left) textured with `texture`, replacing what is below. False when it cannot (the
    // shader did not build); the caller then draws the batch and its GlowPass itself.
    bool Draw(SDL_Texture* texture, const DrawBatch& batch, SDL_Rect area, int outputHeight);

  private:
    struct Gl;
    explicit GlGlowPass(SDL_Renderer* renderer);
    bool Build();

    SDL_Renderer* renderer_;
    std::unique_ptr<Gl> gl_;
    unsigned program_ = 0;
    int toClip_ = -1, picture_ = -1;
    bool tried_ = false;  // the shader is built on the first draw, with SDL's context current
};
