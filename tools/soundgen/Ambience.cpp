#include "Ambience.h"

#include <cmath>
#include <functional>
#include <vector>

#include "Synth.h"

// Every layer wraps around the clip's end (noise filtered as a loop, events added with wrap), so
// the four ambient loops repeat without a seam.

namespace {
constexpr float kTau = 6.2831853f;
using Shape = std::function<float(float phase)>;

// Loop-filtered noise: low-passed twice at `cutoff`, or what lies above it when `high`.
std::vector<float> LoopNoise(const Clip& c, Random& rng, float cutoff, bool high) {
    std::vector<float> bed(c.samples.size()), low;
    for (float& s : bed) s = rng.Noise();
    low = bed;
    CircularLowPass(low, cutoff, c.rate);
    CircularLowPass(low, cutoff, c.rate);
    if (!high) return low;
    for (size_t i = 0; i < bed.size(); ++i) bed[i] = (bed[i] - low[i]) * 0.35f;
    return bed;
}

// A noise layer over the whole clip whose loudness follows `shape` through the loop.
void NoiseBed(Clip& c, Random& rng, float cutoff, float gain, const Shape& shape, bool high = false) {
    const std::vector<float> bed = LoopNoise(c, rng, cutoff, high);
    for (int i = 0; i < c.Size(); ++i)
        c.samples[i] += gain * 3.f * shape(static_cast<float>(i) / c.Size()) * bed[i];
}

float Flat(float) {
    return 1.f;
}
// A swell every half loop; `lag` shifts it later (the foam arrives after the wave).
Shape Swells(float lag, float sharpness) {
    return [lag, sharpness](float p) {
        return 0.2f + 0.8f * std::pow(0.5f - 0.5f * std::cos(kTau * 2 * (p - lag)), sharpness);
    };
}
float Breeze(float p) {
    return 0.6f + 0.4f * std::sin(kTau * p) * std::sin(kTau * 3 * p);
}
float Gusts(float p) {
    return 0.35f + 0.65f * std::pow(0.5f + 0.5f * std::sin(kTau * 2 * p + 1.f) * std::sin(kTau * 5 * p), 2.f);
}

// A little bird phrase: quick chirps that glide up and fall back.
void Chirps(Clip& c, Random& rng, float at, float base, int chirps) {
    for (int k = 0; k < chirps; ++k) {
        const float t0 = at + k * rng.Uniform(0.09f, 0.16f), dur = rng.Uniform(0.05f, 0.1f);
        float ph = 0.f;
        for (long i = 0, n = static_cast<long>(dur * c.rate); i < n; ++i) {
            const float k01 = static_cast<float>(i) / n;
            ph += kTau * base * (1.f + 0.35f * std::sin(3.14159f * k01) - 0.2f * k01) / c.rate;
            c.Add(static_cast<long>(t0 * c.rate) + i, 0.12f * std::sin(3.14159f * k01) * std::sin(ph), true);
        }
    }
}

// A softer, lower call of two falling notes from further away.
void Call(Clip& c, float at, float hz) {
    for (int k = 0; k < 2; ++k) {
        const float f = hz * (k == 0 ? 1.f : 0.8f);
        float ph = 0.f;
        for (long i = 0, n = static_cast<long>(0.22f * c.rate); i < n; ++i) {
            const float k01 = static_cast<float>(i) / n;
            ph += kTau * f * (1.f - 0.06f * k01) / c.rate;
            const float env = std::sin(3.14159f * k01) * std::exp(-2.f * k01);
            c.Add(static_cast<long>((at + k * 0.3f) * c.rate) + i, 0.06f * env * std::sin(ph), true);
        }
    }
}

// Crackles come in little bursts, as wood splits, with a lone loud pop now and then.
void Crackles(Clip& c, Random& rng, int bursts) {
    for (int b = 0; b < bursts; ++b) {
        const float at = rng.Uniform(0.f, c.Seconds());
        const int n = 1 + static_cast<int>(rng.Uniform(0.f, 5.99f));
        for (int k = 0; k < n; ++k)
            Tick(c, rng, at + k * rng.Uniform(0.008f, 0.05f), rng.Uniform(900.f, 4500.f),
                 rng.Uniform() < 0.08f ? 0.6f : rng.Uniform(0.05f, 0.22f), rng.Uniform(0.002f, 0.008f), true);
    }
}
}  // namespace

Clip MakeRain(unsigned seed) {
    Clip c(10.f);
    Random rng(seed);
    NoiseBed(c, rng, 2500.f, 0.5f, Flat);
    NoiseBed(c, rng, 3500.f, 0.35f, Flat, true);  // the hiss of drops everywhere at once
    NoiseBed(c, rng, 120.f, 0.25f, Breeze);       // a faint rumble of the downpour
    for (int i = 0; i < 1400; ++i)                // drops on leaves and puddles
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
    NoiseBed(c, rng, 500.f, 0.6f, Breeze);         // wind in the trees
    NoiseBed(c, rng, 2500.f, 0.05f, Gusts, true);  // leaves rustling in the gusts
    for (int phrase = 0; phrase < 7; ++phrase) {
        const float at = phrase * 12.f / 7 + rng.Uniform(0.f, 0.8f);
        Chirps(c, rng, at, rng.Uniform(2200.f, 3600.f), 2 + static_cast<int>(rng.Uniform(0.f, 3.99f)));
    }
    for (int k = 0; k < 3; ++k) Call(c, 1.3f + 4.f * k + rng.Uniform(0.f, 0.6f), rng.Uniform(900.f, 1200.f));
    c.Normalize(0.45f);
    return c;
}

Clip MakeWaves(unsigned seed) {
    Clip c(10.f);
    Random rng(seed);
    NoiseBed(c, rng, 700.f, 0.7f, Swells(0.f, 1.5f));          // the swell rolling in
    NoiseBed(c, rng, 3000.f, 0.15f, Swells(0.f, 1.5f));        // foam on the crest
    NoiseBed(c, rng, 4000.f, 0.2f, Swells(0.06f, 3.f), true);  // the wash hissing back over the sand
    for (int i = 0; i < 300; ++i) {                            // fizz of bubbles as the water drains
        const float half = rng.Uniform() < 0.5f ? 0.f : 5.f;
        Tick(c, rng, half + 2.9f + rng.Uniform(0.f, 1.8f), rng.Uniform(3000.f, 7000.f),
             rng.Uniform(0.02f, 0.07f), 0.002f, true);
    }
    c.Normalize(0.5f);
    return c;
}

Clip MakeFire(unsigned seed) {
    Clip c(10.f);
    Random rng(seed);
    NoiseBed(c, rng, 250.f, 0.9f, Breeze);         // the roar
    NoiseBed(c, rng, 3000.f, 0.04f, Gusts, true);  // the hiss of sap
    Crackles(c, rng, 170);
    c.Normalize(0.5f);
    return c;
}
