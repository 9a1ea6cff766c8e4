/*
 * Places children in one row from a running x position. The total width of children and gaps is
 * worked out first, since both the optional resize and the alignment offset depend on it; each
 * child is then aligned vertically on its own.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

void HorizontalLayoutGroup::ApplyLayout() {
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    Rect r = self->rect();
    float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
    float n = static_cast<float>(children.size());
    bool shareWidth = childControlWidth && childForceExpandWidth;
    bool fillHeight = childControlHeight && childForceExpandHeight;
    float total = spacing * (n - 1);
    for (RectTransform* c : children) total += shareWidth ? 0 : c->rect().width;
    // Shared widths use up the whole inner width, so the alignment offset below becomes zero.
    if (shareWidth) total = innerW;
    if (fitToContent && !shareWidth) {
        self->SetSizeWithCurrentAnchors(0, total + padding.left + padding.right);
        // Keeps the inner width in step with the resize, as r was read before it.
        innerW = total;
    }
    float x = padding.left + (innerW - total) * HorizontalFraction(childAlignment);
    float sharedW = (innerW - spacing * (n - 1)) / n;
    for (RectTransform* c : children) {
        float w = shareWidth ? sharedW : c->rect().width;
        float h = fillHeight ? innerH : c->rect().height;
        float down = padding.top + (innerH - h) * VerticalFractionFromTop(childAlignment);
        Place(c, x, down, w, h);
        x += w + spacing;
    }
}
