#pragma once
// Seeded, periodic gradient noise: every field repeats over the unit square, so textures built from
// it tile without a seam when the slime mesh wraps its texture coordinates.

#include <cstdint>

class Noise {
  public:
    explicit Noise(uint32_t seed);
    // Gradient noise in about -1..1 at (u, v) in the unit square, `period` lattice cells across.
    float At(float u, float v, int period) const;
    // Sum of octaves, each twice as fine and `gain` as strong; result roughly -1..1.
    float Fbm(float u, float v, int period, int octaves, float gain = 0.5f) const;

  private:
    float Grad(int ix, int iy, int period, float fx, float fy) const;
    uint32_t seed_;
};

// A small deterministic random source for placing marks.
class Rng {
  public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next();
    float Uniform(float lo = 0.f, float hi = 1.f);
    int Int(int lo, int hi);  // [lo, hi)

  private:
    uint32_t state_;
};
