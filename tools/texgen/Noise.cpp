/*
 * Makes repeatable noise fields and random numbers from a seed. At hashes the four lattice corners
 * around a point into gradients and blends their contributions, and Fbm stacks several such
 * layers. Rng is separate and carries state, so its results depend on the order of calls, while
 * Noise gives the same answer in any order.
 */
#include "Noise.h"

#include <array>
#include <cmath>

namespace {
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
}  // namespace

Noise::Noise(uint32_t seed) : seed_(seed) {}

float Noise::Grad(int ix, int iy, int period, float fx, float fy) const {
    // Adding the period to the seed gives each octave of Fbm its own gradients.
    const uint32_t h = Hash(static_cast<uint32_t>(ix), static_cast<uint32_t>(iy), seed_ + period);
    // 32 evenly spread unit gradients, looked up rather than computed: trig per corner is slow.
    static const auto kGrads = [] {
        std::array<std::array<float, 2>, 32> g{};
        for (int i = 0; i < 32; ++i) g[i] = {std::cos(i * 6.2831853f / 32), std::sin(i * 6.2831853f / 32)};
        return g;
    }();
    const auto& g = kGrads[h & 31];
    return g[0] * fx + g[1] * fy;
}

float Noise::At(float u, float v, int period) const {
    const float x = u * period, y = v * period;
    const int fx0 = static_cast<int>(std::floor(x)), fy0 = static_cast<int>(std::floor(y));
    const float fx = x - fx0, fy = y - fy0;
    // Lattice corners wrap at the period, which is what makes the field tile.
    const int ix = ((fx0 % period) + period) % period, iy = ((fy0 % period) + period) % period;
    const int jx = ix + 1 == period ? 0 : ix + 1, jy = iy + 1 == period ? 0 : iy + 1;
    const float n00 = Grad(ix, iy, period, fx, fy), n10 = Grad(jx, iy, period, fx - 1, fy);
    const float n01 = Grad(ix, jy, period, fx, fy - 1), n11 = Grad(jx, jy, period, fx - 1, fy - 1);
    // Fade has zero slope at 0 and 1, so neighbouring cells join without visible creases.
    const float sx = Fade(fx), sy = Fade(fy);
    const float a = n00 + (n10 - n00) * sx, b = n01 + (n11 - n01) * sx;
    // With unit gradients the blend peaks near 0.707, so 1.41 stretches it to about -1..1.
    return (a + (b - a) * sy) * 1.41f;
}

float Noise::Fbm(float u, float v, int period, int octaves, float gain) const {
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int o = 0; o < octaves; ++o) {
        // Doubling a whole period keeps each octave tiling: 3, 6, 12. Dividing by norm (1.75 for
        // three octaves at gain 0.5) holds the range, and needs at least one octave.
        sum += At(u, v, period << o) * amp;
        norm += amp;
        amp *= gain;
    }
    return sum / norm;
}

uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Rng::Uniform(float lo, float hi) {
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return lo + (hi - lo) * ((Next() >> 8) / 16777216.f);
}

int Rng::Int(int lo, int hi) {
    // An empty range returns lo without drawing, which leaves the sequence where it was.
    return hi <= lo ? lo : lo + static_cast<int>(Next() % (hi - lo));
}
