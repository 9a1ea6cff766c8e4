#pragma once
// Where UI elements land on the screen, for layout checks: an element's rectangle in screen
// pixels, whether one sits inside another, and the gap between two.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace ScreenBoxes {

// The element's rectangle in screen pixels (origin bottom-left, y up), as drawn now (tweened
// scale included).
inline Rect Of(const GameObject* o) {
    UISystem::LayoutAll();
    const RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
    const Canvas* canvas = o ? Canvas::RootOf(o) : nullptr;
    if (!rt || !canvas) return {};
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& c : corners) {
        const Vector2 p = canvas->WorldToScreen(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where an object's origin is drawn on the screen, through the canvas it hangs under.
inline Vector2 PointOf(const GameObject* o) {
    UISystem::LayoutAll();
    const Canvas* canvas = o ? Canvas::RootOf(o) : nullptr;
    return canvas ? canvas->WorldToScreen(o->transform->position()) : Vector2{-1e9f, -1e9f};
}

// Screen pixels per reference pixel of the element's canvas.
inline float Scale(const GameObject* element) {
    return Canvas::RootOf(element)->scaleFactor();
}

// `inner` lies inside `outer` shrunk by `margin` on every side.
inline bool Inside(const Rect& inner, const Rect& outer, float margin = 0.f) {
    return inner.xMin() >= outer.xMin() + margin && inner.xMax() <= outer.xMax() - margin &&
           inner.yMin() >= outer.yMin() + margin && inner.yMax() <= outer.yMax() - margin;
}

// Within the screen, give or take half a pixel of rounding.
inline bool InsideScreen(const Rect& r) {
    return Inside(r, {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}, -0.5f);
}

// The clear space between two rectangles (negative when they overlap).
inline float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max(a.xMin() - b.xMax(), b.xMin() - a.xMax());
    const float dy = std::max(a.yMin() - b.yMax(), b.yMin() - a.yMax());
    return std::max(dx, dy);
}

// The buttons shown under `root`.
inline std::vector<GameObject*> ShownButtons(GameObject* root) {
    std::vector<GameObject*> out;
    for (Button* b : root->GetComponentsInChildren<Button>(false))
        if (b->gameObject->activeInHierarchy()) out.push_back(b->gameObject);
    return out;
}

// Every shown button under `root` lies inside `area` (less `margin`), and no two come closer than
// `gap` pixels: a finger meant for one never lands on its neighbour or off the panel.
inline void ExpectButtonsApartInside(GameObject* root, const Rect& area, float margin, float gap) {
    const std::vector<GameObject*> buttons = ShownButtons(root);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Rect a = Of(buttons[i]);
        EXPECT_TRUE(Inside(a, area, margin)) << buttons[i]->name << " runs off its panel";
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_GE(Gap(a, Of(buttons[j])), gap) << buttons[i]->name << " and " << buttons[j]->name;
    }
}

}  // namespace ScreenBoxes
