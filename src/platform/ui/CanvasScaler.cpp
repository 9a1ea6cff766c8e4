/*
 * Turns a screen size into pixels per canvas unit, falling back to 1 when a needed size or the
 * fixed factor is not positive.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.f;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: {
            float t = Mathf::Clamp01(matchWidthOrHeight);
            // Blending logarithms lets opposite ratios cancel: sx 2 and sy 0.5 at t 0.5 give 1,
            // where a plain average gives 1.25.
            return std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), t));
        }
    }
    return 1.f;
}
