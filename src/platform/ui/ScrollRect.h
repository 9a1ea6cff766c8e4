#pragma once
// A scroll view: the player drags `content` inside `viewport` (the scroll view's own rectangle when
// none is set). The content follows the finger exactly from the press point; at the ends it
// stretches with resistance and springs back (Elastic), stops hard (Clamped) or runs free
// (Unrestricted). Let go, it glides on and slows down by decelerationRate per second (inertia).
//
// The normalised position is 0 with the content's left edge at the viewport's left edge and 1 with
// its right edge at the viewport's right edge; with n equal pages side by side, page p is at
// p / (n - 1). The content is expected to be a direct child of the viewport.

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TreeRef.h"
#include "platform/ui/UIEvent.h"

class ScrollRect : public Cloneable<ScrollRect> {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    TreeRef<RectTransform> content;
    TreeRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vector2 velocity;                 // canvas units per second
    UIEvent<Vector2> onValueChanged;  // the normalised position, when the content moved

    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {}; }
    bool dragging() const { return dragging_; }

    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override;

    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    // Content and view rectangles in the viewport's local space.
    Bounds ContentBounds() const;
    Bounds ViewBounds() const;

  private:
    RectTransform* Content() const { return content.Get(gameObject); }
    RectTransform* View() const;
    bool ScreenToViewLocal(Vector2 screen, Vector2& local) const;
    // How far the content, moved by `delta`, would have to go back to sit inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool havePrevious_ = false;
};
