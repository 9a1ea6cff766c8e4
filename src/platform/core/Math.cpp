/*
 * Implements the rotation, matrix and colour-string maths. Matrices are indexed m[column][row] and
 * multiply column vectors, so in a product of matrices or quaternions the right-hand factor acts
 * first. Rotation code expects unit quaternions, and a default-constructed matrix is the identity,
 * which several functions here start from.
 */
#include "platform/core/Math.h"

#include <cstdio>

// A quaternion stores half the angle: 90 degrees about (0, 1, 0) gives sin and cos of 45, so (0,
// 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Rotate about z first, then x, then y.
    return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates with two cross products instead of building a matrix, which holds only for a unit
// quaternion. For 90 degrees about y and v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0)
// and the last term adds (0, 0, -1), giving (1, 0, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
}

// Turns three perpendicular unit axes, the columns of a rotation matrix, into a quaternion. Each
// branch solves first for a component that is well away from zero, since s is four times that
// component and divides the others. A half turn about y has trace -1 and takes the u.y branch: s
// is 4 and the result (0, 1, 0, 0).
static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1.f + r.x - u.y - f.z) * 2.f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1.f + u.y - r.x - f.z) * 2.f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1.f + f.z - r.x - u.y) * 2.f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    // A zero direction has no heading, so it means no rotation.
    if (f.sqrMagnitude() == 0.f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // When up is parallel to forward their cross product vanishes, so the z axis stands in for up,
    // and if that is parallel too, the x axis serves as right.
    if (r.sqrMagnitude() == 0.f) r = Vector3::Cross(Vector3::forward(), f).normalized();
    if (r.sqrMagnitude() == 0.f) r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping one sign takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Close to d = 1 the sine below nears zero and the division loses precision, so plain linear
    // weights are used; the final normalisation restores unit length.
    if (d > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float th = std::acos(d), s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): x from the forward vector's pitch, y from its heading, z from the rotated up.
    Vector3 f = *this * Vector3::forward();
    Vector3 u = *this * Vector3::up();
    // Rounding can push the value slightly past 1, where asin would return NaN. Pitch comes out
    // between -90 and 90, so angles outside that return as an equivalent triple: Euler(120, 0, 0)
    // reads back as about (60, 180, 180).
    float ex = std::asin(Mathf::Clamp(-f.y, -1.f, 1.f));
    float ey = std::atan2(f.x, f.z);
    // Undoing heading and pitch leaves the up vector turned about z alone, at (-sin z, cos z, 0),
    // from which atan2 reads the roll.
    Quaternion noRoll = Euler(ex * Mathf::Rad2Deg, ey * Mathf::Rad2Deg, 0);
    Vector3 u0 = Inverse(noRoll) * u;
    float ez = std::atan2(-u0.x, u0.y);
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.f : deg; };
    return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
}

// The first three columns are the scaled axes after rotation and the fourth is the translation, so
// a point is scaled, then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 out;
    Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
    out.m[0][0] = cx.x, out.m[0][1] = cx.y, out.m[0][2] = cx.z, out.m[0][3] = 0;
    out.m[1][0] = cy.x, out.m[1][1] = cy.y, out.m[1][2] = cy.z, out.m[1][3] = 0;
    out.m[2][0] = cz.x, out.m[2][1] = cz.y, out.m[2][2] = cz.z, out.m[2][3] = 0;
    out.m[3][0] = t.x, out.m[3][1] = t.y, out.m[3][2] = t.z, out.m[3][3] = 1;
    return out;
}

// Maps the box to -1..1 on each axis, with the view looking along -z. For l = 0 and r = 750, x is
// scaled by 2/750 and shifted by -1, so 0 goes to -1 and 750 to 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 o;
    o.m[0][0] = 2 / (r - l);
    o.m[1][1] = 2 / (t - b);
    o.m[2][2] = -2 / (f - n);
    o.m[3][0] = -(r + l) / (r - l);
    o.m[3][1] = -(t + b) / (t - b);
    o.m[3][2] = -(f + n) / (f - n);
    return o;
}

// Takes the vertical field of view in degrees. Row w receives -z, so the later division by w
// shrinks distant things. With n = 1 and f = 3, z = -1 gives -1/1 = -1 and z = -3 gives 3/3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    Matrix4x4 o;
    float c = 1.f / std::tan(fov * Mathf::Deg2Rad / 2);
    o.m[0][0] = c / aspect;
    o.m[1][1] = c;
    o.m[2][2] = -(f + n) / (f - n);
    o.m[2][3] = -1;
    o.m[3][2] = -2 * f * n / (f - n);
    o.m[3][3] = 0;
    return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
    float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
    float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    // The division makes projection matrices work; with w at 0 the undivided values are returned.
    return w != 0 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

// Skips the w row, so it suits matrices such as those from TRS but not a perspective one.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation column, as a direction has no position.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // General 4x4 inverse by cofactors; singular matrices give the identity.
    const float* a = &m[0][0];
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // Only an exact zero counts as singular, for example a TRS with one scale of 0.
    if (det == 0) return r;
    float* o = &r.m[0][0];
    for (int i = 0; i < 16; ++i) o[i] = inv[i] / det;
    return r;
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts six or eight hex digits after the #, with alpha 1 when absent. On failure out is left
// untouched. "#ff8000" gives 1, 128/255 and 0.
bool TryParseHtmlString(const std::string& code, Color& out) {
    if ((code.size() != 7 && code.size() != 9) || code[0] != '#') return false;
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 1, k = 0; i < code.size(); i += 2, ++k) {
        int hi = HexDigit(code[i]), lo = HexDigit(code[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
}

// Clamps and rounds each channel, so 0.5 becomes 127.5, then 128, written as 80. The buffer fits
// the #, eight digits and the terminator.
std::string ToHtmlStringRGBA(Color c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}
