/*
 * Turns a time fraction into an eased value and converts curve types to and from their names.
 * Evaluate settles the ends itself and passes only fractions strictly between 0 and 1 to Curve,
 * which picks the formula; several formulas rely on that range. In-out curves are mostly built
 * from an in-curve by InOut, while those needing other constants have their own function. Parse
 * and Name both index kNames, whose order has to follow EaseType.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;  // about 10% overshoot

// Four parabolas of equal steepness, shifted so that each meets the next at 1; the added constants
// are the lowest points of the bounces. The comma operator shifts t before it is squared. For t =
// 0.5 the second piece applies: t becomes about -0.0455, giving 0.0156 + 0.75 = 0.7656.
double OutBounce(double t) {
    const double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5 / d, n * t * t + 0.75;
    if (t < 2.5 / d) return t -= 2.25 / d, n * t * t + 0.9375;
    return t -= 2.625 / d, n * t * t + 0.984375;
}
// The out-curve run backwards and flipped, so the small bounces come first.
double InBounce(double t) {
    return 1 - OutBounce(1 - t);
}

// Elastic curves: a sine of period p (in time fractions) under an exponential envelope. The endpoints
// are exact so a tween lands where it was sent.
double InElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // Shifting by a quarter period puts the sine at -1 when t reaches 1, so the formula itself
    // arrives at 1. At t = 0 it would leave a residue of about -0.0005, hence the explicit ends.
    const double p = 0.3, s = p / 4;
    return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p);
}
double OutElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const double p = 0.3, s = p / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}
double InOutElastic(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // The period is half as long again because u covers -1 to 1. At u = 0 the wave is -1 and both
    // branches give 0.5, so the halves join.
    const double p = 0.3 * 1.5, s = p / 4;
    double u = 2 * t - 1;
    double wave = std::sin((u - s) * 2 * kPi / p);
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * wave;
    return 0.5 * std::pow(2, -10 * u) * wave + 1;
}

double InExpo(double t) {
    // The power alone would give 2^-10, about 0.001, at t = 0. OutExpo has the same gap at its
    // other end.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double OutExpo(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double InOutExpo(double t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1)) : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
}

double InOutBack(double t) {
    // Each half is drawn at half height, so the constant is raised to about 2.595 to keep the
    // overshoot near 10%.
    const double s = kBack * 1.525;
    double u = 2 * t;
    if (u < 1) return 0.5 * u * u * ((s + 1) * u - s);
    u -= 2;
    return 0.5 * (u * u * ((s + 1) * u + s) + 2);
}

// The classic "spring": overshoots, wobbles twice and settles on 1.
double Spring(double t) {
    // The factors in 1 - t vanish at t = 1 and leave exactly 1. A t above 1 would give pow a
    // negative base and a NaN result.
    return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2) + t) * (1 + 1.2 * (1 - t));
}

// In-out curve from an in-curve: the first half speeds up, the second half mirrors it.
template <class F>
double InOut(F in, double t) {
    // For a quadratic at t = 0.75 this is 1 - 0.5 * 0.5 / 2 = 0.875, the mirror of 0.125 at t =
    // 0.25.
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
double Power(double t, int n) {
    return std::pow(t, n);
}
double OutPower(double t, int n) {
    return 1 - std::pow(1 - t, n);
}

double Curve(EaseType type, double t) {
    switch (type) {
        case EaseType::linear:
            return t;
        case EaseType::easeInQuad:
            return Power(t, 2);
        case EaseType::easeOutQuad:
            return OutPower(t, 2);
        case EaseType::easeInOutQuad:
            return InOut([](double u) { return Power(u, 2); }, t);
        case EaseType::easeInCubic:
            return Power(t, 3);
        case EaseType::easeOutCubic:
            return OutPower(t, 3);
        case EaseType::easeInOutCubic:
            return InOut([](double u) { return Power(u, 3); }, t);
        case EaseType::easeInQuart:
            return Power(t, 4);
        case EaseType::easeOutQuart:
            return OutPower(t, 4);
        case EaseType::easeInOutQuart:
            return InOut([](double u) { return Power(u, 4); }, t);
        case EaseType::easeInQuint:
            return Power(t, 5);
        case EaseType::easeOutQuint:
            return OutPower(t, 5);
        case EaseType::easeInOutQuint:
            return InOut([](double u) { return Power(u, 5); }, t);
        case EaseType::easeInSine:
            return 1 - std::cos(t * kPi / 2);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2);
        case EaseType::easeInOutSine:
            return -0.5 * (std::cos(kPi * t) - 1);
        case EaseType::easeInExpo:
            return InExpo(t);
        case EaseType::easeOutExpo:
            return OutExpo(t);
        case EaseType::easeInOutExpo:
            return InOutExpo(t);
        case EaseType::easeInCirc:
            return 1 - std::sqrt(1 - t * t);
        case EaseType::easeOutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::easeInOutCirc:
            return InOut([](double u) { return 1 - std::sqrt(1 - u * u); }, t);
        case EaseType::spring:
            return Spring(t);
        case EaseType::easeInBounce:
            return InBounce(t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            return InOut(InBounce, t);
        case EaseType::easeInBack:
            // Dips below 0 first, to about -0.1 near t = 0.42; easeOutBack is the same shape
            // turned round, passing 1 before it settles.
            return t * t * ((kBack + 1) * t - kBack);
        case EaseType::easeOutBack:
            return (t - 1) * (t - 1) * ((kBack + 1) * (t - 1) + kBack) + 1;
        case EaseType::easeInOutBack:
            return InOutBack(t);
        case EaseType::easeInElastic:
            return InElastic(t);
        case EaseType::easeOutElastic:
            return OutElastic(t);
        case EaseType::easeInOutElastic:
            return InOutElastic(t);
        case EaseType::punch:
            return Easing::Punch(1.f, static_cast<float>(t));
    }
    // Reached only by a value outside the enum, which then behaves as linear.
    return t;
}

// Entries must stand in EaseType's order, since Parse casts the index to the enum and Name does
// the reverse: linear is 21 in both. A new curve needs its name at the same position, and punch
// must stay last because kCount is derived from it.
const char* const kNames[Easing::kCount] = {
    "easeInQuad",     "easeOutQuad",      "easeInOutQuad",  "easeInCubic", "easeOutCubic",  "easeInOutCubic",
    "easeInQuart",    "easeOutQuart",     "easeInOutQuart", "easeInQuint", "easeOutQuint",  "easeInOutQuint",
    "easeInSine",     "easeOutSine",      "easeInOutSine",  "easeInExpo",  "easeOutExpo",   "easeInOutExpo",
    "easeInCirc",     "easeOutCirc",      "easeInOutCirc",  "linear",      "spring",        "easeInBounce",
    "easeOutBounce",  "easeInOutBounce",  "easeInBack",     "easeOutBack", "easeInOutBack", "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "punch",
};

// The cast to unsigned char matters because tolower is undefined for negative chars.
bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both strings must end together, so "easeIn" does not match "easeInQuad".
    return i == a.size() && !b[i];
}

}  // namespace

namespace Easing {

float Evaluate(EaseType type, float t) {
    // Exact ends, so a finished tween sits precisely on its target (or back on its start for punch).
    if (std::isnan(t) || t <= 0) return 0.f;
    // Punch has to end where it began, so its final value is 0 while the other curves finish on 1.
    if (t >= 1) return type == EaseType::punch ? 0.f : 1.f;
    return static_cast<float>(Curve(type, t));
}

float Punch(float amplitude, float t) {
    if (t <= 0 || t >= 1) return 0;
    const double period = 0.3;
    // The sine swings to both sides while the power shrinks it. With amplitude 1, the first peak
    // near t = 0.075 is about 0.59 and the swing back near 0.225 is about -0.21.
    return static_cast<float>(amplitude * std::pow(2, -10.0 * t) * std::sin(t * 2 * kPi / period));
}

bool Parse(const std::string& name, EaseType& out) {
    for (int i = 0; i < kCount; ++i)
        if (SameIgnoringCase(name, kNames[i])) {
            out = static_cast<EaseType>(i);
            return true;
        }
    // The caller's value is untouched on failure, so a default set beforehand survives.
    return false;
}

const char* Name(EaseType type) {
    int i = static_cast<int>(type);
    // The range check keeps a stray cast value from reading past the table.
    return i >= 0 && i < kCount ? kNames[i] : "linear";
}

}  // namespace Easing
