/*
 * Derives an element's rectangle from its parent's and keeps anchoredPosition and the transform's
 * localPosition in agreement. Sizes are computed on request by walking up the parents, so a
 * parent's new size shows at once, while positions reach the transform only through SyncTransform
 * or SetAnchoredPosition.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform ? transform->parent() : nullptr;
    return p ? p->gameObject->GetComponent<RectTransform>() : nullptr;
}

namespace {
Rect ParentRectOf(const RectTransform& rt) {
    RectTransform* p = rt.parentRect();
    return p ? p->rect() : Rect{};
}
}  // namespace

Rect RectTransform::rect() const {
    Rect pr = ParentRectOf(*this);
    // With a parent 750 wide, anchors at 0 and 1 and sizeDelta -20, the width is 750 - 20 = 730.
    float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRectOf(*this);
    float fx = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float fy = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * fx, pr.y + pr.height * fy};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    Matrix4x4 m = transform->localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

void RectTransform::SyncTransform() {
    Vector3& lp = transform->localPosition;
    Vector2 current{lp.x, lp.y};
    Vector2 ref = AnchorReference();
    // A localPosition that differs from the last one written was changed elsewhere, and it wins
    // over a change to anchoredPosition made since then. Before the first sync there is nothing to
    // compare with, so the anchors decide.
    if (synced_ && current != written_) anchoredPosition = current - ref;  // moved by a tween or by code
    Vector2 want = ref + anchoredPosition;
    lp.x = want.x;
    lp.y = want.y;
    written_ = want;
    synced_ = true;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    anchoredPosition = p;
    Vector2 want = AnchorReference() + p;
    transform->localPosition.x = want.x;
    transform->localPosition.y = want.y;
    // Without this record the next SyncTransform would take this move for one made from outside.
    written_ = want;
    synced_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentRectOf(*this);
    // Solves the width formula of rect() for sizeDelta.
    if (axis == 0)
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {};
    anchoredPosition = {};
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // Uses the new sizeDelta, so it must come second: min 10 and max -10 give sizeDelta -20 and,
    // with pivot 0.5, position 0.
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}
