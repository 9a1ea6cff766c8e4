#include "Ambience.h"

#include <cmath>
#include <vector>

#include "Synth.h"

namespace {
constexpr float kTau = 6.2831853f;

// Filtered noise laid over the whole clip, filtered as a loop so it has no seam.
void NoiseBed(Clip& c, Random& rng, float cutoff, float gain, float (*shape)(float phase)) {
    std::vector<float> bed(c.samples.size());
    for (float& s : bed) s = rng.Noise();
    CircularLowPass(bed, cutoff, c.rate);
    CircularLowPass(bed, cutoff, c.rate);
    for (int i = 0; i < c.Size(); ++i)
        c.samples[i] += gain * 3.f * shape(static_cast<float>(i) / c.Size()) * bed[i];
}
float Flat(float) {
    return 1.f;
}
float TwoSwells(float p) {
    return 0.25f + 0.75f * std::pow(0.5f - 0.5f * std::cos(kTau * 2 * p), 1.5f);
}
float Breeze(float p) {
    return 0.6f + 0.4f * std::sin(kTau * p) * std::sin(kTau * 3 * p);
}
}  // namespace

Clip MakeRain(unsigned seed) {
    Clip c(10.f);
    Random rng(seed);
    NoiseBed(c, rng, 2500.f, 0.5f, Flat);
    for (int i = 0; i < 1400; ++i)  // drops on leaves and puddles
        Tick(c, rng, rng.Uniform(0.f, c.Seconds()), rng.Uniform(1500.f, 6000.f), rng.Uniform(0.05f, 0.3f),
             rng.Uniform(0.002f, 0.006f), true);
    for (int i = 0; i < 40; ++i)
        Bubble(c, rng.Uniform(0.f, c.Seconds()), rng.Uniform(900.f, 1800.f), 0.03f, 0.08f, true);
    c.Normalize(0.5f);
    return c;
}

Clip MakeForest(unsigned seed) {
    Clip c(12.f);
    Random rng(seed);
    NoiseBed(c, rng, 500.f, 0.6f, Breeze);
    // Birds: little phrases of quick rising and falling chirps.
    for (int phrase = 0; phrase < 7; ++phrase) {
        const float at = phrase * 12.f / 7 + rng.Uniform(0.f, 0.8f), base = rng.Uniform(2200.f, 3600.f);
        const int chirps = 2 + static_cast<int>(rng.Uniform(0.f, 3.99f));
        for (int k = 0; k < chirps; ++k) {
            const float t0 = at + k * rng.Uniform(0.09f, 0.16f), dur = rng.Uniform(0.05f, 0.1f);
            float ph = 0.f;
            for (long i = 0, n = static_cast<long>(dur * c.rate); i < n; ++i) {
                const float k01 = static_cast<float>(i) / n;
                ph += kTau * base * (1.f + 0.35f * std::sin(3.14159f * k01) - 0.2f * k01) / c.rate;
                c.Add(static_cast<long>(t0 * c.rate) + i, 0.12f * std::sin(3.14159f * k01) * std::sin(ph),
                      true);
            }
        }
    }
    c.Normalize(0.45f);
    return c;
}

Clip MakeWaves(unsigned seed) {
    Clip c(10.f);
    Random rng(seed);
    NoiseBed(c, rng, 700.f, 0.7f, TwoSwells);
    NoiseBed(c, rng, 3000.f, 0.15f, TwoSwells);  // foam on the crest
    c.Normalize(0.5f);
    return c;
}

Clip MakeFire(unsigned seed) {
    Clip c(10.f);
    Random rng(seed);
    NoiseBed(c, rng, 250.f, 0.9f, Breeze);  // the roar
    for (int i = 0; i < 500; ++i)           // crackles, a few of them loud pops
        Tick(c, rng, rng.Uniform(0.f, c.Seconds()), rng.Uniform(800.f, 4000.f),
             rng.Uniform() < 0.1f ? 0.6f : rng.Uniform(0.05f, 0.2f), rng.Uniform(0.002f, 0.01f), true);
    c.Normalize(0.5f);
    return c;
}
