#pragma once
// The slime grid's fused frame sweep, written once over a small SIMD vector type so that it can be
// compiled for SSE (every x86-64) and for AVX2 (in GridSweepAvx2.cpp, picked at run time). Only the
// grid's own .cpp files include this.
//
// One sweep over the points, in strips of groups of W. For a strip it first computes the Right and
// Up pulls of the springs its points own (into a small ring, indexed by owner), then finishes its
// points a group at a time: applies the frame's pushes to them (AddGridForce leaves its pushes for
// the sweep, so the points it reaches are worked on while they are at hand), adds the pulls they
// receive (left neighbour's Right and lower neighbour's Up were computed earlier in the sweep),
// their anchor, moves them and writes their mesh vertex. A spring reads only points at or after
// its owner, which the sweep has not moved yet, so every pull sees the frame's starting positions,
// exactly as separate spring and point passes do, and every acceleration receives its pulls in the
// same order.
//
// Then each block of kBlock consecutive points the strip completed has its colours eased, unless
// the block is asleep (the last frame changed none of its colours, and no point has started or
// stopped drifting back since: the same inputs give the same results, so skipping it changes
// nothing).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/core/Math.h"
#include "slime/GridPush.h"

struct GridSweepArgs {
    // Point fields (arrays padded past the last point by a column and a group).
    float *px, *py, *pz, *vx, *vy, *vz, *ax, *ay, *az, *damping;
    float* lastForceTime;
    const float *ox, *oy, *oz, *inverseMass, *defaultDamping;
    const uint8_t* clamped;
    Color *color, *targetColor;
    const Color* initialColor;
    // Per spring slot: the rest lengths (infinity where the slot is empty, so no lane there ever
    // pulls) and, unless uniform, per-spring numbers.
    struct Slot {
        const float *rest, *stiffness, *damping;
        bool uniform;
        float uStiffness, uDamping;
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
    uint8_t* colourAsleep;   // per block: 1 while its colours are known not to change
    uint8_t* asleepDrift;    // per block: which of its points were drifting back when it fell asleep
    const GridPush* pushes;  // applied to each group before its springs, in order
    int pushCount;
    Vector3 lo, hi;  // out
};

// Points per block of colour sleep.
inline constexpr int kBlock = 8;

#if defined(__GNUC__)
#define GLOOP_SWEEP_INLINE inline __attribute__((always_inline))
#define GLOOP_SWEEP_LAMBDA __attribute__((always_inline))
#else
#define GLOOP_SWEEP_INLINE inline
#define GLOOP_SWEEP_LAMBDA
#endif

// ---- a finger's push (see VectorGridData::AddGridForce) ----

struct GridForceArgs {
    const float *px, *py, *pz, *inverseMass;
    float *ax, *ay, *az, *damping, *lastForceTime;
    Color* targetColor;
    GridPush push;
    const std::pair<int, int>* runs;  // [begin, end) index ranges to visit
    int runCount;
    uint8_t* colourAsleep;  // per block (see GridSweepArgs): a painted block wakes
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

// One push's numbers as vectors, and its steps on W points: the same steps as
// VectorGridData::ForceOnPoint.
template <class V>
struct PushLanes {
    using T = typename V::T;
    T cx, cy, r, dirX, dirY, dirXY, f, now;
    Color color;
    bool hasColor;
    PushLanes() = default;
    explicit PushLanes(const GridPush& p)
        : cx(V::set(p.c.x)),
          cy(V::set(p.c.y)),
          r(V::set(p.radius)),
          dirX(V::set(p.q.x - p.c.x)),
          dirY(V::set(p.q.y - p.c.y)),
          dirXY(V::add(V::mul(dirX, dirX), V::mul(dirY, dirY))),
          f(V::set(p.force)),
          now(V::set(p.timeNow)),
          color(p.color),
          hasColor(p.hasColor) {}
    // The lanes nearer than the radius, as a mask and as bits; w = radius - d^2.
    GLOOP_SWEEP_INLINE T Reach(T x, T y, T& w, int& hits) const {
        const T dx = V::sub(cx, x), dy = V::sub(cy, y);
        const T d2 = V::add(V::mul(dx, dx), V::mul(dy, dy));
        const T hit = V::lt(d2, r);
        hits = V::bits(hit);
        w = V::sub(r, d2);
        return hit;
    }
    // The same, among the lanes of `valid` only.
    GLOOP_SWEEP_INLINE T Reach(T x, T y, T valid, T& w, int& hits) const {
        const T hit = V::and_(Reach(x, y, w, hits), valid);
        hits = V::bits(hit);
        return hit;
    }
    // Pushes the hit lanes: accelerations and damping in registers, the last-push times and the
    // targets of the W points from lastForceTime / target in memory.
    GLOOP_SWEEP_INLINE void Push(T hit, int hits, T w, T z, T inv, T& ax, T& ay, T& az, T& damping,
                                 float* lastForceTime, Color* target) const {
        const T deep = V::gt(V::abs(z), V::set(2.f));
        const T dirZ = V::andnot(deep, V::neg(w));
        const T m = V::sqrt(V::add(dirXY, V::mul(dirZ, dirZ)));
        // a vector this short has no direction
        const T invM = V::and_(V::gt(m, V::set(1e-5f)), V::div(V::set(1.f), m));
        auto push = [&](T dir, T& acc) GLOOP_SWEEP_LAMBDA {
            acc = V::select(hit, V::add(acc, V::mul(V::mul(V::mul(V::mul(dir, invM), w), f), inv)), acc);
        };
        push(dirX, ax), push(dirY, ay), push(dirZ, az);
        damping = V::select(hit, V::mul(damping, V::set(0.6f)), damping);
        V::store(lastForceTime, V::select(hit, now, V::load(lastForceTime)));
        if (!hasColor || V::paintGroup(&target->r, color, hits, w)) return;
        alignas(32) float wl[V::width];
        V::storeAligned(wl, w);
        const __m128 c = _mm_loadu_ps(&color.r);
        for (int k = 0; k < V::width; ++k)
            if (hits & (1 << k)) Paint(&target[k].r, c, wl[k]);
    }
};

template <class V>
void ForceRuns(const GridForceArgs& args) {
    const GridForceArgs a = args;  // a private copy, as in Sweep
    using T = typename V::T;
    constexpr int W = V::width;
    const PushLanes<V> push(a.push);
    auto pushGroup = [&](int i, T hit, int hits, T w) GLOOP_SWEEP_LAMBDA {
        T ax = V::load(a.ax + i), ay = V::load(a.ay + i), az = V::load(a.az + i), d = V::load(a.damping + i);
        push.Push(hit, hits, w, V::load(a.pz + i), V::load(a.inverseMass + i), ax, ay, az, d,
                  a.lastForceTime + i, a.targetColor + i);
        V::store(a.ax + i, ax), V::store(a.ay + i, ay), V::store(a.az + i, az), V::store(a.damping + i, d);
        if (a.push.hasColor) a.colourAsleep[i / kBlock] = a.colourAsleep[(i + W - 1) / kBlock] = 0;
    };
    for (int run = 0; run < a.runCount; ++run) {
        const int begin = a.runs[run].first, end = a.runs[run].second;
        int i = begin;
        // Two groups per test: in a reachable column most groups are still out of reach.
        for (; i + 2 * W <= end; i += 2 * W) {
            T w0, w1;
            int h0, h1;
            const T hit0 = push.Reach(V::load(a.px + i), V::load(a.py + i), w0, h0);
            const T hit1 = push.Reach(V::load(a.px + i + W), V::load(a.py + i + W), w1, h1);
            if ((h0 | h1) == 0) continue;
            if (h0) pushGroup(i, hit0, h0, w0);
            if (h1) pushGroup(i + W, hit1, h1, w1);
        }
        for (; i < end; i += W) {
            T w;
            int hits;
            // Lanes past the run belong to points another run (or none) handles.
            const T hit = push.Reach(V::load(a.px + i), V::load(a.py + i), V::lanesBelow(end - i), w, hits);
            if (hits) pushGroup(i, hit, hits, w);
        }
    }
}

template <class V>
struct Lanes {
    typename V::T x, y, z;
};

// Pull f of W springs from a to b (delta = a - b) with relative velocity dv = vb - va; zero where
// the spring is slack (an empty slot's infinite rest length is never exceeded). direction =
// delta * (1 / length); a lane that pulls has d2 > rest^2 >= 0, so its length is positive (the
// others may hold anything and are masked off at the end, NaN and infinity included). EarlyOut
// skips the arithmetic when no lane pulls (worth a branch only where slack springs are common:
// the anchors).
template <class V, bool EarlyOut>
GLOOP_SWEEP_INLINE Lanes<V> Pull(const Lanes<V>& d, const Lanes<V>& dv, typename V::T rest,
                                 typename V::T restSq, typename V::T k, typename V::T c) {
    using T = typename V::T;
    T d2 = V::add(V::add(V::mul(d.x, d.x), V::mul(d.y, d.y)), V::mul(d.z, d.z));
    T pulls = V::gt(d2, restSq);
    if (EarlyOut && V::none(pulls)) return {V::zero(), V::zero(), V::zero()};
    T len = V::sqrtFast(d2);
    T inv = V::div(V::set(1.f), len);
    T stretch = V::sub(len, rest);
    auto axis = [&](T delta, T rel) GLOOP_SWEEP_LAMBDA {
        return V::and_(pulls, V::sub(V::mul(V::mul(V::mul(delta, inv), stretch), k), V::mul(rel, c)));
    };
    return {axis(d.x, dv.x), axis(d.y, dv.y), axis(d.z, dv.z)};
}

// A slot's numbers for the springs owned by j..: the rest lengths per spring (they come from the
// build positions and differ in their last bits), stiffness and damping as constants when uniform.
template <class V>
struct SlotNumbers {
    using T = typename V::T;
    const GridSweepArgs::Slot& s;
    T k, c;
    explicit SlotNumbers(const GridSweepArgs::Slot& slot)
        : s(slot), k(V::set(slot.uStiffness)), c(V::set(slot.uDamping)) {}
    template <bool EarlyOut, bool Uniform>
    GLOOP_SWEEP_INLINE Lanes<V> Pull(const Lanes<V>& d, const Lanes<V>& dv, int j) const {
        const T r = V::load(s.rest + j);
        if (Uniform) return gridsweep::Pull<V, EarlyOut>(d, dv, r, V::mul(r, r), k, c);
        return gridsweep::Pull<V, EarlyOut>(d, dv, r, V::mul(r, r), V::load(s.stiffness + j),
                                            V::load(s.damping + j));
    }
};

// Whether two four-float values differ in any bit (so -0 and 0 differ, and NaN never settles).
GLOOP_SWEEP_INLINE bool Differs(__m128 a, __m128 b) {
    return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_castps_si128(a), _mm_castps_si128(b))) != 0xFFFF;
}

// One point's colour: a drifting point's target moves back towards the start colour (drifting:
// its last push is older than the delay), and the shown colour eases a tenth of the way to the
// target (four channels at once). Returns whether either colour changed.
GLOOP_SWEEP_INLINE bool EaseColour(GridSweepArgs& g, int i, bool drifting, __m128 tenth, __m128 revertT) {
    float* target = &g.targetColor[i].r;
    const __m128 old = _mm_loadu_ps(target);
    __m128 tc = old;
    if (drifting) {
        tc = _mm_add_ps(tc, _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&g.initialColor[i].r), tc), revertT));
        _mm_storeu_ps(target, tc);
    }
    float* c = &g.color[i].r;
    const __m128 was = _mm_loadu_ps(c);
    const __m128 cc = _mm_add_ps(was, _mm_mul_ps(_mm_sub_ps(tc, was), tenth));
    _mm_storeu_ps(c, cc);
    _mm_storeu_ps(&g.colors[i].r, cc);
    return Differs(tc, old) || Differs(cc, was);
}

GLOOP_SWEEP_INLINE bool Drifting(const GridSweepArgs& g, int i) {
    return g.revert && (g.timeNow - g.lastForceTime[i]) > g.delay;
}

// The kBlock points from `base`: one bit per point that drifts back this frame.
template <class V>
GLOOP_SWEEP_INLINE int DriftBits(const GridSweepArgs& g, int base) {
    if (!g.revert) return 0;
    int bits = 0;
    for (int k = 0; k < kBlock; k += V::width)
        bits |=
            V::bits(V::gt(V::sub(V::set(g.timeNow), V::load(g.lastForceTime + base + k)), V::set(g.delay)))
            << k;
    return bits;
}

// Eases the colours of the block of `count` points from `base` (all of them moved).
template <class V>
GLOOP_SWEEP_INLINE void FinishBlock(GridSweepArgs& g, int base, int count, __m128 tenth, __m128 revertT) {
    const int b = base / kBlock;
    if (count < kBlock) {  // the grid's last, short block stays awake
        for (int i = base; i < base + count; ++i) EaseColour(g, i, Drifting(g, i), tenth, revertT);
        g.colourAsleep[b] = 0;
        return;
    }
    const int drift = DriftBits<V>(g, base);
    if (g.colourAsleep[b] && drift == g.asleepDrift[b]) return;
    const bool changed = V::easeBlock(g, base, drift, tenth, revertT);
    g.colourAsleep[b] = !changed;
    g.asleepDrift[b] = static_cast<uint8_t>(drift);
}

template <class V, bool Uniform, bool UnitMass>
void SweepWith(GridSweepArgs& args) {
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
    PushLanes<V> pushes[kMaxPendingPushes];
    for (int k = 0; k < g.pushCount; ++k) pushes[k] = PushLanes<V>(g.pushes[k]);

    // The Right and Up pulls of the springs owned by o..o+W-1, into the ring.
    auto ownPulls = [&](int o) GLOOP_SWEEP_LAMBDA {
        const Lanes<V> p{V::load(g.px + o), V::load(g.py + o), V::load(g.pz + o)};
        const Lanes<V> v{V::load(g.vx + o), V::load(g.vy + o), V::load(g.vz + o)};
        auto neighbour = [&](int offset, const SlotNumbers<V>& s, float* fx, float* fy, float* fz)
                             GLOOP_SWEEP_LAMBDA {
                                 const int q = o + offset;
                                 Lanes<V> f = s.template Pull<false, Uniform>(
                                     {V::sub(p.x, V::load(g.px + q)), V::sub(p.y, V::load(g.py + q)),
                                      V::sub(p.z, V::load(g.pz + q))},
                                     {V::sub(V::load(g.vx + q), v.x), V::sub(V::load(g.vy + q), v.y),
                                      V::sub(V::load(g.vz + q), v.z)},
                                     o);
                                 ringWrite(fx, o, f.x), ringWrite(fy, o, f.y), ringWrite(fz, o, f.z);
                             };
        neighbour(h, right, rings[0], rings[1], rings[2]);
        neighbour(1, up, rings[3], rings[4], rings[5]);
    };
    // Finishes the points of group j: the frame's pushes, the pulls, the move, the mesh, and the
    // block's colours once its last group is done.
    auto finishGroup = [&](int j) GLOOP_SWEEP_LAMBDA {
        const Lanes<V> p{V::load(g.px + j), V::load(g.py + j), V::load(g.pz + j)};
        const Lanes<V> v{V::load(g.vx + j), V::load(g.vy + j), V::load(g.vz + j)};
        Lanes<V> a{V::load(g.ax + j), V::load(g.ay + j), V::load(g.az + j)};
        T d = V::load(g.damping + j);
        const T inv = Uniform ? V::set(g.uInverseMass) : V::load(g.inverseMass + j);
        // The frame's pushes, on the positions they were made on, before any spring pulls.
        const T valid = j + W <= n ? V::allOnes() : V::lanesBelow(n - j);
        for (int k = 0; k < g.pushCount; ++k) {
            T w;
            int hits;
            const T hit = pushes[k].Reach(p.x, p.y, valid, w, hits);
            if (hits == 0) continue;
            pushes[k].Push(hit, hits, w, p.z, inv, a.x, a.y, a.z, d, g.lastForceTime + j, g.targetColor + j);
            if (pushes[k].hasColor) g.colourAsleep[j / kBlock] = 0;
        }
        if (g.gateOpen) {
            // x * 1 is x to the bit, so unit masses skip the products.
            auto weigh = [&](T f) GLOOP_SWEEP_LAMBDA { return UnitMass ? f : V::mul(f, inv); };
            const Lanes<V> fa = anchor.template Pull<true, Uniform>(
                {V::sub(V::load(g.ox + j), p.x), V::sub(V::load(g.oy + j), p.y),
                 V::sub(V::load(g.oz + j), p.z)},
                v, j);
            T* acc[3] = {&a.x, &a.y, &a.z};
            const T own[3] = {fa.x, fa.y, fa.z};
            for (int k = 0; k < 3; ++k) {
                T t = *acc[k];
                t = V::add(t, weigh(ringRead(rings[k], j - h)));
                t = V::add(t, weigh(ringRead(rings[3 + k], j - 1)));
                t = V::sub(t, weigh(ringRead(rings[k], j)));
                t = V::sub(t, weigh(ringRead(rings[3 + k], j)));
                *acc[k] = V::add(t, weigh(own[k]));
            }
        }
        // Motion: velocity += acceleration, position += velocity, tiny velocities to 0, damping.
        const T free = V::zeroByteMask(g.clamped + j);
        const Lanes<V> nv{V::add(v.x, a.x), V::add(v.y, a.y), V::add(v.z, a.z)};
        const Lanes<V> np{V::select(free, V::add(p.x, nv.x), p.x), V::select(free, V::add(p.y, nv.y), p.y),
                          V::select(free, V::add(p.z, nv.z), p.z)};
        const T sq = V::add(V::add(V::mul(nv.x, nv.x), V::mul(nv.y, nv.y)), V::mul(nv.z, nv.z));
        const T moving = V::andnot(V::lt(sq, minVelocity), free);
        V::store(g.px + j, np.x), V::store(g.py + j, np.y), V::store(g.pz + j, np.z);
        V::store(g.vx + j, V::select(free, V::and_(moving, V::mul(nv.x, d)), v.x));
        V::store(g.vy + j, V::select(free, V::and_(moving, V::mul(nv.y, d)), v.y));
        V::store(g.vz + j, V::select(free, V::and_(moving, V::mul(nv.z, d)), v.z));
        V::store(g.ax + j, V::andnot(free, a.x));
        V::store(g.ay + j, V::andnot(free, a.y));
        V::store(g.az + j, V::andnot(free, a.z));
        const T def = Uniform ? V::set(g.uDefaultDamping) : V::load(g.defaultDamping + j);
        V::store(g.damping + j, V::select(free, def, d));
        // The mesh, and the block once its last group has moved.
        const int lanes = std::min(W, n - j);
        if (!(lanes == W && V::writeVertices(&g.vertices[j].x, np.x, np.y, np.z, j + W < n))) {
            alignas(32) float x8[W], y8[W], z8[W];
            V::storeAligned(x8, np.x), V::storeAligned(y8, np.y), V::storeAligned(z8, np.z);
            for (int k = 0; k < lanes; ++k) g.vertices[j + k] = {x8[k], y8[k], z8[k]};
        }
        // The bounds; lanes past the last point hold the padding's zeros and are left out.
        const T pos[3] = {np.x, np.y, np.z};
        if (lanes == W) {
            for (int k = 0; k < 3; ++k) mn[k] = V::min(mn[k], pos[k]), mx[k] = V::max(mx[k], pos[k]);
        } else {
            const T real = V::lanesBelow(lanes);
            for (int k = 0; k < 3; ++k) {
                mn[k] = V::min(mn[k], V::select(real, pos[k], V::set(INFINITY)));
                mx[k] = V::max(mx[k], V::select(real, pos[k], V::set(-INFINITY)));
            }
        }
    };
    // A strip of points at a time: first the pulls of the springs they own (each reads only points
    // at or after its owner, none moved yet), then the points themselves, then the colours of the
    // blocks the strip completed (after the pushes painted them). Short loops keep their values in
    // registers where one long one would not. The ring holds the owners from a column before the
    // strip to its end.
    const int strip = std::min(128, (ringLen - h - W) / W * W);
    int coloured = 0;  // points whose colours are done
    for (int begin = 0; begin < n; begin += strip) {
        const int end = std::min(n, begin + strip);
        if (g.gateOpen)
            for (int o = begin; o < end; o += W) ownPulls(o);
        for (int j = begin; j < end; j += W) finishGroup(j);
        for (; coloured + kBlock <= end || (end == n && coloured < n); coloured += kBlock)
            FinishBlock<V>(g, coloured, std::min(kBlock, n - coloured), tenth, revertT);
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

// The sweep, with constants for the spring and point numbers when every slot and point shares
// them (the scenes' case, where every mass is also 1) and per-spring arrays otherwise.
template <class V>
void Sweep(GridSweepArgs& args) {
    const bool uniform =
        args.uniformPoints && args.slot[0].uniform && args.slot[1].uniform && args.slot[2].uniform;
    if (uniform && args.uInverseMass == 1.f)
        SweepWith<V, true, true>(args);
    else if (uniform)
        SweepWith<V, true, false>(args);
    else
        SweepWith<V, false, false>(args);
}

}  // namespace gridsweep
