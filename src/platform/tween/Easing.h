#pragma once
// The standard easing curves, by the names scenes and tween requests use ("linear", "easeInQuad",
// ... "easeInOutElastic", "spring", "punch"). Each curve maps a tween's time fraction t in 0..1 to
// how far along its way the value is: 0 at t = 0 and 1 at t = 1, overshooting in between for back,
// elastic and spring. `punch` is the exception: it swings around 0 and dies back to 0, so a punch
// tween ends where it started.

#include <string>

enum class EaseType {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    punch,
};

namespace Easing {

inline constexpr int kCount = static_cast<int>(EaseType::punch) + 1;

// The curve's value at time fraction t (clamped to 0..1).
float Evaluate(EaseType type, float t);
// A decaying swing of size `amplitude`: 0 at t = 0 and t = 1.
float Punch(float amplitude, float t);
// Finds a curve by name, ignoring case ("easeinoutexpo" works too). False for an unknown name.
bool Parse(const std::string& name, EaseType& out);
const char* Name(EaseType type);

}  // namespace Easing
