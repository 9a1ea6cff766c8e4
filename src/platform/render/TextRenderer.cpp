/*
 * Turns a UTF-8 string into positioned lines and then into one list of coloured, textured
 * triangles. Layout decodes the text, splits it at line breaks, wraps it if asked and aligns the
 * lines in the box. Measure is a Layout without wrapping that keeps the size alone, and Draw
 * builds its glyph quads from the same layout. No layout is kept between calls, so a label drawn
 * again is laid out again.
 */
#include "platform/render/TextRenderer.h"

#include "platform/render/Graphics.h"

namespace {
// Returns a plain pointer, so the font needs an owner elsewhere: the caller's shared_ptr or, for a
// null one, the static `fallback`. Layout and Draw test the result for null, in case there is no
// default font.
Font* Resolve(const std::shared_ptr<Font>& font) {
    if (font) return font.get();
    static std::shared_ptr<Font> fallback;
    fallback = Font::Default();
    return fallback.get();
}

float Width(Font& font, const std::u32string& s, float size) {
    float w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        w += font.Advance(s[i], size);
        if (i + 1 < s.size()) w += font.Kerning(s[i], s[i + 1], size);
    }
    return w;
}

// Greedy word wrap of one paragraph into lines no wider than `maxWidth`.
void Wrap(Font& font, const std::u32string& para, float size, float maxWidth,
          std::vector<std::u32string>& out) {
    std::u32string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t end = para.find(U' ', i);
        if (end == std::u32string::npos) end = para.size();
        std::u32string word = para.substr(i, end - i);
        std::u32string candidate = line.empty() ? word : line + U' ' + word;
        // An empty line takes the next word at any width; otherwise an oversized first word would
        // push out an empty line before being cut below.
        if (Width(font, candidate, size) <= maxWidth || line.empty()) {
            line = candidate;
        } else {
            out.push_back(line);
            line = word;
        }
        // A single word too long for the box is cut between letters.
        while (Width(font, line, size) > maxWidth && line.size() > 1) {
            // With letters 10 wide, no kerning and a box of 35, "abcdefgh" gives "abc" and "def",
            // and "gh" stays in `line` for the next word to join. `keep` stays at least 1, so the
            // loop ends even in a box narrower than a letter.
            size_t keep = line.size() - 1;
            while (keep > 1 && Width(font, line.substr(0, keep), size) > maxWidth) --keep;
            out.push_back(line.substr(0, keep));
            line = line.substr(keep);
        }
        i = end + 1;
    }
    out.push_back(line);
}
}  // namespace

std::u32string TextRenderer::Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow: 110 one, 1110 two, 11110 three. A
        // stray continuation byte matches none and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = extra >= 0 && i + extra < s.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; ok && k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n >> 6) != 2) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips one byte, not the announced length, so a good character after a broken lead
            // byte survives: E2 41 gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

Vector2 TextRenderer::Measure(const std::string& text, float size, const std::shared_ptr<Font>& fontIn) {
    TextStyle style;
    style.size = size;
    style.wrap = false;
    style.font = fontIn;
    return Layout(text, {0, 0, 0, 0}, style).size;
}

TextLayout TextRenderer::Layout(const std::string& text, Rect box, const TextStyle& style) {
    TextLayout layout;
    Font* font = Resolve(style.font);
    if (!font || !(style.size > 0.f)) return layout;
    Font::Metrics m = font->GetMetrics(style.size);
    // Descent is subtracted because it is negative below the baseline: ascent 24, descent -8 and
    // gap 2 give 34 at spacing 1.
    layout.lineHeight = (m.ascent - m.descent + m.lineGap) * style.lineSpacing;
    std::u32string all = Decode(text);
    std::vector<std::u32string> lines;
    for (size_t start = 0;;) {
        size_t nl = all.find(U'\n', start);
        std::u32string para =
            all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (style.wrap && box.width > 0)
            Wrap(*font, para, style.size, box.width, lines);
        else
            lines.push_back(para);
        // Tested after the push, so empty text still gives one empty line, and a final '\n' adds
        // another.
        if (nl == std::u32string::npos) break;
        start = nl + 1;
    }
    float total = layout.lineHeight * static_cast<float>(lines.size());
    // Text taller than the box sticks out: centred, with height 40 and total 60, it starts 10
    // above the box.
    float top = style.vertical == TextVAlign::Top      ? box.y
                : style.vertical == TextVAlign::Middle ? box.y + (box.height - total) * 0.5f
                                                       : box.yMax() - total;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine line{lines[i], Width(*font, lines[i], style.size), {}};
        float x = style.horizontal == TextHAlign::Left     ? box.x
                  : style.horizontal == TextHAlign::Center ? box.x + (box.width - line.width) * 0.5f
                                                           : box.xMax() - line.width;
        line.origin = {x, top + layout.lineHeight * static_cast<float>(i) + m.ascent};
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.size.y = total;
    return layout;
}

// The glyph quads of the laid-out text in one colour, each letter's quad from `glyphOf`.
template <class GlyphOf>
static void AppendGlyphs(Font& font, const TextLayout& layout, const TextStyle& style, Color color,
                         GlyphOf&& glyphOf, std::vector<Vertex2D>& v, std::vector<int>& idx) {
    for (const TextLine& line : layout.lines) {
        float x = line.origin.x;
        for (size_t i = 0; i < line.text.size(); ++i) {
            const Font::Glyph g = glyphOf(line.text[i]);
            // A glyph without width, such as a space, adds no quad but still moves the pen.
            if (g.x1 > g.x0) {
                int base = static_cast<int>(v.size());
                float y = line.origin.y;
                v.push_back({{x + g.x0, y + g.y0}, color, {g.u0, g.v0}});
                v.push_back({{x + g.x1, y + g.y0}, color, {g.u1, g.v0}});
                v.push_back({{x + g.x1, y + g.y1}, color, {g.u1, g.v1}});
                v.push_back({{x + g.x0, y + g.y1}, color, {g.u0, g.v1}});
                // Two triangles share the corners 0 and 2; the second quad, with base 4, gives 4,
                // 5, 6 and 4, 6, 7.
                for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
            }
            x += g.advance;
            if (i + 1 < line.text.size()) x += font.Kerning(line.text[i], line.text[i + 1], style.size);
        }
    }
}

void TextRenderer::Draw(const std::string& text, Rect box, const TextStyle& style) {
    Font* font = Resolve(style.font);
    if (!font || text.empty() || style.color.a <= 0.f) return;
    TextLayout layout = Layout(text, box, style);
    std::vector<Vertex2D> v;
    std::vector<int> idx;
    // The glyph calls below all write here, and the single draw call uses the last value, so the
    // glyphs of one label must share a texture.
    const Texture* atlas = nullptr;
    const bool rimmed = style.outlineWidth > 0.f && style.outlineColor.a > 0.f;
    for (const TextLine& line : layout.lines)
        font->Cover(line.text, style.size, rimmed ? style.outlineWidth : 0.f);
    if (rimmed) {
        // Every rim first, then every letter, so no rim covers a neighbouring letter; the rims
        // hold nothing under the letters, so the label fades evenly at any alpha.
        auto outlined = [&](char32_t c) {
            return font->GetOutlinedGlyph(c, style.size, style.outlineWidth, &atlas);
        };
        AppendGlyphs(
            *font, layout, style, style.outlineColor, [&](char32_t c) { return outlined(c).rim; }, v, idx);
        AppendGlyphs(
            *font, layout, style, style.color, [&](char32_t c) { return outlined(c).fill; }, v, idx);
    } else {
        AppendGlyphs(
            *font, layout, style, style.color,
            [&](char32_t c) { return font->GetGlyph(c, style.size, &atlas); }, v, idx);
    }
    if (!v.empty())
        Graphics::DrawTriangles(atlas, v.data(), static_cast<int>(v.size()), idx.data(),
                                static_cast<int>(idx.size()));
}
