#include "platform/ui/Text.h"

#include "platform/core/Transform.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

void Text::Draw(const UIDrawContext& ctx) {
    if (text.empty() || fontSize <= 0) return;
    Rect local = rectTransform()->rect();
    if (local.height <= 0 && local.width <= 0) return;
    Rect box = ctx.PixelBounds(transform->localToWorldMatrix(), local);
    // Pixels per canvas unit of this element, including the canvas scale and any tweened scale.
    float scale = local.height > 0 ? box.height / local.height : box.width / local.width;
    TextStyle style;
    style.size = fontSize * scale;
    style.color = DrawColor();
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

Vector2 Text::PreferredSize() const {
    return TextRenderer::Measure(text, fontSize, font);
}
