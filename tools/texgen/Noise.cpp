#include "Noise.h"

#include <cmath>

namespace {
uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
}  // namespace

Noise::Noise(uint32_t seed) : seed_(seed) {}

float Noise::Grad(int ix, int iy, int period, float fx, float fy) const {
    const uint32_t h = Hash(static_cast<uint32_t>((ix % period + period) % period),
                            static_cast<uint32_t>((iy % period + period) % period), seed_ + period);
    const float a = (h & 0xFFFF) / 65536.f * 6.2831853f;
    return std::cos(a) * fx + std::sin(a) * fy;
}

float Noise::At(float u, float v, int period) const {
    const float x = u * period, y = v * period;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float n00 = Grad(ix, iy, period, fx, fy), n10 = Grad(ix + 1, iy, period, fx - 1, fy);
    const float n01 = Grad(ix, iy + 1, period, fx, fy - 1), n11 = Grad(ix + 1, iy + 1, period, fx - 1, fy - 1);
    const float sx = Fade(fx), sy = Fade(fy);
    const float a = n00 + (n10 - n00) * sx, b = n01 + (n11 - n01) * sx;
    return (a + (b - a) * sy) * 1.41f;
}

float Noise::Fbm(float u, float v, int period, int octaves, float gain) const {
    float sum = 0.f, amp = 1.f, norm = 0.f;
    for (int o = 0; o < octaves; ++o) {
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

float Rng::Uniform(float lo, float hi) { return lo + (hi - lo) * ((Next() >> 8) / 16777216.f); }

int Rng::Int(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % (hi - lo)); }
