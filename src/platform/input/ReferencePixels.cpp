/*
 * Scales positions per axis between the current screen and the reference space; on a screen 1500
 * pixels wide, x = 300 becomes 150.
 */
#include "platform/input/ReferencePixels.h"

#include "platform/core/Screen.h"

namespace {
// Until the screen has a size the reference size is used, which makes the scale 1 and avoids
// dividing by zero.
double ScreenW() {
    return Screen::width > 0 ? Screen::width : ReferencePixels::kWidth;
}
double ScreenH() {
    return Screen::height > 0 ? Screen::height : ReferencePixels::kHeight;
}
}  // namespace

ReferencePixels::Point ReferencePixels::FromScreen(Vector2 s) {
    return {double(s.x) * kWidth / ScreenW(), double(s.y) * kHeight / ScreenH()};
}

Vector2 ReferencePixels::ToScreen(Point r) {
    return {static_cast<float>(r.x * ScreenW() / kWidth), static_cast<float>(r.y * ScreenH() / kHeight)};
}
