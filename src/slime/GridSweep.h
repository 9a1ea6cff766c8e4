#pragma once
// The slime grid's fused frame sweep, written once over a small SIMD vector type so that it can be
// compiled for SSE (every x86-64) and for AVX2 (in GridSweepAvx2.cpp, picked at run time). Only the
// grid's own .cpp files include this.
//
// One sweep over the points, a group of W at a time. For each group j it first computes the Right
// and Up pulls of the springs owned by j..j+W-1 (into a small ring, indexed by owner), then
// finishes those points: adds the pulls they receive (left neighbour's Right and lower neighbour's
// Up were computed earlier in the sweep), their anchor, moves them, eases their colour and writes
// their mesh vertex. A spring reads only points at or after its owner, which the sweep has not
// moved yet, so every pull sees the frame's starting positions, exactly as separate spring and
// point passes do, and every acceleration receives its pulls in the same order.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/core/Math.h"

struct GridSweepArgs {
    // Point fields (arrays padded past the last point by a column and a group).
    float *px, *py, *pz, *vx, *vy, *vz, *ax, *ay, *az, *damping;
    const float *ox, *oy, *oz, *inverseMass, *defaultDamping, *lastForceTime;
    const uint8_t* clamped;
    Color *color, *targetColor;
    const Color* initialColor;
    // Per spring slot: the activity bytes and, unless uniform, per-spring numbers.
    struct Slot {
        const uint8_t* active;
        const float *rest, *stiffness, *damping;
        bool uniform;
        float uRest, uStiffness, uDamping;
    } slot[3];
    bool uniformPoints;  // every inverse mass and default damping equal (uInverseMass, uDefaultDamping)
    float uInverseMass, uDefaultDamping;
    int n, height;
    float* ring;  // 6 rings of (ringMask + 1 + 8) floats
    int ringMask;
    bool gateOpen, revert;
    float delay, speed, timeNow;
    Vector3* vertices;
    Color* colors;
    Vector3 lo, hi;  // out
};

#if defined(__GNUC__)
#define GLOOP_SWEEP_INLINE inline __attribute__((always_inline))
#define GLOOP_SWEEP_LAMBDA __attribute__((always_inline))
#else
#define GLOOP_SWEEP_INLINE inline
#define GLOOP_SWEEP_LAMBDA
#endif

namespace gridsweep {

template <class V>
struct Lanes {
    typename V::T x, y, z;
};

// Pull f of W springs from a to b (delta = a - b) with relative velocity dv = vb - va; zero where
// `active` is clear or the spring is slack. direction = delta * (1 / length). EarlyOut skips the
// arithmetic when no lane pulls (worth a branch only where slack springs are common: the anchors).
template <class V, bool EarlyOut>
GLOOP_SWEEP_INLINE Lanes<V> Pull(const Lanes<V>& d, const Lanes<V>& dv, typename V::T rest,
                                 typename V::T restSq, typename V::T k, typename V::T c,
                                 typename V::T active) {
    using T = typename V::T;
    T d2 = V::add(V::add(V::mul(d.x, d.x), V::mul(d.y, d.y)), V::mul(d.z, d.z));
    T pulls = V::and_(V::gt(d2, restSq), active);
    if (EarlyOut && V::none(pulls)) return {V::zero(), V::zero(), V::zero()};
    T len = V::sqrtFast(d2);
    T positive = V::gt(len, V::zero());
    T inv = V::and_(positive, V::div(V::set(1.f), len));  // no direction for a zero-length spring
    T stretch = V::sub(len, rest);
    auto axis = [&](T delta, T rel) GLOOP_SWEEP_LAMBDA {
        return V::and_(pulls, V::sub(V::mul(V::mul(V::mul(delta, inv), stretch), k), V::mul(rel, c)));
    };
    return {axis(d.x, dv.x), axis(d.y, dv.y), axis(d.z, dv.z)};
}

// A slot's numbers for the springs owned by j..: constants when the slot is uniform.
template <class V>
struct SlotNumbers {
    using T = typename V::T;
    const GridSweepArgs::Slot& s;
    T rest, restSq, k, c;
    explicit SlotNumbers(const GridSweepArgs::Slot& slot)
        : s(slot),
          rest(V::set(slot.uRest)),
          restSq(V::set(slot.uRest * slot.uRest)),
          k(V::set(slot.uStiffness)),
          c(V::set(slot.uDamping)) {}
    template <bool EarlyOut>
    GLOOP_SWEEP_INLINE Lanes<V> Pull(const Lanes<V>& d, const Lanes<V>& dv, int j) const {
        if (s.uniform)
            return gridsweep::Pull<V, EarlyOut>(d, dv, rest, restSq, k, c, V::byteMask(s.active + j));
        const T r = V::load(s.rest + j);
        return gridsweep::Pull<V, EarlyOut>(d, dv, r, V::mul(r, r), V::load(s.stiffness + j),
                                            V::load(s.damping + j), V::byteMask(s.active + j));
    }
};

// One point's colour: the target drifts back to the start colour once the last push is older
// than the delay, and the shown colour eases a tenth of the way to the target (four channels at once).
GLOOP_SWEEP_INLINE void EaseColour(GridSweepArgs& g, int i, __m128 tenth, __m128 revertT) {
    float* target = &g.targetColor[i].r;
    __m128 tc = _mm_loadu_ps(target);
    if (g.revert && (g.timeNow - g.lastForceTime[i]) > g.delay) {
        tc = _mm_add_ps(tc, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&g.initialColor[i].r), tc), revertT));
        _mm_storeu_ps(target, tc);
    }
    float* c = &g.color[i].r;
    __m128 cc = _mm_loadu_ps(c);
    cc = _mm_add_ps(cc, _mm_mul_ps(_mm_sub_ps(tc, cc), tenth));
    _mm_storeu_ps(c, cc);
    _mm_storeu_ps(&g.colors[i].r, cc);
}

template <class V>
void Sweep(GridSweepArgs& args) {
    // A private copy: stores through the float arrays cannot touch it, so its pointers and numbers
    // stay in registers instead of being read again after every store.
    GridSweepArgs g = args;
    using T = typename V::T;
    constexpr int W = V::width;
    const int n = g.n, h = g.height, ringLen = g.ringMask + 1;
    float* rings[6];
    for (int r = 0; r < 6; ++r) rings[r] = g.ring + r * (ringLen + 8);
    // Owners before the first point pull nobody.
    for (float* r : rings) {
        for (int o = -h - W; o < 0; ++o) r[o & g.ringMask] = 0.f;
        for (int k = 0; k < W; ++k) r[ringLen + k] = r[k];
    }
    auto ringRead = [&](const float* r, int owner)
                        GLOOP_SWEEP_LAMBDA { return V::load(r + (owner & g.ringMask)); };
    auto ringWrite = [&](float* r, int owner, T v) GLOOP_SWEEP_LAMBDA {
        const int at = owner & g.ringMask;
        V::store(r + at, v);
        if (at == 0) V::store(r + ringLen, v);  // mirror, so reads across the end stay contiguous
    };
    const SlotNumbers<V> right(g.slot[0]), up(g.slot[1]), anchor(g.slot[2]);
    const T minVelocity = V::set(0.000001f);
    const __m128 tenth = _mm_set1_ps(0.1f), revertT = _mm_set1_ps(Mathf::Clamp01(g.speed));
    T mn[3], mx[3];
    for (int k = 0; k < 3; ++k) mn[k] = V::set(INFINITY), mx[k] = V::set(-INFINITY);

    // The Right and Up pulls of the springs owned by o..o+W-1, into the ring.
    auto ownPulls = [&](int o) GLOOP_SWEEP_LAMBDA {
        const Lanes<V> p{V::load(g.px + o), V::load(g.py + o), V::load(g.pz + o)};
        const Lanes<V> v{V::load(g.vx + o), V::load(g.vy + o), V::load(g.vz + o)};
        auto neighbour = [&](int offset, const SlotNumbers<V>& s, float* fx, float* fy,
                             float* fz) GLOOP_SWEEP_LAMBDA {
            const int q = o + offset;
            Lanes<V> f =
                s.template Pull<false>({V::sub(p.x, V::load(g.px + q)), V::sub(p.y, V::load(g.py + q)),
                                        V::sub(p.z, V::load(g.pz + q))},
                                       {V::sub(V::load(g.vx + q), v.x), V::sub(V::load(g.vy + q), v.y),
                                        V::sub(V::load(g.vz + q), v.z)},
                                       o);
            ringWrite(fx, o, f.x), ringWrite(fy, o, f.y), ringWrite(fz, o, f.z);
        };
        neighbour(h, right, rings[0], rings[1], rings[2]);
        neighbour(1, up, rings[3], rings[4], rings[5]);
    };
    // The pulls run one group ahead of the points they are finished for, so the two halves of an
    // iteration do not wait on each other (the points of group j are done before any spring that
    // reads them: those belong to owners up to j + W - 1).
    if (g.gateOpen) ownPulls(0);
    for (int j = 0; j < n; j += W) {
        if (g.gateOpen && j + W < n) ownPulls(j + W);
        const Lanes<V> p{V::load(g.px + j), V::load(g.py + j), V::load(g.pz + j)};
        const Lanes<V> v{V::load(g.vx + j), V::load(g.vy + j), V::load(g.vz + j)};
        Lanes<V> a{V::load(g.ax + j), V::load(g.ay + j), V::load(g.az + j)};
        if (g.gateOpen) {
            const T inv = g.uniformPoints ? V::set(g.uInverseMass) : V::load(g.inverseMass + j);
            const Lanes<V> fa =
                anchor.template Pull<true>({V::sub(V::load(g.ox + j), p.x), V::sub(V::load(g.oy + j), p.y),
                                            V::sub(V::load(g.oz + j), p.z)},
                                           v, j);
            T* acc[3] = {&a.x, &a.y, &a.z};
            const T own[3] = {fa.x, fa.y, fa.z};
            for (int k = 0; k < 3; ++k) {
                T t = *acc[k];
                t = V::add(t, V::mul(ringRead(rings[k], j - h), inv));
                t = V::add(t, V::mul(ringRead(rings[3 + k], j - 1), inv));
                t = V::sub(t, V::mul(ringRead(rings[k], j), inv));
                t = V::sub(t, V::mul(ringRead(rings[3 + k], j), inv));
                *acc[k] = V::add(t, V::mul(own[k], inv));
            }
        }
        // Motion: velocity += acceleration, position += velocity, tiny velocities to 0, damping.
        const T free = V::zeroByteMask(g.clamped + j);
        const Lanes<V> nv{V::add(v.x, a.x), V::add(v.y, a.y), V::add(v.z, a.z)};
        const Lanes<V> np{V::select(free, V::add(p.x, nv.x), p.x), V::select(free, V::add(p.y, nv.y), p.y),
                          V::select(free, V::add(p.z, nv.z), p.z)};
        const T sq = V::add(V::add(V::mul(nv.x, nv.x), V::mul(nv.y, nv.y)), V::mul(nv.z, nv.z));
        const T moving = V::andnot(V::lt(sq, minVelocity), free);
        const T d = V::load(g.damping + j);
        V::store(g.px + j, np.x), V::store(g.py + j, np.y), V::store(g.pz + j, np.z);
        V::store(g.vx + j, V::select(free, V::and_(moving, V::mul(nv.x, d)), v.x));
        V::store(g.vy + j, V::select(free, V::and_(moving, V::mul(nv.y, d)), v.y));
        V::store(g.vz + j, V::select(free, V::and_(moving, V::mul(nv.z, d)), v.z));
        V::store(g.ax + j, V::andnot(free, a.x));
        V::store(g.ay + j, V::andnot(free, a.y));
        V::store(g.az + j, V::andnot(free, a.z));
        const T def = g.uniformPoints ? V::set(g.uDefaultDamping) : V::load(g.defaultDamping + j);
        V::store(g.damping + j, V::select(free, def, d));
        // Colours and the mesh.
        const int lanes = std::min(W, n - j);
        alignas(32) float x8[W], y8[W], z8[W];
        V::storeAligned(x8, np.x), V::storeAligned(y8, np.y), V::storeAligned(z8, np.z);
        if (lanes == W && V::easeColours(g, j)) {
            // done eight lanes at a time
        } else {
            for (int k = 0; k < lanes; ++k) EaseColour(g, j + k, tenth, revertT);
        }
        // A full group that is not the mesh's last can write its vertices with overlapping stores.
        if (!(j + W < n && V::writeVertices(&g.vertices[j].x, np.x, np.y, np.z)))
            for (int k = 0; k < lanes; ++k) g.vertices[j + k] = {x8[k], y8[k], z8[k]};
        if (lanes == W) {
            mn[0] = V::min(mn[0], np.x), mx[0] = V::max(mx[0], np.x);
            mn[1] = V::min(mn[1], np.y), mx[1] = V::max(mx[1], np.y);
            mn[2] = V::min(mn[2], np.z), mx[2] = V::max(mx[2], np.z);
        } else {
            for (int k = 0; k < lanes; ++k) {
                const T one[3] = {V::set(x8[k]), V::set(y8[k]), V::set(z8[k])};
                for (int c = 0; c < 3; ++c) mn[c] = V::min(mn[c], one[c]), mx[c] = V::max(mx[c], one[c]);
            }
        }
    }
    float l[3], u[3];
    for (int k = 0; k < 3; ++k) {
        alignas(32) float lo8[W], hi8[W];
        V::storeAligned(lo8, mn[k]), V::storeAligned(hi8, mx[k]);
        l[k] = *std::min_element(lo8, lo8 + W);
        u[k] = *std::max_element(hi8, hi8 + W);
    }
    args.lo = {l[0], l[1], l[2]};
    args.hi = {u[0], u[1], u[2]};
}

}  // namespace gridsweep

// ---- a finger's push over one run of points (see VectorGridData::AddGridForce) ----

struct GridForceArgs {
    const float *px, *py, *pz, *inverseMass;
    float *ax, *ay, *az, *damping, *lastForceTime;
    Color* targetColor;
    Vector3 c, q;
    float force, radius, timeNow;
    Color color;
    bool hasColor;
    const std::pair<int, int>* runs;  // [begin, end) index ranges to visit
    int runCount;
};

namespace gridsweep {

// The push's paint on one point: each of r, g, b moves w * 7 of its way to the touch colour, kept
// within [-1, 2]; alpha stays. The same steps as VectorGridData::Paint.
GLOOP_SWEEP_INLINE void Paint(float* target, __m128 color, float w) {
    const __m128 rgb = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    const __m128 t = _mm_loadu_ps(target);
    __m128 v = _mm_add_ps(t, _mm_mul_ps(_mm_mul_ps(_mm_sub_ps(color, t), _mm_set1_ps(w)), _mm_set1_ps(7.f)));
    v = _mm_min_ps(_mm_max_ps(v, _mm_set1_ps(-1.f)), _mm_set1_ps(2.f));
    _mm_storeu_ps(target, _mm_or_ps(_mm_and_ps(rgb, v), _mm_andnot_ps(rgb, t)));
}

template <class V>
void ForceRuns(const GridForceArgs& args) {
    const GridForceArgs a = args;  // a private copy, as in Sweep
    using T = typename V::T;
    constexpr int W = V::width;
    const T cx = V::set(a.c.x), cy = V::set(a.c.y), r = V::set(a.radius);
    const float qx = a.q.x - a.c.x, qy = a.q.y - a.c.y;
    const T dirX = V::set(qx), dirY = V::set(qy);
    const T dirXY = V::add(V::mul(dirX, dirX), V::mul(dirY, dirY));
    const T two = V::set(2.f), tiny = V::set(1e-5f), one = V::set(1.f);
    const T f = V::set(a.force), soft = V::set(0.6f), now = V::set(a.timeNow);
    const __m128 color = _mm_loadu_ps(&a.color.r);
    for (int run = 0; run < a.runCount; ++run) {
        const int begin = a.runs[run].first, end = a.runs[run].second;
        for (int i = begin; i < end; i += W) {
            const T dx = V::sub(cx, V::load(a.px + i)), dy = V::sub(cy, V::load(a.py + i));
            const T d2 = V::add(V::mul(dx, dx), V::mul(dy, dy));
            // Lanes past the run belong to points another run (or none) handles.
            const T hit = V::and_(V::lt(d2, r), V::lanesBelow(end - i));
            const int hits = V::bits(hit);
            if (hits == 0) continue;
            const T w = V::sub(r, d2);
            const T deep = V::gt(V::abs(V::load(a.pz + i)), two);
            const T dirZ = V::andnot(deep, V::neg(w));
            const T m = V::sqrt(V::add(dirXY, V::mul(dirZ, dirZ)));
            const T invM = V::and_(V::gt(m, tiny), V::div(one, m));  // a vector this short has no direction
            const T inv = V::load(a.inverseMass + i);
            auto push = [&](T dir, float* acc) GLOOP_SWEEP_LAMBDA {
                const T add = V::mul(V::mul(V::mul(V::mul(dir, invM), w), f), inv);
                const T old = V::load(acc);
                V::store(acc, V::select(hit, V::add(old, add), old));
            };
            push(dirX, a.ax + i);
            push(dirY, a.ay + i);
            push(dirZ, a.az + i);
            const T d = V::load(a.damping + i);
            V::store(a.damping + i, V::select(hit, V::mul(d, soft), d));
            V::store(a.lastForceTime + i, V::select(hit, now, V::load(a.lastForceTime + i)));
            if (!a.hasColor) continue;
            if (V::paintGroup(&a.targetColor[i].r, a.color, hits, w)) continue;
            alignas(32) float wl[W];
            V::storeAligned(wl, w);
            for (int k = 0; k < W; ++k)
                if (hits & (1 << k)) Paint(&a.targetColor[i + k].r, color, wl[k]);
        }
    }
}

}  // namespace gridsweep
