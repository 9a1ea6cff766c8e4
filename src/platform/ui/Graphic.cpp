/*
 * Looks up a graphic's rectangle and root canvas on each call and tests local points against that
 * rectangle, edges included; without a RectTransform nothing is hit.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return Canvas::RootOf(gameObject);
}

bool Graphic::HitsLocalPoint(Vector2 local) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}
