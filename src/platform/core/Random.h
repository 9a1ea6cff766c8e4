#pragma once
// Seedable random numbers for the game: integers in [min, max), floats in [min, max].

#include <cstdint>

class Random {
  public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // in [0, 1]
};
