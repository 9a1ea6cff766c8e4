#pragma once
// Where UI elements land on the screen, for layout tests: an element's rectangle in screen pixels
// (origin bottom-left) after a layout pass, and the checks a finger cares about.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace ScreenRects {

// The element's rectangle on the screen, as it is drawn after the canvas's layout.
inline Rect Of(const GameObject* element) {
    UISystem::LayoutAll();
    Vector3 c[4];
    element->GetComponent<RectTransform>()->GetWorldCorners(c);
    const Canvas* canvas = Canvas::RootOf(element);
    const Vector2 a = canvas->WorldToScreen(c[0]), b = canvas->WorldToScreen(c[2]);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Screen pixels per reference pixel of the element's canvas.
inline float Scale(const GameObject* element) {
    return Canvas::RootOf(element)->scaleFactor();
}

inline bool InsideScreen(const Rect& r) {
    return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= Screen::width + 0.5f &&
           r.yMax() <= Screen::height + 0.5f;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

// The clear space between two rectangles (negative where they overlap).
inline float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max(b.x - a.xMax(), a.x - b.xMax());
    const float dy = std::max(b.y - a.yMax(), a.y - b.yMax());
    return std::max(dx, dy);
}

}  // namespace ScreenRects
