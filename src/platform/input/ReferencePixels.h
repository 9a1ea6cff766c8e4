#pragma once
// Conversion between game screen pixels and reference pixels: the 750 x 1334 portrait space that
// recordings and scripted gestures are written in, stretched per axis over the whole screen, so a
// recording made on one screen size lands on the same spots of another.

#include "platform/core/Math.h"

namespace ReferencePixels {
inline constexpr double kWidth = 750.0;
inline constexpr double kHeight = 1334.0;

struct Point {
    double x = 0, y = 0;
};
// Screen pixels (bottom-left origin) -> reference pixels (bottom-left origin). Kept in double so
// that a position written with 9 significant digits and read back on the same screen returns
// exactly the same float.
Point FromScreen(Vector2 screen);
// Reference pixels -> screen pixels for the current Screen size.
Vector2 ToScreen(Point reference);
inline Vector2 ToScreen(Vector2 reference) {
    return ToScreen(Point{reference.x, reference.y});
}
}  // namespace ReferencePixels
