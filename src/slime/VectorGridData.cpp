#include "slime/VectorGridData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "slime/VectorGridSpring.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#define GLOOP_GRID_SSE 1
#endif

// The four-lane helpers must melt into the sweep; as calls they would pass every vector through memory.
#if defined(__GNUC__)
#define GLOOP_INLINE inline __attribute__((always_inline))
#else
#define GLOOP_INLINE inline
#endif

namespace {
constexpr float kMinVelocity = 0.000001f;

// Colours easing towards 0 pass through the subnormal floats for a few hundred frames, where the
// processor's arithmetic slows down many times. The passes treat them as 0 instead (values below
// 1e-38 are invisible anyway) and restore the caller's float mode afterwards.
class FlushSubnormals {
public:
#if GLOOP_GRID_SSE
    FlushSubnormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040u); }  // FTZ | DAZ
    ~FlushSubnormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

#if GLOOP_GRID_SSE
GLOOP_INLINE __m128 Select(__m128 mask, __m128 a, __m128 b) {  // mask ? a : b
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

// The four-lane SqrtFast: the same operations in the same order as the scalar one.
GLOOP_INLINE __m128 SqrtFast4(__m128 z) {
    __m128i i = _mm_castps_si128(z);
    __m128i magic = _mm_set1_epi32(0x5F375A86);
    __m128 y = _mm_castsi128_ps(_mm_sub_epi32(magic, _mm_srai_epi32(i, 1)));
    __m128 r = _mm_mul_ps(_mm_mul_ps(z, _mm_set1_ps(-0.5f)), y);
    r = _mm_mul_ps(r, y);
    r = _mm_mul_ps(_mm_add_ps(_mm_set1_ps(1.5f), r), y);
    r = _mm_mul_ps(r, z);
    return _mm_andnot_ps(_mm_cmpeq_ps(z, _mm_setzero_ps()), r);
}

// Lanes whose clamp byte is zero, as an all-bits mask.
GLOOP_INLINE __m128 UnclampedMask(const uint8_t* clamped) {
    int32_t four;
    std::memcpy(&four, clamped, 4);
    __m128i bytes = _mm_cvtsi32_si128(four);
    __m128i words = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
    __m128i dwords = _mm_unpacklo_epi16(words, _mm_setzero_si128());
    return _mm_castsi128_ps(_mm_cmpeq_epi32(dwords, _mm_setzero_si128()));
}
#endif

inline Vector3 Load(const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& z, int i) {
    return {x[i], y[i], z[i]};
}
inline void Store(std::vector<float>& x, std::vector<float>& y, std::vector<float>& z, int i, Vector3 v) {
    x[i] = v.x;
    y[i] = v.y;
    z[i] = v.z;
}
}  // namespace

void VectorGridData::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t n = static_cast<size_t>(count());
    // The arrays run on past the last point by a column and a group, so the four-lane sweep can
    // read a group and its Right neighbours without a tail case. The extra points are clamped,
    // weightless and without springs: nothing they hold reaches a real point.
    const size_t padded = n + static_cast<size_t>(height_) + 8;
    for (auto* a : {&px, &py, &pz, &ox, &oy, &oz, &vx, &vy, &vz, &ax, &ay, &az, &inverseMass, &damping,
                    &defaultDamping, &lastForceTime})
        a->assign(padded, 0.f);
    color.assign(padded, Color{});
    initialColor.assign(padded, Color{});
    targetColor.assign(padded, Color{});
    clamped.assign(padded, 0);
    std::fill(clamped.begin() + static_cast<long>(n), clamped.end(), 1);
    effect.assign(n, Ref<GameObject>{});
    decorated_.clear();
    for (int s = 0; s < kSlots; ++s) {
        SpringSlot& slot = springs[s];
        slot.p1.assign(padded, -1);
        slot.p2.assign(padded, -1);
        slot.type.assign(padded, s);
        slot.stiffness.assign(padded, 0.f);
        slot.damping.assign(padded, 0.f);
        slot.rest.assign(padded, 0.f);
        slot.active.assign(padded, 0);
    }
    nonCanonicalSprings_ = 0;
    // The pull ring holds at least a column and two groups of owners, a power of two long.
    int ring = 4;
    while (ring < height_ + 8) ring *= 2;
    ringMask_ = ring - 1;
    ring_.assign(static_cast<size_t>(ring + 4) * 6, 0.f);
    chunksPerColumn_ = (height_ + kChunkRows - 1) / kChunkRows;
    const size_t chunks = static_cast<size_t>(width_) * chunksPerColumn_;
    for (auto* a : {&chunkMinX_, &chunkMaxX_, &chunkMinY_, &chunkMaxY_}) a->assign(chunks, 0.f);
    for (auto* a : {&colMinX_, &colMaxX_, &colMinY_, &colMaxY_}) a->assign(static_cast<size_t>(width_), 0.f);
    boundsDirty_ = true;
}

void VectorGridData::InitPoint(int i, Vector3 position, float mass, float velocityDamping, Color c) {
    Store(px, py, pz, i, position);
    Store(ox, oy, oz, i, position);
    color[i] = initialColor[i] = targetColor[i] = c;
    if (mass > 0) inverseMass[i] = 1.f / mass;
    damping[i] = defaultDamping[i] = velocityDamping;
    Store(vx, vy, vz, i, Vector3{});
    Store(ax, ay, az, i, Vector3{});
    boundsDirty_ = true;
}

bool VectorGridData::IsCanonical(int owner, int slot) const {
    const SpringSlot& s = springs[slot];
    if (!s.active[owner]) return true;
    if (s.p1[owner] != owner || s.type[owner] != slot) return false;
    const int x = owner / height_, y = owner % height_;
    if (slot == 0) return x + 1 < width_ && s.p2[owner] == owner + height_;
    if (slot == 1) return y + 1 < height_ && s.p2[owner] == owner + 1;
    return s.p2[owner] == owner;
}

void VectorGridData::SetSpring(int owner, int slot, int p1, int p2, int type, float stiffness, float damp,
                               float rest) {
    SpringSlot& s = springs[slot];
    nonCanonicalSprings_ -= !IsCanonical(owner, slot);
    s.p1[owner] = p1;
    s.p2[owner] = p2;
    s.type[owner] = type;
    s.stiffness[owner] = stiffness;
    s.damping[owner] = damp;
    s.rest[owner] = rest;
    s.active[owner] = (p1 >= 0 && p2 >= 0) ? -1 : 0;
    nonCanonicalSprings_ += !IsCanonical(owner, slot);
}

void VectorGridData::UpdateSpring(int owner, int slot, bool gateOpen) {
    const SpringSlot& s = springs[slot];
    if (!gateOpen || !s.active[owner]) return;
    const int a = s.p1[owner], b = s.p2[owner];
    const bool anchor = s.type[owner] == static_cast<int>(VectorGridSpring::GridSpringType::OriginalPosition);
    const Vector3 pb = Load(px, py, pz, b);
    const Vector3 delta = (anchor ? Load(ox, oy, oz, a) : Load(px, py, pz, a)) - pb;
    const float rest = s.rest[owner];
    if (delta.sqrMagnitude() <= rest * rest) return;  // springs only pull
    const float length = VectorGridSpring::SqrtFast(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const Vector3 direction = length > 0 ? delta / length : Vector3{};
    const Vector3 stretch = direction * (length - rest);
    const Vector3 vb = Load(vx, vy, vz, b);
    if (anchor) {
        const Vector3 f = stretch * s.stiffness[owner] - vb * s.damping[owner];
        Store(ax, ay, az, b, Load(ax, ay, az, b) + f * inverseMass[b]);
        return;
    }
    const Vector3 f = stretch * s.stiffness[owner] - (vb - Load(vx, vy, vz, a)) * s.damping[owner];
    Store(ax, ay, az, a, Load(ax, ay, az, a) - f * inverseMass[a]);
    Store(ax, ay, az, b, Load(ax, ay, az, b) + f * inverseMass[b]);
}

void VectorGridData::UpdatePoint(int i, bool revert, float delay, float speed, float timeNow) {
    MovePoint(i);
    EaseColor(i, revert, delay, speed, timeNow);
}

void VectorGridData::MovePoint(int i) {
    if (clamped[i]) return;
    Vector3 v = Load(vx, vy, vz, i) + Load(ax, ay, az, i);
    Store(px, py, pz, i, Load(px, py, pz, i) + v);
    Store(ax, ay, az, i, Vector3{});
    if (v.sqrMagnitude() < kMinVelocity) v = Vector3{};
    Store(vx, vy, vz, i, v * damping[i]);
    damping[i] = defaultDamping[i];
    boundsDirty_ = true;
}

void VectorGridData::EaseColor(int i, bool revert, float delay, float speed, float timeNow) {
    if (revert && (timeNow - lastForceTime[i]) > delay)
        targetColor[i] = Color::Lerp(targetColor[i], initialColor[i], speed);
    color[i] = color[i] + (targetColor[i] - color[i]) * 0.1f;
}

void VectorGridData::SetPosition(int i, Vector3 p) {
    Store(px, py, pz, i, p);
    boundsDirty_ = true;
}

void VectorGridData::SetEffect(int i, Ref<GameObject> decoration) {
    const bool had = static_cast<bool>(effect[i].get()) || std::find(decorated_.begin(), decorated_.end(), i) != decorated_.end();
    effect[i] = decoration;
    if (decoration && !had) decorated_.push_back(i);
    if (!decoration) decorated_.erase(std::remove(decorated_.begin(), decorated_.end(), i), decorated_.end());
}

void VectorGridData::ClearEffects() {
    for (int i : decorated_) effect[i] = nullptr;
    decorated_.clear();
}

// ---------------------------------------------------------------------------------------------
// The passes, point by point

void VectorGridData::SpringPass(bool gateOpen) {
    if (!gateOpen || empty()) return;
    FlushSubnormals flush;
    const int n = count();
    for (int i = 0; i < n; ++i)
        for (int s = 0; s < kSlots; ++s) UpdateSpring(i, s, true);
}

void VectorGridData::PointPass(bool revert, float delay, float speed, float timeNow) {
    if (empty()) return;
    boundsDirty_ = true;
    FlushSubnormals flush;
    const int n = count();
    for (int i = 0; i < n; ++i) UpdatePoint(i, revert, delay, speed, timeNow);
}

void VectorGridData::Frame(bool gateOpen, bool revert, float delay, float speed, float timeNow, Vector3* vertices,
                           Color* colors, Vector3& lo, Vector3& hi) {
    if (empty()) {
        lo = hi = Vector3{};
        return;
    }
#if GLOOP_GRID_SSE
    if (s_FastKernels && CanonicalSprings()) {
        FlushSubnormals flush;
        FusedFrame(gateOpen, revert, delay, speed, timeNow, vertices, colors, lo, hi);
        boundsDirty_ = true;
        return;
    }
#endif
    SpringPass(gateOpen);
    PointPass(revert, delay, speed, timeNow);
    WriteMesh(vertices, colors, lo, hi);
}

#if GLOOP_GRID_SSE
// ---------------------------------------------------------------------------------------------
// The fused frame: one sweep over the points, four at a time. For each group j it first computes
// the Right and Up pulls of the springs owned by j..j+3 (into a small ring, indexed by owner), then
// finishes the points j..j+3: adds the pulls they receive (left neighbour's Right and lower
// neighbour's Up were computed earlier in the sweep), their anchor, moves them, eases their colour
// and writes their mesh vertex. A spring reads only points at or after its owner, which the sweep
// has not moved yet, so every pull sees the positions of the frame's start, as the passes do.

namespace {
struct Lanes {
    __m128 x, y, z;
};
GLOOP_INLINE Lanes Load3(const float* x, const float* y, const float* z, int i) {
    return {_mm_loadu_ps(x + i), _mm_loadu_ps(y + i), _mm_loadu_ps(z + i)};
}
GLOOP_INLINE __m128 LoadMask(const int32_t* m) {
    return _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(m)));
}

// Pull f of four springs from a to b (delta = a - b) with relative velocity dv = vb - va; zero where
// `active` is clear or the spring is slack.
GLOOP_INLINE Lanes Pull(const Lanes& d, const Lanes& dv, __m128 rest, __m128 k, __m128 c, __m128 active) {
    __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(d.x, d.x), _mm_mul_ps(d.y, d.y)), _mm_mul_ps(d.z, d.z));
    __m128 pulls = _mm_and_ps(_mm_cmpgt_ps(d2, _mm_mul_ps(rest, rest)), active);
    if (_mm_movemask_ps(pulls) == 0) return {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
    __m128 len = SqrtFast4(d2);
    __m128 positive = _mm_cmpgt_ps(len, _mm_setzero_ps());
    __m128 stretch = _mm_sub_ps(len, rest);
    auto axis = [&](__m128 delta, __m128 rel) {
        // A zero-length spring has no direction (0) but its damping still acts.
        __m128 dir = _mm_and_ps(positive, _mm_div_ps(delta, len));
        return _mm_and_ps(pulls, _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(dir, stretch), k), _mm_mul_ps(rel, c)));
    };
    return {axis(d.x, dv.x), axis(d.y, dv.y), axis(d.z, dv.z)};
}
}  // namespace

void VectorGridData::FusedFrame(bool gateOpen, bool revert, float delay, float speed, float timeNow,
                                Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi) {
    const int n = count(), h = height_;
    const int ring = ringMask_ + 1;
    float* rx = ring_.data();
    float* ry = rx + ring + 4;
    float* rz = ry + ring + 4;
    float* ux = rz + ring + 4;
    float* uy = ux + ring + 4;
    float* uz = uy + ring + 4;
    float* rings[6] = {rx, ry, rz, ux, uy, uz};
    // Owners before the first point pull nobody: clear their slots (and the mirror of slot 0..3).
    for (float* r : rings) {
        for (int o = -h - 4; o < 0; ++o) r[o & ringMask_] = 0.f;
        for (int k = 0; k < 4; ++k) r[ring + k] = r[k];
    }
    auto ringRead = [&](const float* r, int owner) { return _mm_loadu_ps(r + (owner & ringMask_)); };
    auto ringWrite = [&](float* r, int owner, __m128 v) {
        const int at = owner & ringMask_;
        _mm_storeu_ps(r + at, v);
        if (at == 0) _mm_storeu_ps(r + ring, v);  // mirror, so reads that cross the end stay contiguous
    };
    const SpringSlot &right = springs[0], &up = springs[1], &anchor = springs[2];
    const __m128 minVelocity = _mm_set1_ps(kMinVelocity), tenth = _mm_set1_ps(0.1f);
    const __m128 revertT = _mm_set1_ps(Mathf::Clamp01(speed));
    __m128 mn[3], mx[3];
    for (int k = 0; k < 3; ++k) mn[k] = _mm_set1_ps(INFINITY), mx[k] = _mm_set1_ps(-INFINITY);

    for (int j = 0; j < n; j += 4) {
        const Lanes p = Load3(px.data(), py.data(), pz.data(), j);
        const Lanes v = Load3(vx.data(), vy.data(), vz.data(), j);
        Lanes a = Load3(ax.data(), ay.data(), az.data(), j);
        if (gateOpen) {
            // Pulls of the springs owned by j..j+3.
            {
                const Lanes q = Load3(px.data(), py.data(), pz.data(), j + h);
                const Lanes w = Load3(vx.data(), vy.data(), vz.data(), j + h);
                Lanes f = Pull({_mm_sub_ps(p.x, q.x), _mm_sub_ps(p.y, q.y), _mm_sub_ps(p.z, q.z)},
                               {_mm_sub_ps(w.x, v.x), _mm_sub_ps(w.y, v.y), _mm_sub_ps(w.z, v.z)},
                               _mm_loadu_ps(&right.rest[j]), _mm_loadu_ps(&right.stiffness[j]),
                               _mm_loadu_ps(&right.damping[j]), LoadMask(&right.active[j]));
                ringWrite(rx, j, f.x), ringWrite(ry, j, f.y), ringWrite(rz, j, f.z);
            }
            {
                const Lanes q = Load3(px.data(), py.data(), pz.data(), j + 1);
                const Lanes w = Load3(vx.data(), vy.data(), vz.data(), j + 1);
                Lanes f = Pull({_mm_sub_ps(p.x, q.x), _mm_sub_ps(p.y, q.y), _mm_sub_ps(p.z, q.z)},
                               {_mm_sub_ps(w.x, v.x), _mm_sub_ps(w.y, v.y), _mm_sub_ps(w.z, v.z)},
                               _mm_loadu_ps(&up.rest[j]), _mm_loadu_ps(&up.stiffness[j]), _mm_loadu_ps(&up.damping[j]),
                               LoadMask(&up.active[j]));
                ringWrite(ux, j, f.x), ringWrite(uy, j, f.y), ringWrite(uz, j, f.z);
            }
            // What j..j+3 receive, in the point-by-point order.
            const __m128 inv = _mm_loadu_ps(&inverseMass[j]);
            const Lanes o = Load3(ox.data(), oy.data(), oz.data(), j);
            const __m128 zero = _mm_setzero_ps();
            const Lanes fa = Pull({_mm_sub_ps(o.x, p.x), _mm_sub_ps(o.y, p.y), _mm_sub_ps(o.z, p.z)}, v,
                                  _mm_loadu_ps(&anchor.rest[j]), _mm_loadu_ps(&anchor.stiffness[j]),
                                  _mm_loadu_ps(&anchor.damping[j]), LoadMask(&anchor.active[j]));
            (void)zero;
            __m128* acc[3] = {&a.x, &a.y, &a.z};
            const float* rr[3] = {rx, ry, rz};
            const float* ur[3] = {ux, uy, uz};
            const __m128 anchorPull[3] = {fa.x, fa.y, fa.z};
            for (int k = 0; k < 3; ++k) {
                __m128 t = *acc[k];
                t = _mm_add_ps(t, _mm_mul_ps(ringRead(rr[k], j - h), inv));
                t = _mm_add_ps(t, _mm_mul_ps(ringRead(ur[k], j - 1), inv));
                t = _mm_sub_ps(t, _mm_mul_ps(ringRead(rr[k], j), inv));
                t = _mm_sub_ps(t, _mm_mul_ps(ringRead(ur[k], j), inv));
                *acc[k] = _mm_add_ps(t, _mm_mul_ps(anchorPull[k], inv));
            }
        }
        // Motion.
        const __m128 free = UnclampedMask(&clamped[j]);
        const Lanes nv = {_mm_add_ps(v.x, a.x), _mm_add_ps(v.y, a.y), _mm_add_ps(v.z, a.z)};
        const Lanes np = {Select(free, _mm_add_ps(p.x, nv.x), p.x), Select(free, _mm_add_ps(p.y, nv.y), p.y),
                          Select(free, _mm_add_ps(p.z, nv.z), p.z)};
        __m128 sq = _mm_add_ps(_mm_add_ps(_mm_mul_ps(nv.x, nv.x), _mm_mul_ps(nv.y, nv.y)), _mm_mul_ps(nv.z, nv.z));
        __m128 moving = _mm_andnot_ps(_mm_cmplt_ps(sq, minVelocity), free);
        __m128 d = _mm_loadu_ps(&damping[j]);
        _mm_storeu_ps(&px[j], np.x), _mm_storeu_ps(&py[j], np.y), _mm_storeu_ps(&pz[j], np.z);
        _mm_storeu_ps(&vx[j], Select(free, _mm_and_ps(moving, _mm_mul_ps(nv.x, d)), v.x));
        _mm_storeu_ps(&vy[j], Select(free, _mm_and_ps(moving, _mm_mul_ps(nv.y, d)), v.y));
        _mm_storeu_ps(&vz[j], Select(free, _mm_and_ps(moving, _mm_mul_ps(nv.z, d)), v.z));
        _mm_storeu_ps(&ax[j], _mm_andnot_ps(free, a.x));
        _mm_storeu_ps(&ay[j], _mm_andnot_ps(free, a.y));
        _mm_storeu_ps(&az[j], _mm_andnot_ps(free, a.z));
        _mm_storeu_ps(&damping[j], Select(free, _mm_loadu_ps(&defaultDamping[j]), d));
        // Colours and the mesh, one point at a time (a colour is one four-channel vector).
        const int lanes = std::min(4, n - j);
        alignas(16) float x4[4], y4[4], z4[4];
        _mm_store_ps(x4, np.x), _mm_store_ps(y4, np.y), _mm_store_ps(z4, np.z);
        for (int k = 0; k < lanes; ++k) {
            const int i = j + k;
            float* target = &targetColor[i].r;
            __m128 tc = _mm_loadu_ps(target);
            if (revert && (timeNow - lastForceTime[i]) > delay) {
                tc = _mm_add_ps(tc, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&initialColor[i].r), tc), revertT));
                _mm_storeu_ps(target, tc);
            }
            float* c = &color[i].r;
            __m128 cc = _mm_loadu_ps(c);
            cc = _mm_add_ps(cc, _mm_mul_ps(_mm_sub_ps(tc, cc), tenth));
            _mm_storeu_ps(c, cc);
            _mm_storeu_ps(&colors[i].r, cc);
            vertices[i] = {x4[k], y4[k], z4[k]};
        }
        if (lanes == 4) {
            mn[0] = _mm_min_ps(mn[0], np.x), mx[0] = _mm_max_ps(mx[0], np.x);
            mn[1] = _mm_min_ps(mn[1], np.y), mx[1] = _mm_max_ps(mx[1], np.y);
            mn[2] = _mm_min_ps(mn[2], np.z), mx[2] = _mm_max_ps(mx[2], np.z);
        } else {
            for (int k = 0; k < lanes; ++k) {
                const __m128 one[3] = {_mm_set1_ps(x4[k]), _mm_set1_ps(y4[k]), _mm_set1_ps(z4[k])};
                for (int c = 0; c < 3; ++c) mn[c] = _mm_min_ps(mn[c], one[c]), mx[c] = _mm_max_ps(mx[c], one[c]);
            }
        }
    }
    float l[3], u[3];
    for (int k = 0; k < 3; ++k) {
        alignas(16) float a4[4], b4[4];
        _mm_store_ps(a4, mn[k]), _mm_store_ps(b4, mx[k]);
        l[k] = std::min(std::min(a4[0], a4[1]), std::min(a4[2], a4[3]));
        u[k] = std::max(std::max(b4[0], b4[1]), std::max(b4[2], b4[3]));
    }
    lo = {l[0], l[1], l[2]};
    hi = {u[0], u[1], u[2]};
}
#endif

// ---------------------------------------------------------------------------------------------
// Mesh

Vector3 VectorGridData::SurfaceNormal(int i) const {
    const int vx0 = i / height_, vy0 = i % height_;
    auto at = [&](int x, int y) { return Load(px, py, pz, Index(x, y)); };
    Vector3 sum;
    // The cells whose corner [x, y] (x, y >= 1) is within one step up/right of the point.
    for (int x = vx0; x <= vx0 + 1; ++x)
        for (int y = vy0; y <= vy0 + 1; ++y) {
            if (x < 1 || y < 1 || x >= width_ || y >= height_) continue;
            const int tri[2][3][2] = {{{x - 1, y - 1}, {x - 1, y}, {x, y}}, {{x, y}, {x, y - 1}, {x - 1, y - 1}}};
            for (const auto& t : tri) {
                bool touches = false;
                for (const auto& v : t) touches |= v[0] == vx0 && v[1] == vy0;
                if (!touches) continue;
                const Vector3 a = at(t[0][0], t[0][1]), b = at(t[1][0], t[1][1]), c = at(t[2][0], t[2][1]);
                sum += Vector3::Cross(b - a, c - a);
            }
        }
    return sum.normalized();
}

void VectorGridData::WriteMesh(Vector3* vertices, Color* colors, Vector3& lo, Vector3& hi) const {
    const int n = count();
    if (n == 0) {
        lo = hi = Vector3{};
        return;
    }
    float minX = px[0], minY = py[0], minZ = pz[0], maxX = minX, maxY = minY, maxZ = minZ;
    for (int i = 0; i < n; ++i) {
        const float x = px[i], y = py[i], z = pz[i];
        vertices[i] = {x, y, z};
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
    }
    std::memcpy(static_cast<void*>(colors), color.data(), sizeof(Color) * static_cast<size_t>(n));
    lo = {minX, minY, minZ};
    hi = {maxX, maxY, maxZ};
}

// ---------------------------------------------------------------------------------------------
// Touches

void VectorGridData::RefreshChunkBounds() {
    boundsDirty_ = false;
    for (int x = 0; x < width_; ++x) {
        float cMinX = INFINITY, cMaxX = -INFINITY, cMinY = INFINITY, cMaxY = -INFINITY;
        for (int c = 0; c < chunksPerColumn_; ++c) {
            const int begin = Index(x, c * kChunkRows), end = Index(x, std::min((c + 1) * kChunkRows, height_));
            float minX = px[begin], maxX = minX, minY = py[begin], maxY = minY;
            for (int i = begin + 1; i < end; ++i) {
                minX = std::min(minX, px[i]), maxX = std::max(maxX, px[i]);
                minY = std::min(minY, py[i]), maxY = std::max(maxY, py[i]);
            }
            const int k = x * chunksPerColumn_ + c;
            chunkMinX_[k] = minX, chunkMaxX_[k] = maxX, chunkMinY_[k] = minY, chunkMaxY_[k] = maxY;
            cMinX = std::min(cMinX, minX), cMaxX = std::max(cMaxX, maxX);
            cMinY = std::min(cMinY, minY), cMaxY = std::max(cMaxY, maxY);
        }
        colMinX_[x] = cMinX, colMaxX_[x] = cMaxX, colMinY_[x] = cMinY, colMaxY_[x] = cMaxY;
    }
}

namespace {
// The smallest squared planar distance from c to a box, computed with the same float steps as a
// point's distance, so no point inside the box can come out nearer than this.
inline float BoxDistanceSquared(Vector3 c, float minX, float maxX, float minY, float maxY) {
    const float dx = c.x < minX ? minX - c.x : (c.x > maxX ? c.x - maxX : 0.f);
    const float dy = c.y < minY ? minY - c.y : (c.y > maxY ? c.y - maxY : 0.f);
    return dx * dx + dy * dy;
}
}  // namespace

// Calls run(begin, end) for the runs of points that may lie nearer than sqrt(reachSquared) to c in
// the grid plane; neighbouring runs of one column are merged.
template <class F> void VectorGridData::ForEachReachableRun(Vector3 c, float reachSquared, F&& run) {
    if (boundsDirty_) RefreshChunkBounds();
    for (int x = 0; x < width_; ++x) {
        if (!(BoxDistanceSquared(c, colMinX_[x], colMaxX_[x], colMinY_[x], colMaxY_[x]) < reachSquared)) continue;
        int open = -1;
        for (int ch = 0; ch < chunksPerColumn_; ++ch) {
            const int k = x * chunksPerColumn_ + ch;
            const bool near = BoxDistanceSquared(c, chunkMinX_[k], chunkMaxX_[k], chunkMinY_[k], chunkMaxY_[k]) <
                              reachSquared;
            if (near && open < 0) open = ch;
            if (!near && open >= 0) {
                run(Index(x, open * kChunkRows), Index(x, ch * kChunkRows));
                open = -1;
            }
        }
        if (open >= 0) run(Index(x, open * kChunkRows), Index(x, height_));
    }
}

void VectorGridData::AddGridForce(Vector3 c, Vector3 q, float force, float radius, Color col, bool hasColor,
                                  float timeNow) {
    if (empty()) return;
    if (!s_FastKernels) {
        for (int i = 0; i < count(); ++i) ForceOnPoint(i, c, q, force, radius, col, hasColor, timeNow);
        return;
    }
    ForEachReachableRun(c, radius, [&](int begin, int end) {
        ForceOnRange(begin, end, c, q, force, radius, col, hasColor, timeNow);
    });
}

void VectorGridData::ForceOnPoint(int i, Vector3 c, Vector3 q, float force, float radius, Color col,
                                  bool hasColor, float timeNow) {
    const float dx = c.x - px[i], dy = c.y - py[i];
    const float d2 = dx * dx + dy * dy;
    if (!(d2 < radius)) return;
    const float w = radius - d2;
    Vector3 dir{q.x - c.x, q.y - c.y, -w};
    if (std::fabs(pz[i]) > 2.f) dir.z = 0;
    const Vector3 n = dir.normalized();
    damping[i] *= 0.6f;
    Store(ax, ay, az, i, Load(ax, ay, az, i) + n * w * force * inverseMass[i]);
    lastForceTime[i] = timeNow;
    if (hasColor) Paint(targetColor[i], col, w);
}

// The push's paint: each channel moves w * 7 of its way to the touch colour. Past w = 2/7 that
// overshoots by more than the distance itself, so a point held under the finger's centre would
// swing ever wider (2.5 times a frame) until it became infinite; the channels are kept within
// [kPaintMin, kPaintMax], where an overshoot still shows but cannot run away.
void VectorGridData::Paint(Color& t, Color col, float w) {
    t.r = std::clamp(t.r + (col.r - t.r) * w * 7.f, kPaintMin, kPaintMax);
    t.g = std::clamp(t.g + (col.g - t.g) * w * 7.f, kPaintMin, kPaintMax);
    t.b = std::clamp(t.b + (col.b - t.b) * w * 7.f, kPaintMin, kPaintMax);
}

void VectorGridData::ForceOnRange(int begin, int end, Vector3 c, Vector3 q, float force, float radius, Color col,
                                  bool hasColor, float timeNow) {
    int i = begin;
#if GLOOP_GRID_SSE
    const __m128 cx = _mm_set1_ps(c.x), cy = _mm_set1_ps(c.y), r = _mm_set1_ps(radius);
    const __m128 dirX = _mm_set1_ps(q.x - c.x), dirY = _mm_set1_ps(q.y - c.y);
    const __m128 sign = _mm_set1_ps(-0.f), two = _mm_set1_ps(2.f), tiny = _mm_set1_ps(1e-5f);
    const __m128 f = _mm_set1_ps(force), soft = _mm_set1_ps(0.6f), now = _mm_set1_ps(timeNow);
    const __m128 dirXY = _mm_add_ps(_mm_mul_ps(dirX, dirX), _mm_mul_ps(dirY, dirY));
    for (; i + 4 <= end; i += 4) {
        __m128 dx = _mm_sub_ps(cx, _mm_loadu_ps(&px[i]));
        __m128 dy = _mm_sub_ps(cy, _mm_loadu_ps(&py[i]));
        __m128 d2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
        __m128 hit = _mm_cmplt_ps(d2, r);
        const int hits = _mm_movemask_ps(hit);
        if (hits == 0) continue;
        __m128 w = _mm_sub_ps(r, d2);
        __m128 deep = _mm_cmpgt_ps(_mm_andnot_ps(sign, _mm_loadu_ps(&pz[i])), two);
        __m128 dirZ = _mm_andnot_ps(deep, _mm_xor_ps(w, sign));
        __m128 m = _mm_sqrt_ps(_mm_add_ps(dirXY, _mm_mul_ps(dirZ, dirZ)));
        __m128 long_ = _mm_cmpgt_ps(m, tiny);
        __m128 inv = _mm_loadu_ps(&inverseMass[i]);
        auto push = [&](__m128 dir, float* acc) {
            __m128 n = _mm_and_ps(long_, _mm_div_ps(dir, m));
            __m128 add = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(n, w), f), inv);
            __m128 old = _mm_loadu_ps(acc);
            _mm_storeu_ps(acc, Select(hit, _mm_add_ps(old, add), old));
        };
        push(dirX, &ax[i]);
        push(dirY, &ay[i]);
        push(dirZ, &az[i]);
        __m128 d = _mm_loadu_ps(&damping[i]);
        _mm_storeu_ps(&damping[i], Select(hit, _mm_mul_ps(d, soft), d));
        _mm_storeu_ps(&lastForceTime[i], Select(hit, now, _mm_loadu_ps(&lastForceTime[i])));
        if (!hasColor) continue;
        alignas(16) float wl[4];
        _mm_store_ps(wl, w);
        for (int k = 0; k < 4; ++k) {
            if (hits & (1 << k)) Paint(targetColor[i + k], col, wl[k]);
        }
    }
#endif
    for (; i < end; ++i) ForceOnPoint(i, c, q, force, radius, col, hasColor, timeNow);
}

void VectorGridData::AddGridColor(Vector3 c, float radius, Color col) {
    if (empty()) return;
    const float inv = radius > 0 ? 1.f / radius : 0.f;
    if (!s_FastKernels) {
        for (int i = 0; i < count(); ++i) ColorOnPoint(i, c, radius, inv, col);
        return;
    }
    ForEachReachableRun(c, radius * radius, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) ColorOnPoint(i, c, radius, inv, col);
    });
}

void VectorGridData::ColorOnPoint(int i, Vector3 c, float radius, float inv, Color col) {
    const Vector3 p = Load(px, py, pz, i);
    if (!((c - p).sqrMagnitude() < radius * radius)) return;
    const float w = 1.f - inv * (p - c).magnitude();
    Color& t = targetColor[i];
    t.r += (col.r - t.r) * w;
    t.g += (col.g - t.g) * w;
    t.b += (col.b - t.b) * w;
}
