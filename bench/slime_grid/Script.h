#pragma once
// The scripted touches every benchmark case plays: two fingers moving on Lissajous paths over
// the grid, pressed for the first 450 frames of each 600, then released to settle.

#include <cmath>

#include "platform/core/Math.h"

namespace script {

constexpr int kCycle = 600;
constexpr int kPressedFrames = 450;
constexpr float kForce = -1.f;   // the touch controller's -m_ImplosiveForce * 0.5
constexpr float kRadius = 0.5f;  // its m_ForceRadius
inline const Color kTouchColor{0.95f, 0.45f, 0.75f, 1.f};

// Position of finger `i` at frame `f` over a grid of w x h points spaced `s` (grid at the origin).
inline Vector3 Finger(int i, int f, int w, int h, float s) {
    const float t = static_cast<float>(f) / 60.f, ex = s * w * 0.5f, ey = s * h * 0.5f;
    if (i == 0) return {ex * 0.5f * std::cos(1.3f * t), ey * 0.4f * std::sin(1.1f * t), 0};
    return {-ex * 0.4f * std::cos(0.9f * t + 1.f), ey * 0.5f * std::sin(1.7f * t + 0.5f), 0};
}

}  // namespace script
