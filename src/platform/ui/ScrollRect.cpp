/*
 * Turns drags into content movement and, between drags, lets the content glide or spring back.
 * OnBeginDrag stores the press point and content position, OnDrag derives each new position from
 * them, and LateUpdate measures velocity while dragging and spends it afterwards. CalculateOffset
 * supplies the limits for both by comparing content and view bounds in the viewport's local space.
 * Both move the content through SetContentPosition, which also raises onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace {
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// Critically damped spring towards `target` (the classic smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when elasticity is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    // Polynomial approximation of exp(-x), which stays between 0 and 1 for a long frame too.
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step has passed the target; stopping there keeps the spring from swinging to
    // the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

// Resistance when dragging past an end: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.f : 1.f;
    // Approaches viewSize but never exceeds it: 100 past the end of a 500 view gives (1 - 1 /
    // 1.11) * 500, about 49.5. The sign follows overStretching.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * s;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.Get(gameObject);
    return v ? v : GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = Content();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out so that the first corner replaces both limits. All four corners are needed
    // because the content may be rotated against the view.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector3 w : corners) {
        Vector3 p = v->transform->InverseTransformPoint(w);
        b.min = {Mathf::Min(b.min.x, p.x), Mathf::Min(b.min.y, p.y)};
        b.max = {Mathf::Max(b.max.x, p.x), Mathf::Max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized around its pivot, so it rests at the
    // side its pivot says instead of floating anywhere.
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float diff = Axis(view.size(), axis) - Axis(b.size(), axis);
        if (diff <= 0) continue;
        float pivot = Axis(c->pivot, axis);
        // A 200 tall content in a 500 tall view with pivot y 1 has its lower bound moved down by
        // 300 and its upper bound left alone, so it rests at the top.
        SetAxis(b.min, axis, Axis(b.min, axis) - diff * pivot);
        SetAxis(b.max, axis, Axis(b.max, axis) + diff * (1 - pivot));
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds c = ContentBounds(), v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        // The bounds are measured where the content is now, so delta must be relative to its
        // current position.
        float min = Axis(c.min, axis) + Axis(delta, axis), max = Axis(c.max, axis) + Axis(delta, axis);
        // A gap at the lower side gives a negative offset and one at the upper side a positive
        // offset. ContentBounds is at least as large as the view, so one correction per axis is
        // enough.
        if (min > Axis(v.min, axis))
            SetAxis(offset, axis, Axis(v.min, axis) - min);
        else if (max < Axis(v.max, axis))
            SetAxis(offset, axis, Axis(v.max, axis) - max);
    }
    return offset;
}

bool ScrollRect::ScreenToViewLocal(Vector2 screen, Vector2& local) const {
    Canvas* canvas = Canvas::RootOf(gameObject);
    RectTransform* v = View();
    Vector3 world;
    if (!canvas || !v || !canvas->ScreenToWorld(screen, world)) return false;
    local = Vector2(v->transform->InverseTransformPoint(world));
    return true;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = Content();
    if (!c) return;
    Vector2 p = c->anchoredPosition;
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    // No event is raised when nothing moved, which matters because LateUpdate calls this every
    // frame without a drag.
    if (p == c->anchoredPosition) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(this, {horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* c = Content();
    if (!c || !isActiveAndEnabled()) return;
    // From the press point, so the content stays under the finger from the first pixel.
    if (!ScreenToViewLocal(data.pressPosition, pointerStart_)) return;
    contentStart_ = c->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* c = Content();
    Vector2 local;
    if (!dragging_ || !c || !ScreenToViewLocal(data.position, local)) return;
    // Measured from the start of the drag, not from the last event, so the resistance applied
    // below does not build up from one event to the next.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float o = Axis(offset, axis);
        if (o == 0) continue;
        float p = Axis(position, axis);
        if (movementType == MovementType::Clamped)
            SetAxis(position, axis, p + o);
        else if (movementType == MovementType::Elastic)
            SetAxis(position, axis, p + o - RubberDelta(o, Axis(view.size(), axis)));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    // Forgetting the previous position as well keeps a move made while disabled from being read as
    // velocity in a later drag.
    dragging_ = false;
    velocity = {};
    havePrevious_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = Content();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    Vector2 position = c->anchoredPosition;
    if (dragging_) {
        if (inertia && havePrevious_ && dt > 0) {
            Vector2 now = (position - previousPosition_) / dt;
            // Smooths the speed over several frames, so a single uneven frame does not decide how
            // fast the content glides on release.
            velocity = Vector2::Lerp(velocity, now, dt * 10.f);
        }
    } else {
        Vector2 offset = CalculateOffset({});
        for (int axis = 0; axis < 2; ++axis) {
            if (!Moves(axis)) {
                SetAxis(velocity, axis, 0);
                continue;
            }
            float v = Axis(velocity, axis), p = Axis(position, axis), o = Axis(offset, axis);
            if (movementType == MovementType::Elastic && o != 0) {
                // p + o is the position where the content's edge meets the view's edge. The spring
                // starts with the release velocity, so a fast throw may stretch further before it
                // returns.
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, two
                // half-second steps leave the same 13.5% of the speed as one full second.
                v *= std::pow(decelerationRate, dt);
                // Below one unit per second the speed is dropped, since the decay alone would
                // never reach zero.
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            SetAxis(velocity, axis, v);
            SetAxis(position, axis, p);
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    // Read back from the content rather than from the local position, because SetContentPosition
    // leaves locked axes alone.
    previousPosition_ = c->anchoredPosition;
    havePrevious_ = true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // With nothing to scroll there is no range to divide by, so the result is just one end or the
    // other.
    if (hidden <= 0) return Axis(v.min, axis) > Axis(c.min, axis) ? 1.f : 0.f;
    return (Axis(v.min, axis) - Axis(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    RectTransform* ct = Content();
    // A NaN or infinite value would otherwise be stored in the content's position; page / (n - 1)
    // with a single page is one way to get one.
    if (!ct || !std::isfinite(value)) return;
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // With the view's lower edge at -250 and 1000 units hidden, value 0.5 wants the content's
    // lower edge at -750. Values outside 0..1 are not clamped and place the content past its ends.
    float wantMin = Axis(v.min, axis) - value * hidden;
    Vector2 p = ct->anchoredPosition;
    SetAxis(p, axis, Axis(p, axis) + (wantMin - Axis(c.min, axis)));
    ct->SetAnchoredPosition(p);
    onValueChanged.Invoke(this, {horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(0, value);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(1, value);
}

std::unique_ptr<Component> ScrollRect::Clone() const {
    content.Remember(gameObject);
    viewport.Remember(gameObject);
    return Cloneable<ScrollRect>::Clone();
}
