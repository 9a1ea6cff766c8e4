#pragma once
// The drawing queue's target. In a window every batch becomes one SDL_RenderGeometry call and each
// game texture gets an SDL_Texture that is re-uploaded when its pixels change. Headless it draws
// into a plain surface with our own rasteriser (SoftwareRaster), straight from the textures' pixels,
// so tests and screenshots see real pixels without any display and no picture is kept twice.
//
// The game draws into its game area (GameArea): the whole output, or on a window wider than the
// portrait reference a centred column at full height, with the backdrop picture covering the
// sides. Width(), Height() and ReadPixels() are the game area's; ReadWindowPixels() is all of it.

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/GraphicsBackend.h"
#include "platform/render/SoftwareRaster.h"

class GlGlowPass;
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

    // Keep each frame's batches and draw them when the pixels are read or, in a window, presented:
    // headless frames that nobody looks at cost no rasterising, and nothing under an opaque picture
    // covering the whole game area is drawn. On by default.
    void SetDeferred(bool on) { deferred_ = on; }
    bool deferred() const { return deferred_; }

    // Re-reads the output size (after a resize), fits the game area in it and publishes its size
    // in Screen.
    void UpdateSize();
    // The picture shown beside the game area on a wide window, scaled to cover it (not stretched).
    void SetBackdrop(std::shared_ptr<const Texture> picture) { backdrop_ = std::move(picture); }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Clear(Color background) override;
    void Draw(const DrawBatch& batch) override;
    std::shared_ptr<Texture> ReadPixels() override;
    std::shared_ptr<Texture> ReadWindowPixels() override;
    void Present() override;
    void ReleaseTexture(Texture& texture) override;
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface);
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        unsigned version = 0;
        int width = 0, height = 0;
        bool opaque = false;  // every pixel has alpha 255
    };
    Uploaded* Upload(const Texture& texture);
    void Execute(const DrawBatch& batch);
    void ExecutePlain(const DrawBatch& batch);
    bool DrawGlowAtOnce(const DrawBatch& batch);
    void ClearNow(Color background);
    void Rasterise();
    size_t FirstShown();
    bool CoversArea(const DrawBatch& batch);
    void DrawBackdrop();
    void EnterGameArea();
    std::shared_ptr<Texture> Read(int width, int height);
    void ClearRaster(Color background);
    void AimRaster(bool wholeWindow);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;                    // headless target, else null
    int width_ = 0, height_ = 0;              // the game area
    int windowWidth_ = 0, windowHeight_ = 0;  // the whole output
    std::shared_ptr<const Texture> backdrop_;
    int maxTextureSide_ = 0;
    std::unordered_map<const Texture*, Uploaded> textures_;
    bool deferred_ = false;
    bool software_ = false;  // SDL's software rasteriser: big textured triangles get split
    Color background_;
    std::vector<DrawBatch> recorded_;
    std::unique_ptr<SoftwareRaster> raster_;  // headless only
    std::unique_ptr<GlGlowPass> glowPass_;    // SDL's OpenGL renderer only
    bool rasterOnWindow_ = false;             // the raster is aimed at the whole surface
    bool rasterised_ = true;
};
