#pragma once
// The four-lane (SSE2) vector type of the grid sweep.

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

#include "slime/GridSweep.h"

namespace gridsweep {
struct Sse {
    using T = __m128;
    static constexpr int width = 4;
    static GLOOP_SWEEP_INLINE T load(const float* p) { return _mm_loadu_ps(p); }
    static GLOOP_SWEEP_INLINE void store(float* p, T v) { _mm_storeu_ps(p, v); }
    static GLOOP_SWEEP_INLINE void storeAligned(float* p, T v) { _mm_store_ps(p, v); }
    static GLOOP_SWEEP_INLINE T set(float f) { return _mm_set1_ps(f); }
    static GLOOP_SWEEP_INLINE T zero() { return _mm_setzero_ps(); }
    static GLOOP_SWEEP_INLINE T add(T a, T b) { return _mm_add_ps(a, b); }
    static GLOOP_SWEEP_INLINE T sub(T a, T b) { return _mm_sub_ps(a, b); }
    static GLOOP_SWEEP_INLINE T mul(T a, T b) { return _mm_mul_ps(a, b); }
    static GLOOP_SWEEP_INLINE T div(T a, T b) { return _mm_div_ps(a, b); }
    static GLOOP_SWEEP_INLINE T min(T a, T b) { return _mm_min_ps(a, b); }
    static GLOOP_SWEEP_INLINE T max(T a, T b) { return _mm_max_ps(a, b); }
    static GLOOP_SWEEP_INLINE T and_(T a, T b) { return _mm_and_ps(a, b); }
    static GLOOP_SWEEP_INLINE T andnot(T a, T b) { return _mm_andnot_ps(a, b); }  // ~a & b
    static GLOOP_SWEEP_INLINE T gt(T a, T b) { return _mm_cmpgt_ps(a, b); }
    static GLOOP_SWEEP_INLINE T lt(T a, T b) { return _mm_cmplt_ps(a, b); }
    static GLOOP_SWEEP_INLINE T select(T m, T a, T b) {
        return _mm_or_ps(_mm_and_ps(m, a), _mm_andnot_ps(m, b));
    }
    static GLOOP_SWEEP_INLINE bool none(T m) { return _mm_movemask_ps(m) == 0; }
    static GLOOP_SWEEP_INLINE __m128i bytes(const uint8_t* b) {
        int32_t four;
        std::memcpy(&four, b, 4);
        __m128i x = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), _mm_setzero_si128());
        return _mm_unpacklo_epi16(x, _mm_setzero_si128());
    }
    // All bits where the byte is zero.
    static GLOOP_SWEEP_INLINE T zeroByteMask(const uint8_t* b) {
        return _mm_castsi128_ps(_mm_cmpeq_epi32(bytes(b), _mm_setzero_si128()));
    }
    static GLOOP_SWEEP_INLINE T sqrt(T a) { return _mm_sqrt_ps(a); }
    static GLOOP_SWEEP_INLINE T abs(T a) { return _mm_andnot_ps(_mm_set1_ps(-0.f), a); }
    static GLOOP_SWEEP_INLINE T neg(T a) { return _mm_xor_ps(a, _mm_set1_ps(-0.f)); }
    static GLOOP_SWEEP_INLINE int bits(T m) { return _mm_movemask_ps(m); }
    // All bits in the lanes numbered below `count`.
    static GLOOP_SWEEP_INLINE T allOnes() { return _mm_castsi128_ps(_mm_set1_epi32(-1)); }
    static GLOOP_SWEEP_INLINE T lanesBelow(int count) {
        return _mm_cmplt_ps(_mm_set_ps(3, 2, 1, 0), _mm_set1_ps(static_cast<float>(count)));
    }
    // Four points' x, y, z into x0 y0 z0 x1 ...: each point's four-float store also writes one
    // float past it, which the next store (or the next group) overwrites; so only with room after.
    static GLOOP_SWEEP_INLINE bool writeVertices(float* out, T x, T y, T z, bool roomAfter) {
        if (!roomAfter) return false;
        T w = _mm_setzero_ps();
        _MM_TRANSPOSE4_PS(x, y, z, w);
        _mm_storeu_ps(out, x), _mm_storeu_ps(out + 3, y), _mm_storeu_ps(out + 6, z),
            _mm_storeu_ps(out + 9, w);
        return true;
    }
    // Paint goes point by point.
    static GLOOP_SWEEP_INLINE bool paintGroup(float*, Color, int, T) { return false; }
    // A block's colours, point by point; whether any changed.
    static GLOOP_SWEEP_INLINE bool easeBlock(GridSweepArgs& g, int base, int drift, __m128 tenth,
                                             __m128 revertT) {
        bool changed = false;
        for (int k = 0; k < kBlock; ++k) changed |= EaseColour(g, base + k, (drift >> k) & 1, tenth, revertT);
        return changed;
    }
    // z * (one Newton step of 1/sqrt(z)): the same steps as VectorGridSpring::SqrtFast. The sweep
    // passes sums of squares, never -0, and +0 comes out of the steps as 0.
    static GLOOP_SWEEP_INLINE T sqrtFast(T z) {
        __m128i i = _mm_castps_si128(z);
        T y = _mm_castsi128_ps(_mm_sub_epi32(_mm_set1_epi32(0x5F375A86), _mm_srai_epi32(i, 1)));
        T r = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(z, _mm_set1_ps(-0.5f)), y), y);
        return _mm_mul_ps(_mm_mul_ps(_mm_add_ps(_mm_set1_ps(1.5f), r), y), z);
    }
};
}  // namespace gridsweep
