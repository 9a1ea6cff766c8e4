/*
 * Draws batches through SDL's renderer, or through SoftwareRaster straight into a surface when
 * headless. Both factories turn on deferred mode: Clear and Draw then only record, and Rasterise
 * replays the recording when the frame is presented or read. Replay starts at the last batch that
 * hides all before it, then Execute picks the one-pass glow or ExecutePlain. Pictures reach SDL
 * through Upload, which caches textures by address and version. Drawing is in game-area pixels;
 * code that widens the target to the window must call EnterGameArea or AimRaster(false)
 * afterwards.
 */
#include "platform/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/core/GameArea.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Texture.h"
#include "platform/sdl/GlGlowPass.h"
#include "platform/sdl/TriangleSplit.h"

// ExecutePlain passes batch vertices to SDL in place, reading r onward as an SDL_Color, so the
// layouts have to agree.
static_assert(sizeof(PackedVertex) == sizeof(SDL_Vertex), "a batch vertex must match SDL_Vertex");
static_assert(offsetof(PackedVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(PackedVertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Two triangles showing the middle of `picture` that covers a width x height target without stretching.
DrawBatch CoverBatch(const Texture& picture, int width, int height) {
    // The larger ratio fills both sides, and what overhangs is cut evenly. A 100 x 200 picture on
    // a 400 x 400 target gives scale 4, u = 1 and v = 0.5, so it shows v from 0.25 to 0.75.
    double scale = std::max(double(width) / picture.width(), double(height) / picture.height());
    float u = static_cast<float>(std::min(1.0, width / scale / picture.width()));
    float v = static_cast<float>(std::min(1.0, height / scale / picture.height()));
    float u0 = (1 - u) / 2, v0 = (1 - v) / 2, w = static_cast<float>(width), h = static_cast<float>(height);
    DrawBatch b;
    b.texture = &picture;
    b.vertices = {{0, 0, 255, 255, 255, 255, u0, v0},
                  {w, 0, 255, 255, 255, 255, u0 + u, v0},
                  {0, h, 255, 255, 255, 255, u0, v0 + v},
                  {w, h, 255, 255, 255, 255, u0 + u, v0 + v}};
    b.indices = {0, 1, 2, 1, 3, 2};
    return b;
}

// An alpha-only picture (a glyph atlas) as the renderer takes it: white, with its coverage as alpha.
std::vector<uint8_t> WhiteWithAlpha(const Texture& t) {
    const auto& alpha = t.pixels();
    // Every byte starts at 255, so only each fourth one, the alpha, needs writing.
    std::vector<uint8_t> rgba(alpha.size() * 4, 255);
    for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
    return rgba;
}

bool AllOpaque(const DrawBatch& batch) {
    for (const PackedVertex& v : batch.vertices)
        if (v.a != 255) return false;
    return true;
}
}  // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(int width, int height) {
    // A zero or negative size becomes one pixel, as SDL cannot draw into an empty surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("cannot make an offscreen renderer: ", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, surface));
    backend->SetDeferred(true);
    return backend;
}

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateForRenderer(SDL_Renderer* renderer) {
    // Lets a caller pass on the result of a failed SDL_CreateRenderer unchecked.
    if (!renderer) return nullptr;
    auto backend = std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(renderer, nullptr));
    backend->SetDeferred(true);
    return backend;
}

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
    // The raster writes into the surface's own memory, so the surface must outlive it.
    if (surface_)
        raster_ = std::make_unique<SoftwareRaster>(static_cast<uint8_t*>(surface_->pixels), surface_->w,
                                                   surface_->h, surface_->pitch);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Upload takes a limit of 0 as no limit.
        maxTextureSide_ = std::min(info.max_texture_width, info.max_texture_height);
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    if (!surface_) glowPass_ = GlGlowPass::Create(renderer_);
    UpdateSize();
}

SdlRenderBackend::~SdlRenderBackend() {
    glowPass_.reset();  // its shader goes with the renderer's context
    // Textures belong to the renderer and go before it; the surface goes last because the
    // offscreen renderer draws into it.
    for (auto& [t, up] : textures_) SDL_DestroyTexture(up.texture);
    textures_.clear();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderBackend::UpdateSize() {
    if (SDL_GetRendererOutputSize(renderer_, &windowWidth_, &windowHeight_) != 0 && surface_) {
        windowWidth_ = surface_->w;
        windowHeight_ = surface_->h;
    }
    // GameArea learns the window's size first; width_ and height_ are read from Screen after that,
    // and the viewport is set last from the new area.
    GameArea::SetWindow(windowWidth_, windowHeight_);
    width_ = Screen::width;
    height_ = Screen::height;
    EnterGameArea();
}

// Every draw, clip and read from here on is in game-area pixels.
void SdlRenderBackend::EnterGameArea() {
    if (raster_) return AimRaster(false);
    GameArea::Box a = GameArea::Current();
    SDL_Rect r{a.x, a.y, a.width, a.height};
    SDL_RenderSetViewport(renderer_, GameArea::Letterboxed() ? &r : nullptr);
}

void SdlRenderBackend::Clear(Color c) {
    if (deferred_) {
        // A clear hides all that was recorded, so the recording starts afresh and only the colour
        // is kept for ClearNow.
        background_ = c;
        recorded_.clear();
        rasterised_ = false;
        return;
    }
    ClearNow(c);
}

// The headless raster draws into the game area's part of the surface, or into all of it.
void SdlRenderBackend::AimRaster(bool wholeWindow) {
    GameArea::Box a = GameArea::Current();
    if (wholeWindow || !GameArea::Letterboxed()) a = {0, 0, surface_->w, surface_->h};
    // Keeps the raster inside the surface. On a surface 800 wide, an area at x = 175 with width
    // 700 is cut to 625.
    a.width = std::clamp(a.width, 0, surface_->w - std::max(0, a.x));
    a.height = std::clamp(a.height, 0, surface_->h - std::max(0, a.y));
    // First byte of the area's top-left pixel, at 4 bytes a pixel: x = 175 lies 700 bytes into its
    // row.
    auto* origin = static_cast<uint8_t*>(surface_->pixels) +
                   static_cast<size_t>(std::max(0, a.y)) * surface_->pitch +
                   static_cast<size_t>(std::max(0, a.x)) * 4;
    raster_->Aim(origin, a.width, a.height, surface_->pitch);
    rasterOnWindow_ = wholeWindow;
}

// As ClearNow, for the headless raster: the backdrop cover-scaled over the whole surface when the
// game area is letterboxed, then the area in the background colour.
void SdlRenderBackend::ClearRaster(Color c) {
    if (GameArea::Letterboxed()) {
        AimRaster(true);
        raster_->Clear(c);  // the backdrop's colour where no picture is set
        if (backdrop_ && backdrop_->width() > 0 && backdrop_->height() > 0)
            raster_->Draw(CoverBatch(*backdrop_, surface_->w, surface_->h));
        // Back to the game area, or the clear below would wipe the backdrop.
        AimRaster(false);
    }
    raster_->Clear(c);
}

void SdlRenderBackend::ClearNow(Color c) {
    if (raster_) return ClearRaster(c);
    // A clip left by the last batch would cut the backdrop and the fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127.
    auto byte = [](float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    if (!GameArea::Letterboxed()) {
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderClear(renderer_);  // the backdrop's colour where no picture is set
    DrawBackdrop();
    EnterGameArea();
    // SDL_RenderClear ignores the viewport and would erase the backdrop, so the area is filled as
    // a rectangle. The colour is set again, and blending is turned off so the fill replaces what
    // is there.
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
}

// The backdrop covers the whole window, cut to the window's shape around its centre.
void SdlRenderBackend::DrawBackdrop() {
    Uploaded* up = backdrop_ ? Upload(*backdrop_) : nullptr;
    if (!up || windowWidth_ <= 0 || windowHeight_ <= 0) return;
    // Works as CoverBatch does, but in whole source pixels. A 1000 x 1000 picture in a 2000 x 1000
    // window gives scale 2 and a 1000 x 500 source starting at y = 250.
    double scale = std::max(double(windowWidth_) / up->width, double(windowHeight_) / up->height);
    int w = std::clamp(static_cast<int>(windowWidth_ / scale), 1, up->width);
    int h = std::clamp(static_cast<int>(windowHeight_ / scale), 1, up->height);
    SDL_Rect source{(up->width - w) / 2, (up->height - h) / 2, w, h};
    SDL_SetTextureBlendMode(up->texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, up->texture, &source, nullptr);
}

// Returns the cached SDL texture for a picture, bringing it up to date first. The picture's
// address is the key, so ReleaseTexture must be called before the picture goes away. Null means
// the picture is empty or SDL could not make a texture.
SdlRenderBackend::Uploaded* SdlRenderBackend::Upload(const Texture& t) {
    if (t.width() <= 0 || t.height() <= 0) return nullptr;
    Uploaded& up = textures_[&t];
    bool tooBig = maxTextureSide_ > 0 && (t.width() > maxTextureSide_ || t.height() > maxTextureSide_);
    std::shared_ptr<Texture> fitted;
    const Texture* src = &t;
    if (tooBig) {
        // An unchanged picture returns here, before the costly scaling, which would otherwise run
        // on every draw.
        if (up.texture && up.version == t.version()) return &up;
        fitted = t.ScaledToFit(maxTextureSide_);  // a picture bigger than the GPU takes is shown smaller
        src = fitted.get();
    }
    // An SDL texture cannot change size, so a picture with new dimensions gets a new one.
    if (!up.texture || up.width != src->width() || up.height != src->height()) {
        if (up.texture) SDL_DestroyTexture(up.texture);
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       src->width(), src->height());
        if (!up.texture) {
            Log::WarnOnce("sdl:texture:" + t.name,
                          "cannot make a texture for '" + t.name + "': " + SDL_GetError());
            // Drops the entry made above, so no null texture stays cached and a later draw tries
            // again.
            textures_.erase(&t);
            return nullptr;
        }
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
        up.width = src->width();
        up.height = src->height();
        up.version = t.version() + 1;  // forces the first upload
    }
    if (up.version != t.version()) {
        const std::vector<uint8_t> expanded =
            src->format() == Texture::Format::Alpha8 ? WhiteWithAlpha(*src) : std::vector<uint8_t>{};
        // Empty `expanded` means the pixels are already four bytes each and can be used without a
        // copy.
        const auto& px = expanded.empty() ? src->pixels() : expanded;
        SDL_UpdateTexture(up.texture, nullptr, px.data(), src->width() * 4);
        // Found once per upload, stopping at the first alpha below 255. CoversArea, DrawGlowAtOnce
        // and ExecutePlain rely on it to skip work or blending.
        up.opaque = true;
        for (size_t i = 3; i < px.size() && up.opaque; i += 4) up.opaque = px[i] == 255;
        up.version = t.version();
    }
    return &up;
}

void SdlRenderBackend::Draw(const DrawBatch& batch) {
    if (batch.vertices.empty() || batch.indices.empty()) return;
    if (deferred_) {
        // The batch is copied, but its texture pointer still refers to the caller's picture.
        recorded_.push_back(batch);
        rasterised_ = false;
        return;
    }
    Execute(batch);
}

void SdlRenderBackend::Rasterise() {
    if (!deferred_ || rasterised_) return;
    // ClearNow rather than Clear, which in deferred mode would throw the recording away.
    ClearNow(background_);
    for (size_t i = FirstShown(); i < recorded_.size(); ++i) Execute(recorded_[i]);
    // Further reads of the same frame draw nothing until a Clear or Draw resets this.
    rasterised_ = true;
}

// The last batch that hides everything recorded before it, else the first.
size_t SdlRenderBackend::FirstShown() {
    // Testing before the decrement lets the unsigned index reach 0 and stop without wrapping.
    for (size_t i = recorded_.size(); i-- > 0;)
        if (CoversArea(recorded_[i])) return i;
    return 0;
}

// One opaque picture as two triangles over a rectangle holding the whole game area (a backdrop).
bool SdlRenderBackend::CoversArea(const DrawBatch& b) {
    if (b.blend != BlendMode::Alpha || b.clipped || !b.texture || !b.glow.empty()) return false;
    if (b.vertices.size() != 4 || b.indices.size() != 6 || !AllOpaque(b)) return false;
    float x0 = b.vertices[0].x, x1 = x0, y0 = b.vertices[0].y, y1 = y0;
    for (const PackedVertex& v : b.vertices)
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    // The rectangle may overhang: on a 450 x 800 area, one from (-10, -10) to (460, 810) passes.
    if (x0 > 0 || y0 > 0 || x1 < static_cast<float>(width_) || y1 < static_cast<float>(height_)) return false;
    int corner[4], seen = 0;  // 0..3: bit 0 right, bit 1 bottom
    for (int i = 0; i < 4; ++i) {
        const PackedVertex& v = b.vertices[static_cast<size_t>(i)];
        // Each vertex must sit exactly on a corner, which rules out slanted or skewed shapes.
        if ((v.x != x0 && v.x != x1) || (v.y != y0 && v.y != y1)) return false;
        corner[i] = (v.x == x1 ? 1 : 0) | (v.y == y1 ? 2 : 0);
        seen |= 1 << corner[i];
    }
    // Four set bits mean the four vertices take four different corners.
    if (seen != 15) return false;
    // Each triangle leaves out one corner; they cover the rectangle when those corners are opposite.
    int left[2];
    // With vertices ordered top-left, top-right, bottom-left, bottom-right and indices 0, 1, 2, 1,
    // 3, 2, the first triangle leaves out corner 3 and the second corner 0. Opposite corners
    // differ in both bits, so 3 ^ 0 = 3 passes.
    for (int t = 0; t < 2; ++t) {
        int mask = 0;
        for (int k = 0; k < 3; ++k) mask |= 1 << corner[b.indices[static_cast<size_t>(t * 3 + k)]];
        // A triangle that repeats a corner has no area and covers nothing.
        if (__builtin_popcount(static_cast<unsigned>(mask)) != 3) return false;
        left[t] = __builtin_ctz(static_cast<unsigned>(~mask & 15));
    }
    if ((left[0] ^ left[1]) != 3) return false;
    if (raster_) return raster_->Opaque(*b.texture);
    Uploaded* up = Upload(*b.texture);
    return up && up->opaque;
}

// A batch with glow is the batch and then its additive pass, in one draw where the GL shader can.
void SdlRenderBackend::Execute(const DrawBatch& batch) {
    if (!batch.glow.empty()) {
        if (DrawGlowAtOnce(batch)) return;
        // The order matters: the batch lays down its colours and the additive pass brightens them.
        ExecutePlain(batch);
        return ExecutePlain(GlowPass(batch));
    }
    ExecutePlain(batch);
}

// Only an opaque, unclipped textured batch: it replaces what is below, as its two passes would.
bool SdlRenderBackend::DrawGlowAtOnce(const DrawBatch& batch) {
    if (!glowPass_ || batch.clipped || !batch.texture) return false;
    Uploaded* up = Upload(*batch.texture);
    if (!up || !up->opaque || !AllOpaque(batch)) return false;
    GameArea::Box a = GameArea::Current();
    SDL_Rect area{a.x, a.y, a.width, a.height};
    // Without a letterbox the viewport is the whole output, so the area is too.
    if (!GameArea::Letterboxed()) area = {0, 0, windowWidth_, windowHeight_};
    return glowPass_->Draw(up->texture, batch, area, windowHeight_);
}

void SdlRenderBackend::ExecutePlain(const DrawBatch& batch) {
    if (raster_) return raster_->Draw(batch);
    Uploaded* up = batch.texture ? Upload(*batch.texture) : nullptr;
    // A batch whose picture could not be uploaded is skipped rather than drawn as plain colour.
    if (batch.texture && !up) return;
    SDL_Texture* texture = up ? up->texture : nullptr;
    if (batch.clipped) {
        // The casts drop fractions, so a clip 0.8 pixels wide becomes 0 and the batch is not
        // drawn.
        SDL_Rect r{static_cast<int>(batch.clip.x), static_cast<int>(batch.clip.y),
                   static_cast<int>(batch.clip.width), static_cast<int>(batch.clip.height)};
        if (r.w <= 0 || r.h <= 0) return;  // clipped away entirely
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        // SDL keeps the clip between draws, so an unclipped batch has to remove the previous one.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_BlendMode mode = ToSdl(batch.blend);
    // Opaque triangles cover whatever is below them, and the renderer fills them much faster unblended.
    if (batch.blend == BlendMode::Alpha && (!up || up->opaque) && AllOpaque(batch)) mode = SDL_BLENDMODE_NONE;
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    const std::vector<PackedVertex>* vertices = &batch.vertices;
    const std::vector<int>* indices = &batch.indices;
    std::vector<PackedVertex> splitVertices;
    std::vector<int> splitIndices;
    // SplitLarge edits the lists it is given, so it works on copies and the batch stays as
    // recorded. If it returns false, the originals are drawn.
    if (software_ && up) {
        splitVertices = batch.vertices;
        splitIndices = batch.indices;
        if (TriangleSplit::SplitLarge(splitVertices, splitIndices, up->width, up->height)) {
            vertices = &splitVertices;
            indices = &splitIndices;
        }
    }
    const auto* v = vertices->data();
    // Position, colour and texture coordinates sit together in each vertex, so all three share one
    // stride.
    int stride = static_cast<int>(sizeof(PackedVertex));
    if (SDL_RenderGeometryRaw(renderer_, texture, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r),
                              stride, texture ? &v->u : nullptr, stride, static_cast<int>(vertices->size()),
                              indices->data(), static_cast<int>(indices->size()), sizeof(int)) != 0)
        Log::WarnOnce(std::string("sdl:geometry:") + SDL_GetError(),
                      std::string("a draw failed: ") + SDL_GetError());
}

std::shared_ptr<Texture> SdlRenderBackend::ReadPixels() {
    Rasterise();
    return Read(width_, height_);
}

std::shared_ptr<Texture> SdlRenderBackend::ReadWindowPixels() {
    Rasterise();
    // The raster reads back from where it is aimed, so it is widened to the surface here, as the
    // viewport is for SDL. EnterGameArea undoes both.
    if (raster_) AimRaster(true);
    SDL_RenderSetViewport(renderer_, nullptr);
    auto frame = Read(windowWidth_, windowHeight_);
    EnterGameArea();
    return frame;
}

// The pixels of the current viewport, which is this size.
std::shared_ptr<Texture> SdlRenderBackend::Read(int width, int height) {
    auto frame = std::make_shared<Texture>(width, height);
    frame->name = "ScreenCapture";
    auto& px = frame->MutablePixels();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (raster_)
        raster_->CopyTo(px.data(), width, height);
    else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width * 4) != 0)
        Log::WarnOnce("sdl:readpixels", std::string("cannot read the frame back: ") + SDL_GetError());
    // The frame is a finished picture, so alpha left over from blending must not make the capture
    // see-through.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    frame->opaque = true;
    return frame;
}

void SdlRenderBackend::Present() {
    if (!surface_) Rasterise();  // headless frames are drawn only when read
    SDL_RenderPresent(renderer_);
}

void SdlRenderBackend::ReleaseTexture(Texture& texture) {
    // A recorded batch must not outlive its picture.
    std::erase_if(recorded_, [&](const DrawBatch& b) { return b.texture == &texture; });
    if (raster_) raster_->Forget(texture);
    // An entry left behind could be mistaken for a new picture allocated at the same address.
    auto it = textures_.find(&texture);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}
