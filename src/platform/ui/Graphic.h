#pragma once
// Base of the visible UI elements. A graphic draws inside its object's RectTransform, in the colour
// `color` times `tint` (the tint is the pressed or disabled look a button gives its target graphic).
// With raycastTarget on, it catches the pointer: it is what the event system hits, and what makes a
// touch count as "over an on-screen control"; a fully transparent graphic still catches it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Canvas;
class RectTransform;
class UIDrawContext;

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tint = Color::white();

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    Color DrawColor() const { return color * tint; }

    virtual void Draw(const UIDrawContext& context) = 0;
    // True when a point of the element's local space hits it (its rectangle by default).
    virtual bool HitsLocalPoint(Vector2 local) const;
    // Sets the alpha of `color` (fades).
    void SetAlpha(float a) { color.a = a; }
};
