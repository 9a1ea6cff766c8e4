#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle by anchors and a pivot.
//
// Units are canvas units (reference pixels under a scaling canvas), y up. anchorMin/anchorMax are
// fractions of the parent's rectangle; when they differ the element stretches with its parent.
// The element's size is the anchored span plus sizeDelta; its pivot point sits at the anchor
// reference point plus anchoredPosition.
//
// The element's Transform stays the truth for where it is drawn, so tweens and game code can move
// it like any object: the layout pass writes localPosition from the anchors each frame, and when
// something else moved the transform since the last pass, that move is taken over into
// anchoredPosition first. Scale and rotation of the transform scale and turn the element about its
// pivot.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class RectTransform : public Cloneable<RectTransform> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};

    // The rectangle in the element's own space (origin at the pivot).
    Rect rect() const;
    Vector2 size() const { return {rect().width, rect().height}; }
    // The parent's RectTransform, if the parent has one.
    RectTransform* parentRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;

    // Sets anchoredPosition and moves the transform now (not only at the next layout pass).
    void SetAnchoredPosition(Vector2 p);
    // Sets the size along one axis (0 = x, 1 = y) while keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent: anchors at its corners, no margins.
    void Stretch();
    // Distance of the lower-left / upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    // Where the pivot sits in the parent's space when anchoredPosition is zero.
    Vector2 AnchorReference() const;
    // Brings anchoredPosition and the transform's localPosition into agreement (the layout pass).
    void SyncTransform();

  private:
    Vector2 written_;  // the localPosition the last sync wrote
    bool synced_ = false;
};
