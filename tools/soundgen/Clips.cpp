/*
 * Turns a sound's name into a freshly rendered clip. A table pairs each name with a maker; a
 * lookup runs just the one that matches, while listing the names renders nothing. The short
 * effects here place synth voices into a silent clip, and OneShot then sets the level and fades
 * the ends. The squish and music loops bypass that step because they set their own level, and a
 * fade would leave a dip at the seam. Random seeds are constants, so the noise in an effect
 * repeats from run to run.
 */
#include "Clips.h"

#include <cmath>
#include <functional>
#include <map>

#include "Ambience.h"
#include "Music.h"
#include "Squish.h"
#include "Synth.h"

namespace {
using Maker = std::function<Clip()>;

// Plays a short run of notes (MIDI numbers) `step` seconds apart.
void Run(Clip& c, std::initializer_list<int> notes, float start, float step, float length, float gain,
         float bright) {
    // `length` is independent of `step`, so notes may ring over one another: Start's three notes
    // begin at 0, 0.1 and 0.2 s and last 0.4 s each.
    float at = start;
    for (int n : notes) {
        Note(c, at, Midi(static_cast<float>(n)), length, gain, bright);
        at += step;
    }
}

// Gains inside `draw` matter only relative to one another, since the whole mix is scaled to `peak`
// afterwards. The voices drawn here don't wrap, so whatever runs past `seconds` is dropped, and
// the 20 ms fade-out smooths such a cut.
Clip OneShot(float seconds, const std::function<void(Clip&)>& draw, float peak = 0.7f) {
    Clip c(seconds);
    draw(c);
    c.Normalize(peak);
    c.Fades(0.002f, 0.02f);
    return c;
}

Clip Click() {
    return OneShot(
        0.09f,
        [](Clip& c) {
            Random rng(11);
            Bubble(c, 0.f, 700.f, 0.05f, 0.8f);
            Tick(c, rng, 0.f, 3000.f, 0.4f, 0.003f);
        },
        0.6f);
}

Clip Pop() {
    return OneShot(
        0.16f, [](Clip& c) { Bubble(c, 0.f, 520.f, 0.1f, 1.f); }, 0.6f);
}

Clip Shutter() {
    return OneShot(0.3f, [](Clip& c) {
        Random rng(5);
        Tick(c, rng, 0.f, 2500.f, 1.f, 0.012f);
        // The falling hiss fills the gap between the two ticks: it spans 0.01 to 0.09 s and the
        // second tick comes at 0.11 s.
        Squelch(c, rng, 0.01f, 0.08f, 5000.f, 2000.f, 0.5f, 1.2f);
        Tick(c, rng, 0.11f, 1800.f, 0.8f, 0.01f);
    });
}

Clip Whoosh() {
    return OneShot(
        0.7f,
        [](Clip& c) {
            Random rng(9);
            // The low q keeps the noise broad; the sweep is geometric, so it passes about 1025 Hz
            // halfway.
            Squelch(c, rng, 0.f, 0.65f, 300.f, 3500.f, 1.f, 1.3f);
        },
        0.5f);
}

Clip Error() {
    return OneShot(
        0.55f,
        [](Clip& c) {
            Note(c, 0.f, Midi(50), 0.22f, 0.5f, 0.9f);
            Note(c, 0.24f, Midi(46), 0.3f, 0.5f, 0.9f);
        },
        0.55f);
}

Clip Wrong() {
    return OneShot(
        0.9f,
        [](Clip& c) {
            Run(c, {67, 66, 65}, 0.f, 0.16f, 0.2f, 0.4f, 0.6f);
            // Starts at 0.48 s, three steps of 0.16 s, so it lands in time as the run's fourth and
            // longest note.
            Note(c, 0.48f, Midi(62), 0.4f, 0.45f, 0.6f);
        },
        0.55f);
}

Clip Right() {
    return OneShot(0.7f, [](Clip& c) {
        Run(c, {76, 84}, 0.f, 0.1f, 0.35f, 0.4f, 0.3f);
        Bell(c, 0.1f, Midi(96), 0.5f, 0.15f);
    });
}

Clip Coin() {
    return OneShot(
        0.4f,
        [](Clip& c) {
            Note(c, 0.f, Midi(83), 0.08f, 0.4f, 0.8f);
            // Begins 10 ms before the first note ends, so the two join without a gap.
            Note(c, 0.07f, Midi(88), 0.3f, 0.45f, 0.8f);
        },
        0.5f);
}

Clip Ting() {
    return OneShot(
        0.9f, [](Clip& c) { Bell(c, 0.f, Midi(88), 0.85f, 0.5f); }, 0.55f);
}

Clip Win() {
    return OneShot(1.8f, [](Clip& c) {
        Run(c, {72, 76, 79, 84}, 0.f, 0.12f, 0.3f, 0.35f, 0.4f);
        for (int n : {72, 76, 79, 84}) Note(c, 0.5f, Midi(static_cast<float>(n)), 1.2f, 0.18f, 0.3f);
        Random rng(3);
        // Pitches go 91, 93, 95, 97 and then repeat; the last bell starts at 1.2 s and ends at 1.6
        // s, inside the 1.8 s clip.
        for (int i = 0; i < 8; ++i) Bell(c, 0.5f + i * 0.1f, Midi(91.f + (i % 4) * 2), 0.4f, 0.08f);
    });
}

Clip Yay() {
    return OneShot(1.3f, [](Clip& c) {
        Run(c, {67, 72, 76}, 0.f, 0.09f, 0.25f, 0.35f, 0.5f);
        for (int n : {72, 76, 79}) Note(c, 0.3f, Midi(static_cast<float>(n)), 0.9f, 0.2f, 0.4f);
        for (int i = 0; i < 6; ++i) Bell(c, 0.3f + i * 0.08f, Midi(93.f + (i % 3) * 3), 0.35f, 0.07f);
    });
}

Clip Start() {
    return OneShot(0.8f, [](Clip& c) {
        Run(c, {72, 79, 84}, 0.f, 0.1f, 0.4f, 0.4f, 0.4f);
        Bell(c, 0.2f, Midi(96), 0.5f, 0.12f);
    });
}

Clip Sparkle() {
    return OneShot(
        1.1f,
        [](Clip& c) {
            for (int i = 0; i < 7; ++i) Bell(c, i * 0.06f, Midi(84.f + i * 2), 0.6f, 0.2f);
        },
        0.5f);
}

// Six small "well done" jingles for the quest's task moments.
Clip Task(int n) {
    // A number outside 1 to 5 gets the default jingle, which is how Task6 is made. That one ends
    // latest, at 0.9 s; a new case must also finish within the 1 s clip or lose its tail.
    return OneShot(1.f, [n](Clip& c) {
        switch (n) {
            case 1:
                Run(c, {72, 76, 79}, 0.f, 0.08f, 0.4f, 0.4f, 0.3f);
                break;
            case 2:
                Run(c, {79, 84, 88}, 0.f, 0.07f, 0.35f, 0.35f, 0.2f);
                break;
            case 3:
                Bell(c, 0.f, Midi(84), 0.8f, 0.4f);
                Bell(c, 0.12f, Midi(91), 0.7f, 0.3f);
                break;
            case 4:
                Run(c, {74, 78, 81, 86}, 0.f, 0.06f, 0.3f, 0.35f, 0.4f);
                break;
            case 5:
                Run(c, {84, 79, 84, 88}, 0.f, 0.09f, 0.3f, 0.35f, 0.3f);
                break;
            default:
                Run(c, {69, 73, 76, 81}, 0.f, 0.07f, 0.4f, 0.35f, 0.3f);
                Bell(c, 0.3f, Midi(93), 0.6f, 0.15f);
        }
    });
}

// Built once, on first use. The values are callables, so building the table renders no audio.
// Names are case-sensitive: `Rain` and `rain` are separate entries with the same maker and seed,
// whereas `slime` shares the flavour of `SquishWater` but has its own seed.
const std::map<std::string, Maker>& Table() {
    static const std::map<std::string, Maker> table = {
        {"Squish", [] { return MakeSquish(SquishFlavour::Plain, 1); }},
        {"SquishWater", [] { return MakeSquish(SquishFlavour::Water, 2); }},
        {"SquishActivator", [] { return MakeSquish(SquishFlavour::Activator, 3); }},
        {"SquishLotion", [] { return MakeSquish(SquishFlavour::Lotion, 4); }},
        {"SquishStir", [] { return MakeSquish(SquishFlavour::Stir, 5); }},
        {"SquishColor", [] { return MakeSquish(SquishFlavour::Color, 6); }},
        {"SquishDecoration", [] { return MakeSquish(SquishFlavour::Decoration, 7); }},
        {"Ting", Ting},
        {"Click", Click},
        {"Coin", Coin},
        {"Win", Win},
        {"Error", Error},
        {"Right", Right},
        {"Wrong", Wrong},
        {"Shutter", Shutter},
        {"Pop", Pop},
        {"Whoosh", Whoosh},
        {"Start", Start},
        {"Yay", Yay},
        {"Sparkle", Sparkle},
        {"Task1", [] { return Task(1); }},
        {"Task2", [] { return Task(2); }},
        {"Task3", [] { return Task(3); }},
        {"Task4", [] { return Task(4); }},
        {"Task5", [] { return Task(5); }},
        {"Task6", [] { return Task(6); }},
        {"Music", MakeMusic},
        {"Rain", [] { return MakeRain(21); }},
        {"Forest", [] { return MakeForest(22); }},
        {"Waves", [] { return MakeWaves(23); }},
        {"Fire", [] { return MakeFire(24); }},
        // The simulator screens name their sounds in lower case ("slime" is the bubbly squish).
        {"slime", [] { return MakeSquish(SquishFlavour::Water, 8); }},
        {"rain", [] { return MakeRain(21); }},
        {"forest", [] { return MakeForest(22); }},
        {"waves", [] { return MakeWaves(23); }},
        {"fire", [] { return MakeFire(24); }},
    };
    return table;
}
}  // namespace

// Nothing is cached, so each call renders the clip again.
std::optional<Clip> MakeClip(const std::string& name) {
    const auto it = Table().find(name);
    if (it == Table().end()) return std::nullopt;
    return it->second();
}

// Names come out in the map's sorted order, with capitals before lower case, so `Yay` precedes
// `fire`.
std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, maker] : Table()) names.push_back(name);
    return names;
}
