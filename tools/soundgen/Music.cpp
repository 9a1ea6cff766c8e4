#include "Music.h"

#include <array>
#include <cmath>

#include "Synth.h"

namespace {
constexpr float kTau = 6.2831853f;
constexpr float kBeat = 0.5f;
constexpr int kBars = 12;

// I V vi IV | I V IV V | vi IV I V, as root notes of C major triads (minor for A).
constexpr std::array<int, kBars> kRoots = {60, 67, 69, 65, 60, 67, 65, 67, 69, 65, 60, 67};

// Eight eighth notes per bar; 0 is a rest.
constexpr std::array<int, kBars* 8> kMelody = {
    76, 0,  79, 0,  84, 79, 76, 0,  74, 0,  79, 0,  83, 79, 74, 0,  76, 0,  81, 0,  84, 81, 76, 0,
    77, 0,  81, 0,  84, 0,  81, 79, 79, 76, 79, 84, 0,  79, 76, 74, 74, 79, 83, 79, 0,  74, 71, 74,
    77, 81, 84, 81, 77, 0,  76, 77, 79, 0,  0,  0,  74, 76, 77, 79, 81, 0,  76, 0,  81, 84, 83, 81,
    77, 0,  81, 0,  84, 81, 79, 77, 76, 79, 84, 79, 76, 79, 84, 86, 83, 0,  79, 0,  74, 0,  0,  0,
};

// A soft chord: detuned sines with a slow swell, ringing over the bar line into the next bar.
void Pad(Clip& c, float at, int root, float seconds) {
    const bool minor = root == 69;
    const int notes[3] = {root - 12, root - 12 + (minor ? 3 : 4), root - 12 + 7};
    const long start = static_cast<long>(at * c.rate), n = static_cast<long>((seconds + 0.4f) * c.rate);
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / c.rate;
        const float env = std::fmin(1.f, t / 0.35f) * std::fmin(1.f, (seconds + 0.4f - t) / 0.5f);
        float s = 0.f;
        for (int k : notes) {
            const float hz = Midi(static_cast<float>(k));
            s += std::sin(kTau * hz * t) + 0.6f * std::sin(kTau * hz * 1.003f * t);
        }
        c.Add(start + i, 0.045f * env * s, true);
    }
}

void Kick(Clip& c, float at) {
    const long start = static_cast<long>(at * c.rate), n = static_cast<long>(0.18f * c.rate);
    float ph = 0.f;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / c.rate;
        ph += kTau * (50.f + 90.f * std::exp(-t * 30.f)) / c.rate;
        c.Add(start + i, 0.35f * std::exp(-t * 18.f) * std::sin(ph), true);
    }
}
}  // namespace

Clip MakeMusic() {
    Clip c(kBars * 4 * kBeat, 22050);
    Random rng(7);
    for (int bar = 0; bar < kBars; ++bar) {
        const float t0 = bar * 4 * kBeat;
        const int root = kRoots[bar];
        Pad(c, t0, root, 4 * kBeat);
        Note(c, t0, Midi(root - 24.f), 0.45f, 0.28f, 0.5f, true);  // bass on beats one and three
        Note(c, t0 + 2 * kBeat, Midi(root - 24.f + 7), 0.45f, 0.22f, 0.5f, true);
        Kick(c, t0);
        Kick(c, t0 + 2 * kBeat);
        for (int k = 0; k < 8; ++k) {
            const float at = t0 + k * kBeat / 2;
            if (k % 2 == 1) Tick(c, rng, at, 6000.f, 0.035f, 0.012f, true);  // shaker on the off-beats
            if (int m = kMelody[bar * 8 + k]; m > 0)
                Note(c, at, Midi(static_cast<float>(m)), 0.42f, 0.16f, 0.35f, true);
        }
    }
    c.Normalize(0.55f);
    return c;
}
