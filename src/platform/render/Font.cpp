#include "platform/render/Font.h"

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
constexpr int kMaxAtlasSide = 2048;
constexpr size_t kMaxAtlases = 8;
// Steps about a fifth apart: text drawn from the next larger step stays sharp, and a scene whose
// labels use a dozen sizes shares a few atlases.
constexpr int kAtlasLadder[] = {8, 10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160};

bool InRanges(uint32_t codepoint) {
    for (const Range& r : kRanges)
        if (codepoint >= r.first && codepoint < r.first + r.count) return true;
    return false;
}

float Clean(float pixelSize) {
    return std::isfinite(pixelSize) ? std::max(1.f, pixelSize) : 1.f;
}
const char* kSystemFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
};

struct Font::Atlas {
    std::shared_ptr<Texture> texture;
    std::map<uint32_t, Glyph> glyphs;
    long long lastUsed = 0;
};

Font::~Font() = default;

std::shared_ptr<Font> Font::FromMemory(std::vector<uint8_t> bytes, const std::string& name) {
    std::shared_ptr<Font> f(new Font());
    f->data_ = std::move(bytes);
    f->name = name;
    f->info_ = std::make_unique<Info>();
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
    std::streamoff size = in.seekg(0, std::ios::end).tellg();
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamoff>(0, size)));
    in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return FromMemory(std::move(bytes), file.stem().string());
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = [] {
        std::error_code ec;
        auto bundled = Assets::Root() / "Fonts" / "Comfortaa-Bold.ttf";
        // Before the assets are built (a fresh checkout's tests) the system's copy of the same font serves.
        auto file =
            std::filesystem::is_regular_file(bundled, ec) ? bundled : std::filesystem::path(kSystemFont);
        return Load(file);
    }();
    return font;
}

Font::Atlas& Font::AtlasFor(int bucket) {
    auto it = atlases_.find(bucket);
    if (it != atlases_.end()) {
        it->second->lastUsed = Time::frameCount;
        return *it->second;
    }
    // Keep the cache small: forget the size used longest ago (never one drawn this frame).
    if (atlases_.size() >= kMaxAtlases) {
        auto oldest = atlases_.begin();
        for (auto a = atlases_.begin(); a != atlases_.end(); ++a)
            if (a->second->lastUsed < oldest->second->lastUsed) oldest = a;
        if (oldest->second->lastUsed < Time::frameCount) atlases_.erase(oldest);
    }
    auto atlas = std::make_unique<Atlas>();
    atlas->lastUsed = Time::frameCount;
    int side = 128;
    std::vector<stbtt_packedchar> packed;
    std::vector<uint8_t> bitmap;
    for (;; side *= 2) {
        bitmap.assign(static_cast<size_t>(side) * side, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, bitmap.data(), side, side, 0, 1, nullptr)) break;
        std::vector<stbtt_pack_range> ranges;
        packed.assign(256 + 96 + 0x18 + 1, {});
        size_t at = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range pr{};
            pr.font_size = static_cast<float>(bucket);
            pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
            pr.num_chars = static_cast<int>(r.count);
            pr.chardata_for_range = &packed[at];
            at += r.count;
            ranges.push_back(pr);
        }
        bool ok =
            stbtt_PackFontRanges(&pc, data_.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&pc);
        if (ok || side >= kMaxAtlasSide) break;
    }
    atlas->texture = std::make_shared<Texture>(side, side, Texture::Format::Alpha8);
    atlas->texture->name = name + "@" + std::to_string(bucket);
    atlas->texture->MutablePixels() = std::move(bitmap);
    size_t at = 0;
    float inv = 1.f / static_cast<float>(side);
    for (const Range& r : kRanges)
        for (uint32_t i = 0; i < r.count; ++i, ++at) {
            const stbtt_packedchar& c = packed[at];
            atlas->glyphs[r.first + i] = {c.xoff,     c.yoff,     c.xoff2,    c.yoff2,   c.x0 * inv,
                                          c.y0 * inv, c.x1 * inv, c.y1 * inv, c.xadvance};
        }
    auto& slot = atlases_[bucket];
    slot = std::move(atlas);
    return *slot;
}

int Font::AtlasSizeFor(float pixelSize) {
    float size = Clean(pixelSize);
    for (int step : kAtlasLadder)
        if (static_cast<float>(step) >= size) return step;
    return kMaxAtlasSize;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, float pixelSize, const Texture** atlasOut) {
    float size = Clean(pixelSize);
    int bucket = AtlasSizeFor(size);
    Atlas& atlas = AtlasFor(bucket);
    if (atlasOut) *atlasOut = atlas.texture.get();
    auto it = atlas.glyphs.find(codepoint);
    if (it == atlas.glyphs.end()) it = atlas.glyphs.find('?');
    float k = size / static_cast<float>(bucket);
    const Glyph& g = it->second;
    if (k == 1.f) return g;
    scaled_ = {g.x0 * k, g.y0 * k, g.x1 * k, g.y1 * k, g.u0, g.v0, g.u1, g.v1, g.advance * k};
    return scaled_;
}

Font::Metrics Font::GetMetrics(float pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_->font, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
    return {ascent * scale, descent * scale, gap * scale};
}

float Font::Advance(uint32_t codepoint, float pixelSize) const {
    int advance = 0, bearing = 0;
    // What the atlas holds: a code point outside its ranges is drawn as '?'.
    stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(InRanges(codepoint) ? codepoint : '?'),
                               &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForPixelHeight(&info_->font, Clean(pixelSize));
}

float Font::Kerning(uint32_t a, uint32_t b, float pixelSize) const {
    float scale = stbtt_ScaleForPixelHeight(&info_->font, pixelSize);
    return stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(a), static_cast<int>(b)) * scale;
}
