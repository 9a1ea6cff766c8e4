/*
 * Turns a TrueType font into alpha-only glyph atlases and hands out quads scaled to the size asked
 * for. A size is rounded up to a ladder step, and each pair of step and rim width has its own
 * atlas. The plain atlas is rasterised by stb_truetype, and an outlined one is painted from the
 * plain one's pixels. Asking for a glyph that an atlas lacks rebuilds it through Cover, so
 * covering a whole text first costs one rebuild instead of several. Time::frameCount guards the
 * textures: one handed out in a frame is neither evicted nor freed during it.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace {
struct Range {
    uint32_t first, count;
};
// Latin-1 and the punctuation a game's texts use (dashes, quotes, bullet, ellipsis), and the euro.
constexpr Range kRanges[] = {{32, 95}, {160, 96}, {0x2010, 0x18}, {0x20AC, 1}};
// BuildPlain and BuildOutlined double the side from 128 and stop here, even if some letters found
// no room.
constexpr int kMaxAtlasSide = 2048;
// A soft limit: when every cached atlas was used this frame, AtlasFor evicts nothing and the cache
// grows past it.
constexpr size_t kMaxAtlases = 8;
// Steps about a fifth apart: text drawn from the next larger step stays sharp, and a scene whose
// labels use a dozen sizes shares a few atlases.
constexpr int kAtlasLadder[] = {8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160};

// The ranges are half-open: {32, 95} takes 32 to 126, so 127 falls outside and is drawn as '?'.
bool InRanges(uint32_t codepoint) {
    for (const Range& r : kRanges)
        if (codepoint >= r.first && codepoint < r.first + r.count) return true;
    return false;
}

// NaN, infinities and anything below 1 become 1, so the ladder search and the divisions by the
// step get a finite, positive size.
float Clean(float pixelSize) {
    return std::isfinite(pixelSize) ? std::max(1.f, pixelSize) : 1.f;
}

// The letters every atlas starts with: printable ASCII.
const std::set<uint32_t>& FirstCodes() {
    static const std::set<uint32_t> codes = [] {
        std::set<uint32_t> s;
        for (uint32_t c = 32; c < 127; ++c) s.insert(c);
        return s;
    }();
    return codes;
}

// The rim of an outline `outlineWidth` pixels wide in the atlas's own pixels, to half a pixel, and
// never wider than half the letters.
int RimHalfPixels(float size, int bucket, float outlineWidth) {
    // Screen pixels per atlas pixel. Size 18 uses step 20, so k is 0.9; an outline of 2 is then
    // 2.22 atlas pixels, which doubled and rounded gives 4 half pixels.
    const float k = size / static_cast<float>(bucket);
    const float radius = std::isfinite(outlineWidth) ? outlineWidth / k : 0.f;
    // The lower bound of 1 matters: 0 in the atlas key means the plain atlas, so an outlined one
    // must not reach it.
    return std::clamp(static_cast<int>(std::lround(radius * 2.f)), 1, bucket);
}

// A bitmap `side` pixels wide cut to its first `rows` rows, without keeping the rest's memory.
std::vector<uint8_t> CutToRows(const std::vector<uint8_t>& bitmap, int side, int rows) {
    return {bitmap.begin(), bitmap.begin() + static_cast<std::ptrdiff_t>(side) * rows};
}
const char* kSystemFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
}  // namespace

// The stb font record keeps a pointer into data_, so those bytes must neither change nor move
// while the font lives.
struct Font::Info {
    stbtt_fontinfo font;
};

// Glyph offsets and advances are in pixels of the ladder step, texture coordinates run from 0 to
// 1. Scaled turns the former into the size asked for.
struct Font::Atlas {
    std::shared_ptr<Texture> texture;
    std::map<uint32_t, Glyph> glyphs;
    std::map<uint32_t, Glyph> rims;  // outlined atlases only
    std::set<uint32_t> codes;        // the code points it was built with
    long long lastUsed = 0;
};

// Defined here because Info and Atlas are complete types only in this file, and destroying their
// owners needs that.
Font::~Font() = default;

std::shared_ptr<Font> Font::FromMemory(std::vector<uint8_t> bytes, const std::string& name) {
    std::shared_ptr<Font> f(new Font());
    // The bytes move to their final home before stbtt_InitFont, which remembers their address.
    f->data_ = std::move(bytes);
    f->name = name;
    f->info_ = std::make_unique<Info>();
    // Under 12 bytes the lookup is skipped and the offset is -1, the same answer stb gives for
    // data it does not recognise, so both end in the warning and a null font.
    int offset = f->data_.size() >= 12 ? stbtt_GetFontOffsetForIndex(f->data_.data(), 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&f->info_->font, f->data_.data(), offset)) {
        Log::WarnOnce("font:" + name, "font '" + name + "' is not a readable TrueType font");
        return nullptr;
    }
    return f;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::WarnOnce("font:" + file.string(), "cannot read font " + file.string());
        return nullptr;
    }
    // A failed seek reports -1, which is clamped to 0; the empty buffer is then turned down by
    // FromMemory.
    std::streamoff size = in.seekg(0, std::ios::end).tellg();
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, size)));
    in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return FromMemory(std::move(bytes), file.stem().string());
}

std::shared_ptr<Font> Font::Default() {
    // Loaded once per process. A null result is kept as well, so a font that failed to load is not
    // tried again.
    static std::shared_ptr<Font> font = [] {
        // With an error code, a path that cannot be examined counts as "not a regular file"
        // instead of throwing.
        std::error_code ec;
        auto bundled = Assets::Root() / "Fonts" / "Comfortaa-Bold.ttf";
        // Before the assets are built (a fresh checkout's tests) the system's copy of the same font serves.
        auto file =
            std::filesystem::is_regular_file(bundled, ec) ? bundled : std::filesystem::path(kSystemFont);
        return Load(file);
    }();
    return font;
}

// Finds or builds the atlas and marks it as used this frame. The reference lasts until that key is
// replaced or evicted, so fetch it again after a call to Cover or Replace.
Font::Atlas& Font::AtlasFor(int bucket, int rimHalfPixels) {
    if (!retired_.empty() && retiredFrame_ < Time::frameCount) retired_.clear();
    const std::pair<int, int> key{bucket, rimHalfPixels};
    auto it = atlases_.find(key);
    if (it != atlases_.end()) {
        it->second->lastUsed = Time::frameCount;
        return *it->second;
    }
    // An outlined atlas is made from the plain one, which is marked as used first so it stays.
    const Atlas* plain = rimHalfPixels > 0 ? &AtlasFor(bucket) : nullptr;
    // Keep the cache small: forget the atlas used longest ago (never one drawn this frame).
    if (atlases_.size() >= kMaxAtlases) {
        // A linear search for the smallest lastUsed, cheap with so few entries.
        auto oldest = atlases_.begin();
        for (auto a = atlases_.begin(); a != atlases_.end(); ++a)
            if (a->second->lastUsed < oldest->second->lastUsed) oldest = a;
        // The oldest atlas stays if it was used this frame, because quads already handed out may
        // point at its texture.
        if (oldest->second->lastUsed < Time::frameCount) atlases_.erase(oldest);
    }
    return Replace(bucket, rimHalfPixels,
                   plain ? BuildOutlined(*plain, rimHalfPixels) : BuildPlain(bucket, FirstCodes()));
}

// Installs an atlas under its key, whether the key is new or taken. The former Atlas object is
// destroyed, with its glyphs; only its texture lives on for a while.
Font::Atlas& Font::Replace(int bucket, int rimHalfPixels, std::unique_ptr<Atlas> atlas) {
    atlas->lastUsed = Time::frameCount;
    atlas->texture->name = name + "@" + std::to_string(bucket) +
                           (rimHalfPixels > 0 ? "+rim" + std::to_string(rimHalfPixels) : std::string());
    auto& slot = atlases_[{bucket, rimHalfPixels}];
    if (slot) {
        // Textures from earlier frames must go before the stamp below is renewed, or steady growth
        // would keep them alive for as long as it lasts.
        if (retiredFrame_ < Time::frameCount) retired_.clear();
        retiredFrame_ = Time::frameCount;
        // GetGlyph hands out raw texture pointers, so the old texture is held until the frame
        // count has moved on.
        retired_.push_back(std::move(slot->texture));
    }
    slot = std::move(atlas);
    return *slot;
}

void Font::Cover(const std::u32string& text, float pixelSize, float outlineWidth) {
    const float size = Clean(pixelSize);
    const int bucket = AtlasSizeFor(size);
    // A copy, since Replace destroys the atlas that owns the original set.
    std::set<uint32_t> codes = AtlasFor(bucket).codes;
    bool grown = false;
    // The insert stands left of "|| grown" on purpose: the other way round, the first new letter
    // would short-circuit the rest and they would never be added.
    for (char32_t c : text) grown = (InRanges(c) && codes.insert(c).second) || grown;
    if (grown) Replace(bucket, 0, BuildPlain(bucket, codes));
    // Written as a negation so that NaN returns here too.
    if (!(outlineWidth > 0.f)) return;
    const int half = RimHalfPixels(size, bucket, outlineWidth);
    // An outlined atlas follows its plain one: built again whenever the plain one grew.
    if (AtlasFor(bucket, half).codes != AtlasFor(bucket).codes)
        Replace(bucket, half, BuildOutlined(AtlasFor(bucket), half));
}

// Rasterises the given code points into the smallest square, from 128 up, that holds them all.
// Each try starts with a cleared bitmap, because a failed one may have drawn some letters.
std::unique_ptr<Font::Atlas> Font::BuildPlain(int bucket, const std::set<uint32_t>& codes) const {
    auto atlas = std::make_unique<Atlas>();
    atlas->codes = codes;
    std::vector<int> points(codes.begin(), codes.end());
    std::vector<stbtt_packedchar> packed(points.size());
    std::vector<uint8_t> bitmap;
    int side = 128;
    for (;; side *= 2) {
        bitmap.assign(static_cast<size_t>(side) * side, 0);
        stbtt_pack_context pc;
        // Stride 0 means tightly packed rows; the 1 is the empty pixel between letters that keeps
        // filtering from picking up a neighbour.
        if (!stbtt_PackBegin(&pc, bitmap.data(), side, side, 0, 1, nullptr)) break;
        stbtt_pack_range range{};
        range.font_size = static_cast<float>(bucket);
        range.array_of_unicode_codepoints = points.data();
        range.num_chars = static_cast<int>(points.size());
        range.chardata_for_range = packed.data();
        bool ok = stbtt_PackFontRanges(&pc, data_.data(), 0, &range, 1) != 0;
        stbtt_PackEnd(&pc);
        if (ok || side >= kMaxAtlasSide) break;
    }
    // The glyphs fill the square from the top: the rows below the last one (and its empty row for
    // filtering) are cut off.
    int rows = 1;
    for (const stbtt_packedchar& c : packed) rows = std::max(rows, c.y1 + 1);
    rows = std::min(rows, side);
    atlas->texture = std::make_shared<Texture>(side, rows, Texture::Format::Alpha8);
    atlas->texture->MutablePixels() = CutToRows(bitmap, side, rows);
    // v is divided by the cut height, not by the square's side: with side 256 and 90 rows, a
    // letter ending at y 45 gets v 0.5.
    const float invW = 1.f / static_cast<float>(side), invH = 1.f / static_cast<float>(rows);
    for (size_t i = 0; i < points.size(); ++i) {
        const stbtt_packedchar& c = packed[i];
        atlas->glyphs[static_cast<uint32_t>(points[i])] = {
            c.xoff, c.yoff, c.xoff2, c.yoff2, c.x0 * invW, c.y0 * invH, c.x1 * invW, c.y1 * invH, c.xadvance};
    }
    return atlas;
}

namespace {
// One letter's coverage in the plain atlas, read with bilinear filtering; outside it is empty.
struct Coverage {
    // Borrowed from the plain atlas's texture, which must outlive this view.
    const uint8_t* pixels;
    int stride, x, y, w, h;
    float At(int i, int j) const {
        if (i < 0 || j < 0 || i >= w || j >= h) return 0.f;
        return pixels[static_cast<size_t>(y + j) * stride + x + i] / 255.f;
    }
    float Sample(float fx, float fy) const {
        // Floor, not a plain cast, so positions left of the letter blend properly: -0.25 gives
        // column -1 with a weight of 0.75 on column 0.
        int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
        float tx = fx - i, ty = fy - j;
        float top = At(i, j) + (At(i + 1, j) - At(i, j)) * tx;
        float bottom = At(i, j + 1) + (At(i + 1, j + 1) - At(i, j + 1)) * tx;
        return top + (bottom - top) * ty;
    }
};

// The rim around a letter, `pad` pixels wider on each side: the letter's coverage shifted eight
// ways by `radius` and laid over each other, less the part under the letter itself.
void PaintRim(const Coverage& letter, float radius, int pad, uint8_t* out, int outStride) {
    // About radius / √2, so the diagonal shifts are as long as the straight ones: radius 2 moves
    // 1.41 each way.
    const float d = radius * 0.7071f;
    const Vector2 shifts[] = {{-radius, 0}, {radius, 0}, {0, -radius}, {0, radius},
                              {-d, -d},     {d, -d},     {-d, d},      {d, d}};
    for (int y = 0; y < letter.h + 2 * pad; ++y)
        for (int x = 0; x < letter.w + 2 * pad; ++x) {
            // The product of what each copy leaves uncovered. Two copies at 0.5 leave 0.25, a
            // coverage of 0.75, so overlaps never exceed 1.
            float clear = 1.f;
            for (Vector2 s : shifts) clear *= 1.f - letter.Sample(x - pad - s.x, y - pad - s.y);
            // Under a solid letter pixel the rim is 0; under a half-covered edge pixel it is at
            // most half, so fill and rim meet without a gap.
            float rim = (1.f - clear) * (1.f - letter.At(x - pad, y - pad));
            out[static_cast<size_t>(y) * outStride + x] = static_cast<uint8_t>(std::lround(rim * 255.f));
        }
}

// Only offsets and advance scale; the texture coordinates name the same texels at any size.
Font::Glyph Scaled(const Font::Glyph& g, float k) {
    return {g.x0 * k, g.y0 * k, g.x1 * k, g.y1 * k, g.u0, g.v0, g.u1, g.v1, g.advance * k};
}
}  // namespace

std::unique_ptr<Font::Atlas> Font::BuildOutlined(const Atlas& plain, int rimHalfPixels) const {
    const float radius = rimHalfPixels * 0.5f;
    // One pixel more than the radius, for the spill of bilinear sampling: a radius of 2.5 gives a
    // pad of 4.
    const int pad = static_cast<int>(std::ceil(radius)) + 1;
    const int srcW = plain.texture->width(), srcH = plain.texture->height();
    // Two rectangles a letter (itself, then its rim), each with a texel of space for filtering.
    std::vector<uint32_t> codes;
    std::vector<Coverage> letters;
    std::vector<stbrp_rect> rects;
    for (const auto& [code, g] : plain.glyphs) {
        // Recovers the texel edges from the texture coordinates. Rounding is needed because the
        // float product may land just below the whole number.
        auto px = [&](float u) { return static_cast<int>(std::lround(u * srcW)); };
        auto py = [&](float v) { return static_cast<int>(std::lround(v * srcH)); };
        Coverage c{plain.texture->pixels().data(),
                   srcW,
                   px(g.u0),
                   py(g.v0),
                   px(g.u1) - px(g.u0),
                   py(g.v1) - py(g.v0)};
        if (c.w <= 0 || c.h <= 0) continue;
        // The rectangle id carries both letter and kind: letter 3 gets 6 for its fill and 7 for
        // its rim, read back below with / 2 and % 2.
        const int id = static_cast<int>(codes.size());
        codes.push_back(code);
        letters.push_back(c);
        rects.push_back({2 * id, c.w + 1, c.h + 1, 0, 0, 0});
        rects.push_back({2 * id + 1, c.w + 2 * pad + 1, c.h + 2 * pad + 1, 0, 0, 0});
    }
    int side = 128;
    for (;; side *= 2) {
        // One node per pixel column lets the packer work at full width precision. Nodes and
        // context are set up afresh for each side.
        std::vector<stbrp_node> nodes(static_cast<size_t>(side));
        stbrp_context ctx;
        stbrp_init_target(&ctx, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())) || side >= kMaxAtlasSide)
            break;
    }
    auto atlas = std::make_unique<Atlas>();
    // Cover compares this set with the plain atlas's to tell whether the outlined one is out of
    // date.
    atlas->codes = plain.codes;
    std::vector<uint8_t> bitmap(static_cast<size_t>(side) * side, 0);
    // Each rectangle's height already includes its spare row, so nothing is added here, unlike in
    // BuildPlain.
    int rows = 1;
    for (const stbrp_rect& r : rects)
        if (r.was_packed) rows = std::max(rows, r.y + r.h);
    rows = std::min(rows, side);
    // Letters without pixels (the space) keep their advance; one that found no room draws nothing.
    for (const auto& [code, g] : plain.glyphs)
        atlas->glyphs[code] = {g.x0, g.y0, g.x0, g.y0, 0, 0, 0, 0, g.advance};
    // Both maps start with the same keys, so a code found in one is found in the other, even when
    // its rectangle was not packed.
    atlas->rims = atlas->glyphs;
    const float invW = 1.f / static_cast<float>(side), invH = 1.f / static_cast<float>(rows);
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) continue;  // an atlas past the largest side: the letter goes without
        const Coverage& c = letters[static_cast<size_t>(r.id / 2)];
        const uint32_t code = codes[static_cast<size_t>(r.id / 2)];
        uint8_t* out = bitmap.data() + static_cast<size_t>(r.y) * side + r.x;
        const bool rim = r.id % 2 == 1;
        // The rim's quad and texture rectangle grow by the same pad, which keeps it centred on the
        // letter: with a pad of 3, a letter 10 wide has a rim 16 wide.
        const int grow = rim ? pad : 0;
        if (rim)
            PaintRim(c, radius, pad, out, side);
        else
            for (int j = 0; j < c.h; ++j)
                for (int i = 0; i < c.w; ++i)
                    out[static_cast<size_t>(j) * side + i] =
                        c.pixels[static_cast<size_t>(c.y + j) * c.stride + c.x + i];
        Glyph g = plain.glyphs.at(code);
        g = {g.x0 - grow,
             g.y0 - grow,
             g.x1 + grow,
             g.y1 + grow,
             r.x * invW,
             r.y * invH,
             (r.x + c.w + 2 * grow) * invW,
             (r.y + c.h + 2 * grow) * invH,
             g.advance};
        (rim ? atlas->rims : atlas->glyphs)[code] = g;
    }
    atlas->texture = std::make_shared<Texture>(side, rows, Texture::Format::Alpha8);
    atlas->texture->MutablePixels() = CutToRows(bitmap, side, rows);
    return atlas;
}

Font::OutlinedGlyph Font::GetOutlinedGlyph(uint32_t codepoint, float pixelSize, float outlineWidth,
                                           const Texture** atlasOut) {
    float size = Clean(pixelSize);
    int bucket = AtlasSizeFor(size);
    float k = size / static_cast<float>(bucket);
    int half = RimHalfPixels(size, bucket, outlineWidth);
    if (InRanges(codepoint) && !AtlasFor(bucket, half).codes.count(codepoint))
        Cover(std::u32string(1, static_cast<char32_t>(codepoint)), pixelSize, outlineWidth);
    // Fetched only after Cover, which may have replaced the atlas.
    Atlas& atlas = AtlasFor(bucket, half);
    if (atlasOut) *atlasOut = atlas.texture.get();
    auto fill = atlas.glyphs.find(codepoint), rim = atlas.rims.find(codepoint);
    if (fill == atlas.glyphs.end() || rim == atlas.rims.end()) {
        // '?' is in FirstCodes, and growing only adds codes, so this lookup succeeds in every
        // atlas.
        fill = atlas.glyphs.find('?');
        rim = atlas.rims.find('?');
    }
    return {Scaled(fill->second, k), Scaled(rim->second, k)};
}

// Picks the first step not below the size, so glyphs are shrunk rather than enlarged: 18 gives 20
// and 20 stays 20. Sizes past the last step get kMaxAtlasSize.
int Font::AtlasSizeFor(float pixelSize) {
    float size = Clean(pixelSize);
    for (int step : kAtlasLadder)
        if (static_cast<float>(step) >= size) return step;
    return kMaxAtlasSize;
}

// The result refers either to the atlas's own glyph or to scaled_, which the next scaled call
// overwrites, so copy it before asking for another.
const Font::Glyph& Font::GetGlyph(uint32_t codepoint, float pixelSize, const Texture** atlasOut) {
    float size = Clean(pixelSize);
    int bucket = AtlasSizeFor(size);
    if (InRanges(codepoint) && !AtlasFor(bucket).codes.count(codepoint))
        Cover(std::u32string(1, static_cast<char32_t>(codepoint)), pixelSize);
    Atlas& atlas = AtlasFor(bucket);
    if (atlasOut) *atlasOut = atlas.texture.get();
    auto it = atlas.glyphs.find(codepoint);
    if (it == atlas.glyphs.end()) it = atlas.glyphs.find('?');
    float k = size / static_cast<float>(bucket);
    if (k == 1.f) return it->second;
    scaled_ = Scaled(it->second, k);
    return scaled_;
}

Font::Metrics Font::GetMetrics(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    // This scale makes ascent minus descent equal pixelSize; stb gives descent as negative below
    // the baseline.
    float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
    return {ascent * scale, descent * scale, gap * scale};
}

// Reads the font's tables directly, so measuring text builds no atlas. The packer uses the same
// scale, so the result agrees with the advance of the drawn glyph.
float Font::Advance(uint32_t codepoint, float pixelSize) const {
    int advance = 0, bearing = 0;
    // What the atlas holds: a code point outside its ranges is drawn as '?'.
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(InRanges(codepoint) ? codepoint : '?'),
                               &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&info_->font, Clean(pixelSize));
}

// The order of the pair matters, and the result is usually zero or negative, drawing b closer to
// a.
float Font::Kerning(uint32_t a, uint32_t b, float pixelSize) const {
    float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
    return stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(a), static_cast<int>(b)) * scale;
}
