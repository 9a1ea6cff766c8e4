#pragma once
// Lays out and draws text with a Font: lines broken at '\n' and, with wrapping, between words (a
// word wider than the box is broken between letters), aligned left/center/right and
// top/middle/bottom in a box. Boxes and sizes are in drawing-queue pixels (top-left, y down); the
// UI converts its canvas units before calling. A string in one style is one draw call.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Font.h"

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32.f;  // pixel height of the font's em box
    Color color = Color::white();
    TextHAlign horizontal = TextHAlign::Left;
    TextVAlign vertical = TextVAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.f;
    std::shared_ptr<Font> font;  // null: Font::Default()
    // A rim of this colour and width (pixels) around every glyph, drawn under it, so light text
    // reads on any background; zero width or a clear colour draws none.
    Color outlineColor = Color::clear();
    float outlineWidth = 0.f;
};

struct TextLine {
    std::u32string text;
    float width = 0;
    Vector2 origin;  // left end of the baseline, pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    Vector2 size;  // widest line x all lines
};

class TextRenderer {
  public:
    // Width and height of the text on one line per '\n', unwrapped.
    static Vector2 Measure(const std::string& text, float size, const std::shared_ptr<Font>& font = nullptr);
    static TextLayout Layout(const std::string& text, Rect box, const TextStyle& style);
    static void Draw(const std::string& text, Rect box, const TextStyle& style);
    // UTF-8 to code points; broken bytes become U+FFFD (drawn as '?').
    static std::u32string Decode(const std::string& utf8);
};
