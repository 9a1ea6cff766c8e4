/*
 * Draws numbers from one shared generator, seeded from the system on first use; after InitState,
 * the same calls in the same order repeat the same sequence.
 */
#include "platform/core/Random.h"

#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    double u = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

float Random::value() {
    return Range(0.f, 1.f);
}
