#pragma once
// The drawing queue's target on an SDL_Renderer: every batch becomes one SDL_RenderGeometry call,
// each game texture gets an SDL_Texture that is re-uploaded when its pixels change. It draws either
// into a window or, headless, with the software renderer into a plain surface, so tests and
// screenshots see real pixels without any display.

#include <memory>
#include <unordered_map>

#include "platform/render/GraphicsBackend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

class SdlRenderBackend : public GraphicsBackend {
public:
    // Headless: the software renderer into a width x height surface; nullptr when SDL cannot make one.
    static std::unique_ptr<SdlRenderBackend> CreateOffscreen(int width, int height);
    // Takes over a window's renderer (destroyed with the backend).
    static std::unique_ptr<SdlRenderBackend> CreateForRenderer(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;

    // Re-reads the output size (after a resize) and publishes it in Screen.
    void UpdateSize();

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(Color background) override;
    void Draw(const DrawBatch& batch) override;
    std::shared_ptr<Texture> ReadPixels() override;
    void Present() override;
    void ReleaseTexture(Texture& texture) override;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int width = 0, height = 0;
    };
    SDL_Texture* Upload(const Texture& texture);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // headless target, else null
    int width_ = 0, height_ = 0;
    int maxTextureSide_ = 0;
    std::unordered_map<const Texture*, Uploaded> textures_;
};
