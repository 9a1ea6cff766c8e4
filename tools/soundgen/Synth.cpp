/*
 * Renders sound events sample by sample and adds them to a clip, so overlapping events mix. A
 * voice turns its times into sample indices, shapes an oscillator or filtered noise with an
 * envelope, and leaves bounds and wrapping to Clip::Add. Noise voices draw from the caller's
 * Random, so for a given seed the order of calls changes the result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTau = 6.2831853f;
// Also converts durations to sample counts. A slightly negative time gives a negative index, which
// a wrapping voice carries to the loop's end.
long At(const Clip& c, float t) {
    return static_cast<long>(t * c.rate);
}
}  // namespace

float Random::Uniform(float lo, float hi) {
    state_ = state_ * 747796405u + 2891336453u;
    uint32_t w = ((state_ >> ((state_ >> 28u) + 4u)) ^ state_) * 277803737u;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    w = (w >> 22u) ^ w;
    return lo + (hi - lo) * ((w >> 8) / 16777216.f);
}

void LowPass::Set(float cutoff, int rate) {
    // Lies between 0 and 1 for a positive cutoff, so a step never overshoots: 4500 Hz at 44100
    // gives about 0.47.
    a_ = 1.f - std::exp(-kTau * cutoff / rate);
}
float LowPass::Step(float x) {
    return y_ += a_ * (x - y_);
}

void BandPass::Set(float centre, float q, int rate) {
    // The cap keeps the filter stable; at 22050 Hz a 6000 Hz centre becomes 4851 Hz. Filter state
    // is untouched, so Squelch can retune on each sample.
    f_ = 2.f * std::sin(3.14159265f * std::fmin(centre, rate * 0.22f) / rate);
    damp_ = 1.f / q;
}
float BandPass::Step(float x) {
    low_ += f_ * band_;
    const float high = x - low_ - damp_ * band_;
    band_ += f_ * high;
    return band_;
}

void CircularLowPass(std::vector<float>& samples, float cutoff, int rate) {
    LowPass lp;
    lp.Set(cutoff, rate);
    const size_t n = samples.size(), warm = std::min(n, static_cast<size_t>(rate / 10));
    for (size_t i = n - warm; i < n; ++i) lp.Step(samples[i]);  // settle on the loop's tail first
    for (float& s : samples) s = lp.Step(s);
}

float Midi(float note) {
    return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

void Note(Clip& c, float at, float hz, float seconds, float gain, float bright, bool wrap) {
    const long start = At(c, at), n = At(c, seconds);
    const float attack = 0.006f * c.rate;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / c.rate, ph = kTau * hz * t;
        // The exponential alone would stop at about 1% of full level; the linear factor takes it
        // down to zero, avoiding a click.
        const float env =
            std::fmin(1.f, i / attack) * std::exp(-4.5f * t / seconds) * (1.f - static_cast<float>(i) / n);
        const float s = std::sin(ph) + bright * 0.5f * std::sin(2 * ph) + bright * 0.25f * std::sin(3 * ph);
        c.Add(start + i, gain * env * s, wrap);
    }
}

void Bell(Clip& c, float at, float hz, float seconds, float gain, bool wrap) {
    const float ratios[4] = {1.f, 2.76f, 5.40f, 8.93f}, amps[4] = {1.f, 0.45f, 0.25f, 0.1f};
    const long start = At(c, at), n = At(c, seconds);
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / c.rate;
        float s = 0.f;
        // Higher partials fade faster, with decay rates of 3, 7, 11 and 15.
        for (int k = 0; k < 4; ++k)
            s += amps[k] * std::exp(-t * (3.f + 4.f * k) / seconds) * std::sin(kTau * hz * ratios[k] * t);
        c.Add(start + i, gain * s * std::fmin(1.f, i / (0.002f * c.rate)) * (1.f - static_cast<float>(i) / n),
              wrap);
    }
}

void Bubble(Clip& c, float at, float hz, float seconds, float gain, bool wrap) {
    const long start = At(c, at), n = At(c, seconds);
    float ph = 0.f;
    for (long i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / c.rate;
        // Phase is accumulated because the frequency moves, from `hz` to 3.5 times `hz`: 520 rises
        // towards 1820.
        ph += kTau * hz * (1.f + 2.5f * t / seconds) / c.rate;
        const float env = std::fmin(1.f, i / (0.002f * c.rate)) * std::exp(-5.f * t / seconds);
        c.Add(start + i, gain * env * std::sin(ph), wrap);
    }
}

void Squelch(Clip& c, Random& rng, float at, float seconds, float fromHz, float toHz, float gain, float q,
             bool wrap) {
    const long start = At(c, at), n = At(c, seconds);
    BandPass bp;
    for (long i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / n;
        // Equal time per octave: 400 to 1600 passes 800 halfway. Both ends must be above zero.
        bp.Set(fromHz * std::pow(toHz / fromHz, k), q, c.rate);
        const float env = std::sin(3.14159265f * k) * std::sin(3.14159265f * k);
        c.Add(start + i, gain * env * bp.Step(rng.Noise()), wrap);
    }
}

void Tick(Clip& c, Random& rng, float at, float hz, float gain, float seconds, bool wrap) {
    const long start = At(c, at), n = At(c, seconds);
    BandPass bp;
    bp.Set(hz, 2.f, c.rate);
    // Noise feeds the filter for the first third only; then it rings out, so a tick lasts three
    // times `seconds`.
    for (long i = 0; i < n * 3; ++i) {
        const float env = std::exp(-static_cast<float>(i) / n * 3.f);
        c.Add(start + i, gain * env * bp.Step(i < n ? rng.Noise() : 0.f), wrap);
    }
}
