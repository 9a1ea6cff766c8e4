#pragma once
// Small building blocks for making sounds: noise, filters, envelopes, and "voices" that render one
// event (a note, a bubble, a burst of noise) into a clip at a given time.

#include <cstdint>
#include <vector>

#include "Wave.h"

class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
    float Uniform(float lo = 0.f, float hi = 1.f);
    float Noise() { return Uniform(-1.f, 1.f); }

  private:
    uint32_t state_;
};

// One-pole low-pass; `Set` takes a cutoff in Hz.
class LowPass {
  public:
    void Set(float cutoff, int rate);
    float Step(float x);

  private:
    float a_ = 1.f, y_ = 0.f;
};

// State-variable band-pass with a resonance control (q around 1..20).
class BandPass {
  public:
    void Set(float centre, float q, int rate);
    float Step(float x);

  private:
    float f_ = 0.1f, damp_ = 1.f, low_ = 0.f, band_ = 0.f;
};

// Low-pass filters a loop in place as if it repeated for ever, so its end flows into its start.
void CircularLowPass(std::vector<float>& samples, float cutoff, int rate);

float Midi(float note);  // note number -> Hz (69 = A4)

// A note: sine with a few harmonics (`bright` 0..1), attack and exponential decay.
void Note(Clip& c, float at, float hz, float seconds, float gain, float bright = 0.3f, bool wrap = false);
// A bell: inharmonic partials with a long ring.
void Bell(Clip& c, float at, float hz, float seconds, float gain, bool wrap = false);
// A bubble: a sine whose pitch rises as it decays, the sound of air escaping through liquid.
void Bubble(Clip& c, float at, float hz, float seconds, float gain, bool wrap = false);
// A squelch: band-passed noise whose centre sweeps from `fromHz` to `toHz`.
void Squelch(Clip& c, Random& rng, float at, float seconds, float fromHz, float toHz, float gain, float q,
             bool wrap = false);
// A click: a very short decaying noise tick with a centre frequency.
void Tick(Clip& c, Random& rng, float at, float hz, float gain, float seconds = 0.006f, bool wrap = false);
