#pragma once
// How big one canvas unit is on the screen. The game's canvases scale with the screen from a
// 750 x 1334 portrait reference.
//
// The default match mode is Expand: the scale is the smaller of width/750 and height/1334, so the
// whole reference area always fits and the canvas only grows (taller on 9:19.5 phones, wider on
// tablets). Elements anchored to an edge or corner keep their distance to it on every screen, and
// nothing laid out for 750 x 1334 is ever cut off. MatchWidthOrHeight (a log blend of the two
// ratios) is there for screens that want it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CanvasScaler : public Cloneable<CanvasScaler> {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{750.f, 1334.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;  // 0 = width, 1 = height (MatchWidthOrHeight only)
    float scaleFactor = 1.f;          // ConstantPixelSize only

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFor(Vector2 screen) const;
};
