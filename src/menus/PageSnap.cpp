/*
 * Pure arithmetic on a scroll position that runs from 0 at the first page to 1 at the last, with
 * no state kept between calls.
 */
#include "menus/PageSnap.h"

#include <algorithm>
#include <cmath>

namespace PageSnap {

float PositionOf(int page, int count) {
    if (count <= 1) return 0.f;
    return static_cast<float>(page) / static_cast<float>(count - 1);
}

int NearestPage(float position, int count) {
    if (count <= 1) return 0;
    // nearbyint under the default rounding mode rounds halves to even.
    int page = static_cast<int>(std::nearbyint(position * static_cast<float>(count - 1)));
    // With six pages, 0.5 gives 2.5, which rounds to page 2; the clamp catches positions past
    // either end.
    return std::clamp(page, 0, count - 1);
}

int SwipeDirection(float pressX, float releaseX, float dragSeconds, int threshold, float swipeTime) {
    float d = pressX - releaseX;
    if (std::fabs(d) <= static_cast<float>(threshold) || dragSeconds >= swipeTime) return 0;
    return d > 0 ? 1 : -1;
}

float GlideStep(float position, float target, float deltaTime, bool& arrived) {
    // Capping at 1 makes frames of 0.2 seconds or longer land instead of overshooting.
    float t = std::clamp(5.f * deltaTime, 0.f, 1.f);
    float next = position + (target - position) * t;
    arrived = std::fabs(next - target) < 0.001f;
    return arrived ? target : next;
}

}  // namespace PageSnap
