#pragma once
// A TrueType font drawn from glyph atlases: glyphs packed into a texture (stb_truetype), white with
// coverage as alpha, so text is tinted by vertex colour and a whole string is one draw. Atlases come
// in a short ladder of sizes (text between two steps scales the next larger one down), and
// measuring text reads the font's own metrics, so laying text out builds no atlas. Only bundled
// fonts are read: stb_truetype trusts its input.
//
// An atlas starts with printable ASCII, which nearly every text keeps to; the other letters of
// Latin-1 and the common punctuation join it when a text first needs them (the atlas is built again
// with them, before that text is drawn). Each atlas is cut to the rows its glyphs fill, so it takes
// little more memory than its letters.
//
// Outlined text has atlases of its own: each letter beside its rim, the coverage an outline of
// that width adds around the letter and none of what lies under it. Drawn rim first, then letter,
// at one alpha, a fading label fades as a whole; outline copies stacked under the letters would
// pile up to a dark smudge while the letters themselves went pale.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Texture.h"

class Font {
  public:
    struct Glyph {
        float x0, y0, x1, y1;  // quad corners from the pen on the baseline, pixels, y down
        float u0, v0, u1, v1;  // in the atlas, 0..1
        float advance;
    };
    struct Metrics {
        float ascent, descent, lineGap;  // pixels; descent is negative
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::shared_ptr<Font> Load(const std::filesystem::path& file);
    static std::shared_ptr<Font> FromMemory(std::vector<uint8_t> bytes, const std::string& name);
    // The game's font (Fonts/Comfortaa-Bold.ttf); null (logged once) if it cannot be found.
    static std::shared_ptr<Font> Default();

    std::string name;
    // The largest atlas size; bigger text scales it up.
    static constexpr int kMaxAtlasSize = 160;
    // The atlas size that serves text of `pixelSize`: the smallest step of the ladder not below it.
    static int AtlasSizeFor(float pixelSize);

    // The glyph for a code point at `pixelSize` (a missing one gives '?'), and the atlas it sits in.
    const Glyph& GetGlyph(uint32_t codepoint, float pixelSize, const Texture** atlas);
    // A letter and its rim for an outline `outlineWidth` pixels wide, from one atlas.
    struct OutlinedGlyph {
        Glyph fill, rim;
    };
    OutlinedGlyph GetOutlinedGlyph(uint32_t codepoint, float pixelSize, float outlineWidth,
                                   const Texture** atlas);
    // Makes the atlas that draws `text` at this size (outlined, for an outline this wide) hold every
    // letter of it. Called before a string is drawn, so one string never mixes two builds of an atlas.
    void Cover(const std::u32string& text, float pixelSize, float outlineWidth = 0.f);
    Metrics GetMetrics(float pixelSize) const;
    // How far the pen moves after the code point at `pixelSize` (as GetGlyph's advance), without an atlas.
    float Advance(uint32_t codepoint, float pixelSize) const;
    float Kerning(uint32_t a, uint32_t b, float pixelSize) const;

  private:
    Font() = default;
    struct Atlas;
    // The plain atlas of a size (rim 0), or the outlined one with a rim of `rimHalfPixels` / 2.
    Atlas& AtlasFor(int bucket, int rimHalfPixels = 0);
    std::unique_ptr<Atlas> BuildPlain(int bucket, const std::set<uint32_t>& codes) const;
    std::unique_ptr<Atlas> BuildOutlined(const Atlas& plain, int rimHalfPixels) const;
    // Puts a newly built atlas in its slot; the one it replaces keeps its texture to the end of the
    // frame, so text already queued with it still draws.
    Atlas& Replace(int bucket, int rimHalfPixels, std::unique_ptr<Atlas> atlas);
    std::vector<uint8_t> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    std::map<std::pair<int, int>, std::unique_ptr<Atlas>> atlases_;
    std::vector<std::shared_ptr<Texture>> retired_;
    long long retiredFrame_ = 0;
    Glyph scaled_{};
};
