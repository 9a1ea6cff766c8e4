/*
 * Gives scalar helpers in Mathf and plain value types that are passed by value and own nothing.
 * The arithmetic operators return new values, and the compound forms such as += are written
 * through them, so each formula lives in one place. Functions named Lerp hold t to 0..1, while
 * those named LerpUnclamped extrapolate. Equality, where a type defines it, is exact per
 * component, so Mathf::Approximately is the one to use on computed floats. Transform combines the
 * vector, quaternion and matrix types to turn local values into world values.
 */
#pragma once
// Small value types for positions, rotations and colours, with the meanings a phone game engine gives
// them: y up, left-handed rotations in degrees at the API, colours as four floats in 0..1.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The smallest positive float, not a tolerance: adding it to an ordinary value changes nothing.
// Approximately uses its own, far larger margin.
inline constexpr float Epsilon = 1.401298e-45f;
// Needs lo <= hi; when they are swapped, the outer min wins and hi comes back. A NaN passes
// through unchanged.
inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends return 0 rather than divide by zero. A descending range works too: InverseLerp(10, 0,
// 2.5) is -7.5 / -10 = 0.75.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.f : Clamp01((v - a) / (b - a));
}
inline float Abs(float v) {
    return std::fabs(v);
}
inline float Sqrt(float v) {
    return std::sqrt(v);
}
inline float Sin(float v) {
    return std::sin(v);
}
inline float Cos(float v) {
    return std::cos(v);
}
inline float Min(float a, float b) {
    return std::min(a, b);
}
inline float Max(float a, float b) {
    return std::max(a, b);
}
// In the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// result must fit an int.
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
// Rounds down before the cast, which alone would cut towards zero: -0.5 gives -1, not 0.
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
// Subtracts whole lengths with floor, so negative t wraps upwards: Repeat(-1, 3) is -1 + 3 = 2.
// The clamp catches rounding that lands just outside the range. The length must be above zero,
// since zero leads to NaN.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
// Wraps t over a there-and-back trip of two lengths, then folds the second half back: with length
// 3, t = 4 gives 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// The margin is one millionth of the larger magnitude but not less than 1e-6, so values near zero
// can still match. Around 1000 it is about 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; compare it with a squared limit, such as
    // 25 for a distance of 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // A vector of length 1e-5 or less becomes zero instead of being divided by almost nothing, so
    // callers cannot count on a result of length 1.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison: two results that differ by one rounding step are unequal.
    constexpr bool operator==(const Vector2&) const = default;
};
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit in both directions together with the operator below, so 2D and 3D values mix
    // without casts. Going to Vector2 drops z silently, and the left operand picks the arithmetic:
    // a Vector2 plus a Vector3 is a Vector2.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Same cut-off as Vector2: very short vectors give zero, not a unit direction.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign. Cross(right(), up()) is (0, 0, 1),
    // which is forward(); parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Steps at most maxDelta and lands exactly on the target instead of overshooting: from 0 to 10
    // in steps of 3 it goes 3, 6, 9, 10. The test for m == 0 keeps a negative maxDelta from
    // dividing by zero once there; otherwise a negative step moves away from the target.
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        return (m <= maxDelta || m == 0.f) ? target : cur + d / m * maxDelta;
    }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector3&) const = default;
};
inline constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

// Rotation as a unit quaternion. Euler angles are in degrees, applied z, then x, then y.
struct Quaternion {
    // w starts at 1, so a default Quaternion is the identity and a new Transform starts unrotated.
    float x = 0, y = 0, z = 0, w = 1;
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // The rotation that turns +z towards `forward` with +y as close to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Negating the vector part inverts a rotation only at unit length; other quaternions would
    // also need dividing by their squared length.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    Vector3 eulerAngles() const;
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Compares components, not rotations: q and its negation turn things the same way but are
    // unequal.
    bool operator==(const Quaternion&) const = default;
};

// Column-major affine 4x4 matrix: m[col][row].
struct Matrix4x4 {
    // Starts as the identity, which is what lets identity() return an empty initialiser. The
    // column index comes first, so m[3][0] is column 3, row 0.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
};

struct Color {
    // A default colour is fully transparent because alpha is 0 too, while the constructor taking
    // three channels makes an opaque one.
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not the pure (1, 1, 0), so an exact comparison with that colour fails.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // These operators treat alpha like the other channels and clamp nothing: white plus white has
    // 2 in all four, and scaling by 0.5 halves the opacity as well.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel, as for a tint: white leaves the other colour unchanged and clear() wipes
    // it out.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

// Parses "#RRGGBB" (opaque) or "#RRGGBBAA". Returns false and leaves `out` untouched when the text is
// not such a code.
bool TryParseHtmlString(const std::string& code, Color& out);
// Lower-case "#rrggbbaa" of a colour, for logs and stored values.
std::string ToHtmlStringRGBA(Color c);

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    // The far edges are derived from position and size, so changing x moves both sides and keeps
    // the width.
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The near edges are inside and the far edges outside, so two rectangles sharing an edge do
    // not both claim a point on it. With x = 0 and width = 10, 0 is in and 10 is out; a zero or
    // negative size contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};
