/*
 * Gives each shape as a function that is negative inside, zero on the edge and positive outside.
 * Callers turn the result into coverage, so its scale near the edge decides how soft that edge
 * looks. Compound shapes combine simple ones: min joins two, and max with a negated distance cuts
 * one out of the other. Angles and offsets assume that y grows downwards.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace shapes {
namespace {
constexpr float kPi = 3.14159265f;
float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}
}  // namespace

float Circle(float x, float y, float r) {
    return Length(x, y) - r;
}

float Ring(float x, float y, float r, float thickness) {
    // `thickness` is half the band: r = 0.62 with 0.27 covers radii 0.35 to 0.89.
    return std::fabs(Length(x, y) - r) - thickness;
}

float Ellipse(float x, float y, float rx, float ry) {
    const float k = Length(x / rx, y / ry);
    // Exact on the edge only; scaling by the smaller radius understates distances along the longer
    // axis.
    return (k - 1.f) * std::min(rx, ry);
}

float RoundBox(float x, float y, float hw, float hh, float radius) {
    // Corners are rounded inside hw by hh, so a larger radius does not grow the box.
    const float qx = std::fabs(x) - hw + radius, qy = std::fabs(y) - hh + radius;
    return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
}

// Two circles on the upper edges of a square turned 45 degrees (y grows downwards).
float Heart(float x, float y) {
    // kMid is the offset of the upper edges' midpoints, and each lobe's radius is half an edge, so
    // the circles meet the square's corners.
    constexpr float kHalf = 0.56f, kCentre = 0.12f, kMid = kHalf * 0.70710678f;
    const float dy = y - kCentre;
    const float square = RoundBox((x + dy) * 0.70710678f, (dy - x) * 0.70710678f, kHalf, kHalf, 0.04f);
    const float lobes = std::min(Circle(x - kMid, dy + kMid, kHalf), Circle(x + kMid, dy + kMid, kHalf));
    return std::min(square, lobes);
}

float Star(float x, float y, float outer, float inner, int points) {
    const float a = std::atan2(x, -y), seg = 2 * kPi / points;
    // Folds the angle so that t is 0 at a tip and seg / 2 in a notch. For five points a tip is
    // straight up and the first notch 36 degrees away.
    const float t = std::fmod(std::fabs(a) + seg / 2, seg) - seg / 2;
    // Distance to the star edge, measured along the ray: good enough for anti-aliased drawing.
    const float edge = inner + (outer - inner) * std::pow(1.f - std::fabs(t) / (seg / 2), 1.6f);
    return (Length(x, y) - edge) * 0.8f;
}

float Flower(float x, float y) {
    float d = Circle(x, y, 0.32f);
    for (int i = 0; i < 5; ++i) {
        // Starting at -90 degrees points the first petal up.
        const float a = i * 2 * kPi / 5 - kPi / 2;
        d = std::min(d, Circle(x - 0.5f * std::cos(a), y - 0.5f * std::sin(a), 0.36f));
    }
    return d;
}

float Moon(float x, float y) {
    return Subtract(Circle(x, y, 0.85f), Circle(x - 0.42f, y - 0.22f, 0.72f));
}

float Drop(float x, float y) {
    const float body = Circle(x, y - 0.25f, 0.62f);
    // A cone up to the point at y = -0.95, joined smoothly by taking the min with a narrowing band.
    const float t = std::clamp((y + 0.95f) / 1.2f, 0.f, 1.f);
    // Half width grows with the root of t: 0 at the tip, 0.31 a quarter of the way down, and 0.62
    // at y = 0.25, where it meets the circle's widest point.
    const float cone = std::fabs(x) - 0.62f * std::sqrt(t);
    return std::min(body, std::max(cone, std::max(-0.95f - y, y - 0.25f)));
}

float Diamond(float x, float y) {
    // 0.62 is close to one over the gradient's length, sqrt(1.25 * 1.25 + 1), which turns the sum
    // into nearly true distance.
    return (std::fabs(x) * 1.25f + std::fabs(y) - 0.95f) * 0.62f;
}

float Capsule(float x, float y, float ax, float ay, float bx, float by, float r) {
    const float pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
    // h is the nearest point along the segment, held between its ends. The ends must differ, or
    // this divides zero by zero.
    const float h = std::clamp((pax * bax + pay * bay) / (bax * bax + bay * bay), 0.f, 1.f);
    return Length(pax - bax * h, pay - bay * h) - r;
}

float Union(float a, float b) {
    return std::min(a, b);
}
float Subtract(float a, float b) {
    return std::max(a, -b);
}
}  // namespace shapes
