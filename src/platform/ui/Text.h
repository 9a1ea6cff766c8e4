#pragma once
// A string drawn in the element's rectangle with the game's font: size in canvas units, colour,
// alignment, and word wrapping (without it, lines run past the rectangle's sides).
// Text does not catch the pointer by default, so a label never steals a tap from its button.

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

class Font;

class Text : public Cloneable<Text, Graphic> {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    std::shared_ptr<Font> font;  // null: the game's font
    float fontSize = 32.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.f;
    // A rim around the glyphs (canvas units), drawn under them; it fades with the text.
    Color outlineColor = Color::clear();
    float outlineWidth = 0.f;

    void Draw(const UIDrawContext& context) override;
    // Where the text is laid out, in drawing pixels: letters are drawn upright, so a turned element
    // gets a box of its own size centred where it stands (the bounds of the turned rectangle would
    // swell the letters and wrap the lines as it rocks).
    static Rect UprightBox(const UIDrawContext& context, const Matrix4x4& localToWorld, Rect local);
    // Width and height the text needs on one line per '\n', in canvas units.
    Vector2 PreferredSize() const;
};
