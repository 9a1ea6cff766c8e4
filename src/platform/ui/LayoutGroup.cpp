/*
 * Collects the children a layout group may place and writes their anchors, size and position.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

RectTransform* LayoutGroup::Self() const {
    return GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform->children())
        if (c->gameObject->activeSelf() && !c->gameObject->IsDestroyed())
            if (RectTransform* rt = c->gameObject->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

void LayoutGroup::Place(RectTransform* child, float x, float down, float width, float height) {
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = {width, height};
    // Converts a top-left corner to a pivot position with y up: down 10, height 100 and pivot y
    // 0.25 give -(10 + 75) = -85.
    child->anchoredPosition = {x + width * child->pivot.x, -(down + height * (1 - child->pivot.y))};
}
