/*
 * Turns a text component into one TextRenderer call in pixels. Draw maps the local rectangle to an
 * upright pixel box, derives the pixels per unit from it and scales the font size and outline
 * width by that. PreferredSize measures with the unscaled font size, so its result stays in canvas
 * units.
 */
#include "platform/ui/Text.h"

#include "platform/core/Transform.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

void Text::Draw(const UIDrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    Rect local = rectTransform()->rect();
    if (local.height <= 0 && local.width <= 0) return;
    Rect box = UprightBox(ctx, transform->localToWorldMatrix(), local);
    // Pixels per canvas unit of this element, including the canvas scale and any tweened scale.
    float scale = local.height > 0 ? box.height / local.height : box.width / local.width;
    TextStyle style;
    style.size = fontSize * scale;
    style.color = DrawColor();
    // Anchors run row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 is the right column
    // and 5 / 3 = 1 the middle row.
    style.horizontal = static_cast<TextHAlign>(static_cast<int>(alignment) % 3);
    style.vertical = static_cast<TextVAlign>(static_cast<int>(alignment) / 3);
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.font = font;
    style.outlineWidth = outlineWidth * scale;
    style.outlineColor = outlineColor;
    style.outlineColor.a *= style.color.a;
    if (style.size < 0.5f || style.color.a <= 0) return;
    TextRenderer::Draw(text, box, style);
}

Rect Text::UprightBox(const UIDrawContext& ctx, const Matrix4x4& m, Rect local) {
    const Vector2 mid = local.center();
    const Vector2 centre = ctx.ToPixels(m, mid);
    // Both sides are measured through the rectangle's middle, so a 100 x 40 element turned by 90
    // degrees still gives 100 x 40 at one pixel per unit.
    const float width =
        Vector2::Distance(ctx.ToPixels(m, {local.xMin(), mid.y}), ctx.ToPixels(m, {local.xMax(), mid.y}));
    const float height =
        Vector2::Distance(ctx.ToPixels(m, {mid.x, local.yMin()}), ctx.ToPixels(m, {mid.x, local.yMax()}));
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Vector2 Text::PreferredSize() const {
    return TextRenderer::Measure(text, fontSize, font);
}
