// The grid sweep compiled for AVX2 (eight lanes). Every header is read before the target switch,
// so nothing shared with other files is built for a processor that might lack AVX2; only the sweep
// instantiated below is. The grid calls SweepAvx2 only after asking the processor.

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/core/Math.h"

// Clang takes the switch on its command line instead (see CMakeLists.txt) and knows no such pragma.
#if !defined(__clang__)
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
#include "slime/GridSweep.h"

namespace gridsweep {
namespace {
// Lanes 0-3 take point 2p's value, lanes 4-7 point 2p+1's (for two colours in one vector).
GLOOP_SWEEP_INLINE __m256i PairIndex(int p) {
    return _mm256_add_epi32(_mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1), _mm256_set1_epi32(2 * p));
}

struct Avx2 {
    using T = __m256;
    static constexpr int width = 8;
    static GLOOP_SWEEP_INLINE T load(const float* p) { return _mm256_loadu_ps(p); }
    static GLOOP_SWEEP_INLINE void store(float* p, T v) { _mm256_storeu_ps(p, v); }
    static GLOOP_SWEEP_INLINE void storeAligned(float* p, T v) { _mm256_store_ps(p, v); }
    static GLOOP_SWEEP_INLINE T set(float f) { return _mm256_set1_ps(f); }
    static GLOOP_SWEEP_INLINE T zero() { return _mm256_setzero_ps(); }
    static GLOOP_SWEEP_INLINE T add(T a, T b) { return _mm256_add_ps(a, b); }
    static GLOOP_SWEEP_INLINE T sub(T a, T b) { return _mm256_sub_ps(a, b); }
    static GLOOP_SWEEP_INLINE T mul(T a, T b) { return _mm256_mul_ps(a, b); }
    static GLOOP_SWEEP_INLINE T div(T a, T b) { return _mm256_div_ps(a, b); }
    static GLOOP_SWEEP_INLINE T min(T a, T b) { return _mm256_min_ps(a, b); }
    static GLOOP_SWEEP_INLINE T max(T a, T b) { return _mm256_max_ps(a, b); }
    static GLOOP_SWEEP_INLINE T and_(T a, T b) { return _mm256_and_ps(a, b); }
    static GLOOP_SWEEP_INLINE T andnot(T a, T b) { return _mm256_andnot_ps(a, b); }
    static GLOOP_SWEEP_INLINE T gt(T a, T b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
    static GLOOP_SWEEP_INLINE T lt(T a, T b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
    static GLOOP_SWEEP_INLINE T select(T m, T a, T b) { return _mm256_blendv_ps(b, a, m); }
    static GLOOP_SWEEP_INLINE bool none(T m) { return _mm256_movemask_ps(m) == 0; }
    static GLOOP_SWEEP_INLINE __m256i bytes(const uint8_t* b) {
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    }
    static GLOOP_SWEEP_INLINE T zeroByteMask(const uint8_t* b) {
        return _mm256_castsi256_ps(_mm256_cmpeq_epi32(bytes(b), _mm256_setzero_si256()));
    }
    static GLOOP_SWEEP_INLINE T sqrt(T a) { return _mm256_sqrt_ps(a); }
    static GLOOP_SWEEP_INLINE T abs(T a) { return _mm256_andnot_ps(_mm256_set1_ps(-0.f), a); }
    static GLOOP_SWEEP_INLINE T neg(T a) { return _mm256_xor_ps(a, _mm256_set1_ps(-0.f)); }
    static GLOOP_SWEEP_INLINE int bits(T m) { return _mm256_movemask_ps(m); }
    static GLOOP_SWEEP_INLINE T allOnes() { return _mm256_castsi256_ps(_mm256_set1_epi32(-1)); }
    static GLOOP_SWEEP_INLINE T lanesBelow(int count) {
        return _mm256_cmp_ps(_mm256_set_ps(7, 6, 5, 4, 3, 2, 1, 0), _mm256_set1_ps(static_cast<float>(count)),
                             _CMP_LT_OQ);
    }
    // Eight points' x, y, z into x0 y0 z0 x1 ... x7 y7 z7: each input is permuted once so that
    // every output vector is a blend of the three.
    static GLOOP_SWEEP_INLINE bool writeVertices(float* out, T x, T y, T z, bool /*roomAfter*/) {
        const T xp = _mm256_permutevar8x32_ps(x, _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5));
        const T yp = _mm256_permutevar8x32_ps(y, _mm256_setr_epi32(5, 0, 3, 6, 1, 4, 7, 2));
        const T zp = _mm256_permutevar8x32_ps(z, _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7));
        // x0 y0 z0 x1 y1 z1 x2 y2 | z2 x3 y3 z3 x4 y4 z4 x5 | y5 z5 x6 y6 z6 x7 y7 z7
        _mm256_storeu_ps(out, _mm256_blend_ps(_mm256_blend_ps(xp, yp, 0x92), zp, 0x24));
        _mm256_storeu_ps(out + 8, _mm256_blend_ps(_mm256_blend_ps(xp, yp, 0x24), zp, 0x49));
        _mm256_storeu_ps(out + 16, _mm256_blend_ps(_mm256_blend_ps(xp, yp, 0x49), zp, 0x92));
        return true;
    }
    // The push's paint on the hit points of a group of eight, two points per vector, with the same
    // steps as gridsweep::Paint.
    static GLOOP_SWEEP_INLINE bool paintGroup(float* target, Color color, int hits, T w) {
        const T col = _mm256_setr_ps(color.r, color.g, color.b, color.a, color.r, color.g, color.b, color.a);
        const T seven = _mm256_set1_ps(7.f), lo = _mm256_set1_ps(-1.f), hi = _mm256_set1_ps(2.f);
        for (int p = 0; p < 4; ++p) {
            const int pair = (hits >> (2 * p)) & 3;
            if (!pair) continue;
            // rgb of each hit point of the pair
            alignas(32) static constexpr int32_t kKeep[4][8] = {{0, 0, 0, 0, 0, 0, 0, 0},
                                                                {-1, -1, -1, 0, 0, 0, 0, 0},
                                                                {0, 0, 0, 0, -1, -1, -1, 0},
                                                                {-1, -1, -1, 0, -1, -1, -1, 0}};
            const __m256i keep = _mm256_load_si256(reinterpret_cast<const __m256i*>(kKeep[pair]));
            const T wv = _mm256_permutevar8x32_ps(w, PairIndex(p));
            float* at = target + 8 * p;
            const T t = _mm256_loadu_ps(at);
            T v = _mm256_add_ps(t, _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(col, t), wv), seven));
            v = _mm256_min_ps(_mm256_max_ps(v, lo), hi);
            _mm256_storeu_ps(at, _mm256_blendv_ps(t, v, _mm256_castsi256_ps(keep)));
        }
        return true;
    }
    // The colours of the block's eight points, two points (eight channels) per vector, with the
    // same steps as EaseColour; whether any changed.
    static GLOOP_SWEEP_INLINE bool easeBlock(GridSweepArgs& g, int base, int drift, __m128, __m128) {
        const T t = _mm256_set1_ps(Mathf::Clamp01(g.speed)), tenth = _mm256_set1_ps(0.1f);
        __m256i same = _mm256_set1_epi32(-1);
        for (int p = 0; p < 4; ++p) {
            const int pair = (drift >> (2 * p)) & 3;
            float* target = &g.targetColor[base + 2 * p].r;
            const T old = _mm256_loadu_ps(target);
            T tc = old;
            if (pair) {
                const T m = _mm256_castsi256_ps(_mm256_cmpgt_epi32(
                    _mm256_and_si256(_mm256_set1_epi32(pair), _mm256_setr_epi32(1, 1, 1, 1, 2, 2, 2, 2)),
                    _mm256_setzero_si256()));
                const T back = _mm256_add_ps(
                    tc,
                    _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(&g.initialColor[base + 2 * p].r), tc), t));
                tc = _mm256_blendv_ps(tc, back, m);
                _mm256_storeu_ps(target, tc);
                same = _mm256_and_si256(
                    same, _mm256_cmpeq_epi32(_mm256_castps_si256(tc), _mm256_castps_si256(old)));
            }
            float* c = &g.color[base + 2 * p].r;
            const T was = _mm256_loadu_ps(c);
            const T cc = _mm256_add_ps(was, _mm256_mul_ps(_mm256_sub_ps(tc, was), tenth));
            _mm256_storeu_ps(c, cc);
            _mm256_storeu_ps(&g.colors[base + 2 * p].r, cc);
            same =
                _mm256_and_si256(same, _mm256_cmpeq_epi32(_mm256_castps_si256(cc), _mm256_castps_si256(was)));
        }
        return _mm256_movemask_epi8(same) != -1;
    }
    static GLOOP_SWEEP_INLINE T sqrtFast(T z) {
        __m256i i = _mm256_castps_si256(z);
        T y = _mm256_castsi256_ps(_mm256_sub_epi32(_mm256_set1_epi32(0x5F375A86), _mm256_srai_epi32(i, 1)));
        T r = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(z, _mm256_set1_ps(-0.5f)), y), y);
        return _mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(_mm256_set1_ps(1.5f), r), y), z);
    }
};
}  // namespace

void SweepAvx2(GridSweepArgs& args) {
    Sweep<Avx2>(args);
}
void ForceRunsAvx2(const GridForceArgs& args) {
    ForceRuns<Avx2>(args);
}
}  // namespace gridsweep
#if !defined(__clang__)
#pragma GCC pop_options
#endif

namespace gridsweep {
bool HaveAvx2() {
    return __builtin_cpu_supports("avx2");
}
}  // namespace gridsweep
#endif
