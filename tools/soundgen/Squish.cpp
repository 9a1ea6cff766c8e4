#include "Squish.h"

#include <cmath>

#include "Synth.h"

namespace {
struct Mix {
    float squelches;   // per second
    float bubbles;     // per second
    float pitch;       // scales squelch and bubble frequencies
    float brightness;  // upper end of the squelch sweeps
};

Mix MixFor(SquishFlavour f) {
    switch (f) {
        case SquishFlavour::Water:
            return {3.f, 14.f, 1.3f, 1.2f};
        case SquishFlavour::Activator:
            return {4.f, 6.f, 1.1f, 1.3f};
        case SquishFlavour::Lotion:
            return {4.f, 2.5f, 0.75f, 0.6f};
        case SquishFlavour::Stir:
            return {2.f, 4.f, 0.9f, 0.9f};
        case SquishFlavour::Color:
            return {4.f, 5.f, 1.f, 1.f};
        case SquishFlavour::Decoration:
            return {4.f, 4.f, 1.f, 1.f};
        case SquishFlavour::Plain:
            break;
    }
    return {4.5f, 6.f, 1.f, 1.f};
}

// The body of every loop: squelches (a finger pressing wet slime) and pops of trapped air.
void Wet(Clip& c, Random& rng, const Mix& m) {
    const float len = c.Seconds();
    for (int i = 0, n = static_cast<int>(m.squelches * len); i < n; ++i) {
        const float at = (i + rng.Uniform(-0.3f, 0.3f)) / m.squelches, dur = rng.Uniform(0.2f, 0.42f);
        const float lo = rng.Uniform(180.f, 320.f) * m.pitch,
                    hi = rng.Uniform(700.f, 1400.f) * m.pitch * m.brightness;
        const bool up = rng.Uniform() < 0.6f;
        Squelch(c, rng, at, dur, up ? lo : hi, up ? hi : lo, 0.9f, rng.Uniform(4.f, 9.f), true);
    }
    for (int i = 0, n = static_cast<int>(m.bubbles * len); i < n; ++i)
        Bubble(c, rng.Uniform(0.f, len), rng.Uniform(350.f, 900.f) * m.pitch, rng.Uniform(0.03f, 0.08f),
               rng.Uniform(0.12f, 0.3f), true);
}

// Stirring: a slow swish each half second, a spoon through thick liquid.
void Swishes(Clip& c, Random& rng) {
    for (float at = 0.f; at < c.Seconds() - 0.01f; at += 0.5f)
        Squelch(c, rng, at, 0.45f, 400.f, 1600.f, 0.5f, 1.5f, true);
}

// Activator: a light fizz of tiny ticks.
void Fizz(Clip& c, Random& rng) {
    for (int i = 0, n = static_cast<int>(90 * c.Seconds()); i < n; ++i)
        Tick(c, rng, rng.Uniform(0.f, c.Seconds()), rng.Uniform(3000.f, 7000.f), rng.Uniform(0.05f, 0.15f),
             0.003f, true);
}

// Colour: now and then a soft sparkle on top.
void Sparkles(Clip& c, Random& rng) {
    const float notes[5] = {84, 86, 88, 91, 93};
    for (float at = 0.3f; at < c.Seconds(); at += 0.8f)
        Bell(c, at, Midi(notes[static_cast<int>(rng.Uniform(0.f, 4.99f))]), 0.5f, 0.06f, true);
}

// Decoration: crunchy beads pressed into the slime.
void Crunch(Clip& c, Random& rng) {
    for (int i = 0, n = static_cast<int>(35 * c.Seconds()); i < n; ++i)
        Tick(c, rng, rng.Uniform(0.f, c.Seconds()), rng.Uniform(1200.f, 2600.f), rng.Uniform(0.15f, 0.35f),
             0.008f, true);
}
}  // namespace

Clip MakeSquish(SquishFlavour flavour, unsigned seed) {
    Clip c(3.f);
    Random rng(seed);
    const Mix m = MixFor(flavour);
    Wet(c, rng, m);
    if (flavour == SquishFlavour::Stir) Swishes(c, rng);
    if (flavour == SquishFlavour::Activator) Fizz(c, rng);
    if (flavour == SquishFlavour::Color) Sparkles(c, rng);
    if (flavour == SquishFlavour::Decoration) Crunch(c, rng);
    // Roll off the hiss so the loop sounds wet rather than noisy; lotion is creamier still,
    // activator keeps its fizz.
    const float cutoff = flavour == SquishFlavour::Lotion      ? 1800.f
                         : flavour == SquishFlavour::Activator ? 7000.f
                                                               : 4500.f;
    CircularLowPass(c.samples, cutoff, c.rate);
    CircularLowPass(c.samples, cutoff, c.rate);
    c.Normalize(0.6f);
    return c;
}
