/*
 * Paints a square slime texture from a recipe. PaintSlime bundles the picture, recipe, noise field
 * and random source into one Ctx, runs the painter for the chosen style, then applies Finish.
 * Painters colour pixels from noise through Each, scatter marks placed by the random source, or do
 * both, with the ground laid first and marks on top. To stay seamless, wave terms must go through
 * whole cycles across the picture, while marks rely on Image wrapping its coordinates. Random
 * draws share one sequence, so adding or removing one moves the marks that follow.
 */
#include "SlimeStyles.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Noise.h"
#include "Shapes.h"

namespace {
constexpr float kTau = 6.2831853f;
const Rgb kWhite{1.f, 1.f, 1.f};

// The edges may be given in reverse for a falling ramp: Smooth(0.06, 0, x) is 1 at x = 0 and 0
// from 0.06 up. They must not be equal, since their difference is the divisor.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// Holds references to the picture and recipe, so both must outlive it. Painters take it by
// reference because drawing from rng changes its state.
struct Ctx {
    Image& img;
    const Recipe& r;
    Noise noise;
    Rng rng;
    int n;  // picture size
};

// Runs f(u, v) -> colour for every pixel.
void Each(Ctx& c, const std::function<Rgb(float, float, Rgb)>& f) {
    for (int y = 0; y < c.n; ++y)
        for (int x = 0; x < c.n; ++x) {
            const float u = (x + 0.5f) / c.n, v = (y + 0.5f) / c.n;
            // f also receives the current colour, so a pass can either layer over earlier work or
            // ignore it and start afresh. Set's default alpha makes the pixel opaque.
            c.img.Set(x, y, f(u, v, c.img.Get(x, y)));
        }
}

// Gentle low-frequency variation of the base colour: the common ground of every style.
void Base(Ctx& c, float amount = 1.f) {
    Each(c, [&](float u, float v, Rgb) {
        const float n = c.noise.Fbm(u, v, 3, 3);
        // Noise of -1 picks the darker end and +1 the lighter one; amount widens or narrows the
        // gap between them.
        return Mix(Scale(c.r.base, 1.f - 0.05f * amount), Lighten(c.r.base, 0.12f * amount), 0.5f + 0.5f * n);
    });
}

int Count(Ctx& c, float perMegapixel) {
    // Marks are sized in pixels, so their number follows the area to keep the same crowding. At
    // density 1, 240 per megapixel gives 62 marks in a 512 picture, and at least one is always
    // drawn.
    return std::max(1, static_cast<int>(perMegapixel * c.r.density * c.n * c.n / 1.0e6f));
}

// A bubble: lighter inside, a thin darker rim and a small shine, so it reads as trapped air.
void Bubble(Ctx& c, float cx, float cy, float rad) {
    const int x0 = static_cast<int>(cx - rad - 2), x1 = static_cast<int>(cx + rad + 2);
    const int y0 = static_cast<int>(cy - rad - 2), y1 = static_cast<int>(cy + rad + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float inside = std::clamp(rad - d + 0.5f, 0.f, 1.f);
            if (inside <= 0.f) continue;
            // A bell curve centred at 88% of the radius forms the rim. The constant 0.6 in its
            // width keeps the rim visible on bubbles only a few pixels across.
            const float rim = std::exp(-std::pow((d - rad * 0.88f) / (rad * 0.1f + 0.6f), 2.f));
            c.img.Blend(x, y, Lighten(c.r.base, 0.45f), inside * 0.3f);
            c.img.Blend(x, y, Scale(c.r.base, 0.7f), inside * rim * 0.45f);
        }
    // Comes after the loop so that the body and rim tints do not dull the shine.
    c.img.Disc(cx - rad * 0.38f, cy - rad * 0.38f, std::max(0.8f, rad * 0.22f), kWhite, 0.75f);
}

void Jelly(Ctx& c) {
    Base(c);
    for (int i = 0, k = Count(c, 240); i < k; ++i) {
        // The power favours small bubbles: a draw of 0.5 gives a radius of about 6.9, though the
        // range runs from 2.5 to 22.5.
        const float rad = std::pow(c.rng.Uniform(), 2.2f) * 20.f + 2.5f;
        Bubble(c, c.rng.Uniform(0, c.n), c.rng.Uniform(0, c.n), rad);
    }
}

void Glint(Ctx& c, float cx, float cy, float len, const Rgb& col) {
    for (int t = static_cast<int>(-len); t <= static_cast<int>(len); ++t) {
        // The arms fade outwards without quite reaching zero: with len = 4, opacity is 0.9 in the
        // middle and 0.18 at the tips. Whole-pixel positions keep them one pixel wide and crisp.
        const float a = 0.9f * (1.f - std::fabs(t) / (len + 1));
        c.img.Blend(static_cast<int>(cx) + t, static_cast<int>(cy), col, a);
        c.img.Blend(static_cast<int>(cx), static_cast<int>(cy) + t, col, a);
    }
    c.img.Disc(cx + 0.5f, cy + 0.5f, 1.6f, col, 0.9f);
}

void Glitter(Ctx& c) {
    Base(c);
    for (int i = 0, k = Count(c, 14000); i < k; ++i) {
        // Each fleck starts from one of the two accents, turned by up to 50 degrees of hue and
        // paled by a random amount, so two recipe colours yield many tints.
        const Rgb col =
            Lighten(HueShift(c.rng.Uniform() < 0.5f ? c.r.accent : c.r.accent2, c.rng.Uniform(-50, 50)),
                    c.rng.Uniform(0.f, 0.6f));
        c.img.Disc(c.rng.Uniform(0, c.n), c.rng.Uniform(0, c.n), c.rng.Uniform(0.6f, 1.7f), col, 0.9f);
    }
    // Drawn after the flecks so that the few large sparkles stay on top.
    for (int i = 0, k = Count(c, 110); i < k; ++i)
        Glint(c, c.rng.Uniform(0, c.n), c.rng.Uniform(0, c.n), c.rng.Uniform(3, 8), kWhite);
}

void Pearl(Ctx& c) {
    Each(c, [&](float u, float v, Rgb) {
        const float n = c.noise.Fbm(u, v, 2, 4), m = c.noise.Fbm(u, v, 4, 3);
        // Mother-of-pearl: the hue drifts with a slow field, the lightness with soft sheen bands.
        const Rgb shimmer = HueShift(Lighten(c.r.accent, 0.15f), n * 200.f);
        Rgb col = Mix(c.r.base, shimmer, 0.45f + 0.3f * Smooth(-0.3f, 0.5f, m));
        // (u + v) * 2 completes two whole cycles across the picture, so the bands meet at the
        // seam; a fractional factor would break them there. The noise term bends the bands and
        // tiles by itself.
        const float sheen = 0.5f + 0.5f * std::sin(kTau * (u + v) * 2 + n * 6);
        // Shifting u reads another part of the field without harming the tiling, because the noise
        // repeats outside the unit square too.
        col = Mix(col, c.r.accent2, 0.25f * Smooth(0.2f, 0.7f, c.noise.Fbm(u + 0.4f, v, 3, 3)));
        // Cubing the sheen narrows the bright bands: a half-strength value of 0.5 falls to 0.125.
        return Lighten(Scale(col, 0.96f), 0.3f * std::pow(sheen, 3.f));
    });
}

void Swirl(Ctx& c) {
    Each(c, [&](float u, float v, Rgb) {
        // Two rounds of domain warping fold the colour bands into marbled swirls.
        const float qx = c.noise.Fbm(u, v, 2, 3), qy = c.noise.Fbm(u + 0.37f, v + 0.71f, 2, 3);
        const float rx = c.noise.Fbm(u + 0.5f * qx, v + 0.5f * qy, 2, 3);
        const float ry = c.noise.Fbm(u + 0.5f * qy + 0.2f, v + 0.5f * qx, 2, 3);
        // Each sine makes one whole turn across the picture, so w tiles. The multipliers applied
        // to w below can therefore be fractional without causing a seam.
        const float w = std::sin(kTau * (u + 0.45f * rx)) + std::sin(kTau * (v + 0.45f * ry));
        const float t = 0.5f + 0.5f * std::sin(w * 4.f);
        // The different multiplier and phase keep the second accent from simply following the
        // edges of the first.
        const float t2 = 0.5f + 0.5f * std::sin(w * 2.6f + 2.1f);
        Rgb col = Mix(c.r.base, c.r.accent, Smooth(0.3f, 0.7f, t));
        col = Mix(col, c.r.accent2, 0.85f * Smooth(0.65f, 0.9f, t2));
        return Mix(col, Rgb{1.f, 1.f, 1.f}, 0.4f * Smooth(0.9f, 1.f, t));  // thin pale seams
    });
}

void Dots(Ctx& c) {
    Base(c, 0.6f);
    // An even count lets the staggered rows continue across the wrap: the last row is shifted and
    // the first is not, just like any other pair of neighbours.
    const int cells = 8;
    const float cell = static_cast<float>(c.n) / cells;
    for (int gy = 0; gy < cells; ++gy)
        for (int gx = 0; gx < cells; ++gx) {
            const float ox = (gy % 2) * cell * 0.5f;
            // Jitter is at most 0.12 of a cell and the radius at most 0.24, so neighbouring dots
            // keep clear of each other. A shifted row's last dot lies around the right edge, and
            // Disc wraps the rest of it to the left.
            const float cx = gx * cell + ox + c.rng.Uniform(-0.12f, 0.12f) * cell + cell * 0.5f;
            const float cy = gy * cell + c.rng.Uniform(-0.12f, 0.12f) * cell + cell * 0.5f;
            const Rgb col = (gx + gy) % 3 == 0 ? c.r.accent2 : c.r.accent;
            c.img.Disc(cx, cy, cell * c.rng.Uniform(0.17f, 0.24f), col, 0.95f);
            c.img.Disc(cx - cell * 0.07f, cy - cell * 0.07f, cell * 0.05f, kWhite, 0.6f);
        }
}

void Stripes(Ctx& c) {
    Each(c, [&](float u, float v, Rgb) {
        // The factor 5 must be whole: crossing the picture then moves s by 5, which changes
        // neither its fraction nor the parity of its half steps.
        const float s = (u + v) * 5.f + 0.12f * c.noise.Fbm(u, v, 3, 3);
        const float f = s - std::floor(s);
        // Noise can pull s below zero near the top-left corner, so the remainder is made positive
        // before comparing.
        const int band = ((static_cast<int>(std::floor(s * 2.f)) % 2) + 2) % 2;
        // Distance to the nearest band border, which lies at f = 0, 0.5 or 1; it drives the pale
        // line along each border.
        const float edge = std::min(std::fabs(f - 0.5f), std::min(f, 1.f - f));
        Rgb col = band == 0 ? c.r.base : c.r.accent;
        // f = 0.25 is the middle of the base-coloured band, so the second accent runs as a thin
        // line down its centre.
        col = Mix(col, c.r.accent2, 0.9f * Smooth(0.035f, 0.0f, std::fabs(f - 0.25f)));
        return Mix(col, Lighten(col, 0.3f), Smooth(0.06f, 0.f, edge));
    });
}

void Galaxy(Ctx& c) {
    // This pass overwrites the whole picture, so the stars have to come after it.
    Each(c, [&](float u, float v, Rgb) {
        const float n = c.noise.Fbm(u, v, 2, 5), m = c.noise.Fbm(u + 0.5f, v, 3, 4);
        Rgb col = Mix(c.r.base, c.r.accent, Smooth(-0.4f, 0.5f, n));
        return Mix(col, c.r.accent2, 0.65f * Smooth(0.0f, 0.55f, m));
    });
    for (int i = 0, k = Count(c, 3200); i < k; ++i)
        c.img.Disc(c.rng.Uniform(0, c.n), c.rng.Uniform(0, c.n), c.rng.Uniform(0.5f, 1.3f), kWhite,
                   c.rng.Uniform(0.4f, 1.f));
    for (int i = 0, k = Count(c, 60); i < k; ++i)
        Glint(c, c.rng.Uniform(0, c.n), c.rng.Uniform(0, c.n), c.rng.Uniform(4, 9), kWhite);
}

void Marble(Ctx& c) {
    Each(c, [&](float u, float v, Rgb) {
        const float n = c.noise.Fbm(u, v, 2, 5);
        // Veins lie where the sine crosses zero, and the power thins them: a = 0.1 still gives
        // 0.48, a = 0.5 under 0.01. The whole factors on u and v keep the veins continuous across
        // the seam.
        const float a = std::fabs(std::sin(kTau * (2 * u + v) + 5.f * n));
        const float b = std::fabs(std::sin(kTau * (u - 2 * v) + 4.f * c.noise.Fbm(u + 0.3f, v, 2, 5)));
        Rgb col = Mix(c.r.base, Lighten(c.r.base, 0.3f), 0.5f + 0.5f * n);
        col = Mix(col, c.r.accent, 0.85f * std::pow(1.f - a, 7.f));
        // The higher power makes this second set finer, and swapping the factors sends it in a
        // different direction.
        return Mix(col, c.r.accent2, 0.7f * std::pow(1.f - b, 12.f));
    });
}

void Cloud(Ctx& c) {
    Base(c, 0.5f);
    Each(c, [&](float u, float v, Rgb cur) {
        // Reading the same field slightly higher up gives the cloud pattern moved down by 0.012,
        // about 6 pixels at 512. That copy becomes the shadow.
        const float n = c.noise.Fbm(u, v, 3, 5), shade = c.noise.Fbm(u, v - 0.012f, 3, 5);
        // The last factor removes the shadow where the cloud itself is dense, leaving it visible
        // below the lower edges.
        Rgb col = Mix(cur, Scale(cur, 0.9f), 0.6f * Smooth(0.0f, 0.3f, shade) * (1 - Smooth(0.0f, 0.3f, n)));
        return Mix(col, Lighten(c.r.accent, 0.75f), 0.92f * Smooth(0.02f, 0.32f, n));
    });
}

void Beads(Ctx& c) {
    Base(c, 0.5f);
    const Rgb set[4] = {Lighten(c.r.base, 0.25f), c.r.accent, c.r.accent2, Lighten(c.r.accent, 0.5f)};
    // Beads are opaque and may overlap, so later ones cover earlier ones. Each bead's shadow is
    // drawn just before it and so darkens those already in place.
    for (int i = 0, k = Count(c, 5200); i < k; ++i) {
        const float cx = c.rng.Uniform(0, c.n), cy = c.rng.Uniform(0, c.n), rad = c.rng.Uniform(6.f, 10.f);
        c.img.Disc(cx + 1.2f, cy + 1.6f, rad, Scale(c.r.base, 0.7f), 0.35f);  // contact shadow
        // The upper bound is exclusive and must match the size of `set`.
        c.img.Disc(cx, cy, rad, set[c.rng.Int(0, 4)], 1.f);
        c.img.Disc(cx - rad * 0.35f, cy - rad * 0.38f, rad * 0.26f, kWhite, 0.7f);
    }
}

void Metallic(Ctx& c) {
    Each(c, [&](float u, float v, Rgb) {
        const float warp = c.noise.Fbm(u, v, 2, 3);
        // Three whole cycles down the picture keep the bands seamless, and the warp makes them
        // waver.
        const float band = 0.5f + 0.5f * std::sin(kTau * (v * 3 + 0.35f * warp));
        const float grain = c.noise.At(u, v, 128) * 0.5f + c.noise.At(u, v, 64) * 0.5f;
        // Squaring the band gives the dark tone more room and tightens the highlights: 0.5 becomes
        // 0.25.
        Rgb col = Mix(Scale(c.r.base, 0.86f), Lighten(c.r.base, 0.45f), band * band);
        col = Mix(col, c.r.accent, 0.25f * Smooth(0.3f, 0.8f, warp));
        return Scale(col, 1.f + 0.03f * grain);
    });
}

void Sprinkles(Ctx& c) {
    Base(c, 0.6f);
    const Rgb set[5] = {c.r.accent, c.r.accent2, FromHex(0xFFFFFF), FromHex(0xFFE58A), FromHex(0xA8F0D1)};
    for (int i = 0, k = Count(c, 1500); i < k; ++i) {
        const float cx = c.rng.Uniform(0, c.n), cy = c.rng.Uniform(0, c.n), a = c.rng.Uniform(0, kTau);
        // `len` is half the sprinkle, measured from its centre. With the capsule's radius the
        // reach is at most 9 + 2.4 = 11.4 pixels, which the 12-pixel box below is made to hold;
        // longer sprinkles need a bigger box.
        const float len = c.rng.Uniform(5.f, 9.f), dx = std::cos(a) * len, dy = std::sin(a) * len;
        const Rgb col = set[c.rng.Int(0, 5)];
        for (int y = static_cast<int>(cy - 12); y <= static_cast<int>(cy + 12); ++y)
            for (int x = static_cast<int>(cx - 12); x <= static_cast<int>(cx + 12); ++x) {
                const float d = shapes::Capsule(x + 0.5f, y + 0.5f, cx - dx, cy - dy, cx + dx, cy + dy, 2.4f);
                c.img.Blend(x, y, col, std::clamp(0.5f - d, 0.f, 1.f));
            }
    }
}

void Seeds(Ctx& c) {
    Base(c);
    const int cells = 11;
    const float cell = static_cast<float>(c.n) / cells;
    for (int gy = 0; gy < cells; ++gy)
        for (int gx = 0; gx < cells; ++gx) {
            // Odd rows move by half a cell and each seed is nudged a little, which hides the grid.
            const float cx = (gx + 0.5f + (gy % 2) * 0.5f) * cell + c.rng.Uniform(-0.15f, 0.15f) * cell;
            const float cy = (gy + 0.5f) * cell + c.rng.Uniform(-0.15f, 0.15f) * cell;
            // A soft darker spot goes down first, slightly lower than the seed, so a ring of it
            // shows around the seed.
            c.img.Disc(cx, cy + 1.5f, cell * 0.13f, Scale(c.r.base, 0.8f), 0.5f);
            for (int y = static_cast<int>(cy - cell * 0.3f); y <= static_cast<int>(cy + cell * 0.3f); ++y)
                for (int x = static_cast<int>(cx - cell * 0.3f); x <= static_cast<int>(cx + cell * 0.3f);
                     ++x) {
                    // Seeds scale with the cell, not in fixed pixels: at 512 a cell is about 46.5,
                    // giving half axes near 3.3 and 5.1.
                    const float d = shapes::Ellipse(x + 0.5f - cx, y + 0.5f - cy, cell * 0.07f, cell * 0.11f);
                    c.img.Blend(x, y, c.r.accent, std::clamp(0.5f - d, 0.f, 1.f));
                }
        }
}

void Ripple(Ctx& c) {
    Base(c);
    Each(c, [&](float u, float v, Rgb cur) {
        const float n = c.noise.Fbm(u, v, 3, 4);
        // Traces contour lines of the noise where n * 9 is a multiple of pi, so at n = 0, about
        // 0.35 and so on. The tenth power keeps just a thin line around each.
        const float line = std::pow(1.f - std::fabs(std::sin(n * 9.f)), 10.f);
        return Mix(cur, Lighten(c.r.accent, 0.7f), 0.55f * line);
    });
    // Bubbles come last, so they tint the ripple lines beneath them.
    for (int i = 0, k = Count(c, 60); i < k; ++i)
        Bubble(c, c.rng.Uniform(0, c.n), c.rng.Uniform(0, c.n), c.rng.Uniform(2.5f, 9.f));
}

void Cream(Ctx& c) {
    Each(c, [&](float u, float v, Rgb) {
        const float n = c.noise.Fbm(u, v, 2, 4);
        // Two whole turns across the width cross zero four times, giving roughly four upright
        // folds that the noise bends.
        const float ridge = std::pow(1.f - std::fabs(std::sin(kTau * (u * 2) + 6.f * n)), 6.f);
        Rgb col = Mix(Scale(c.r.base, 0.95f), Lighten(c.r.base, 0.4f), 0.5f + 0.5f * n);
        return Mix(col, c.r.accent, 0.22f * ridge);
    });
}

// Every texture ends with the same finish: a faint broad sheen and a whisper of grain.
void Finish(Ctx& c) {
    Each(c, [&](float u, float v, Rgb cur) {
        // The offset reads a different patch than the styles do, so the sheen does not trace their
        // patterns. The max lets it lighten only, never darken.
        const float sheen = std::max(0.f, c.noise.Fbm(u + 0.13f, v + 0.57f, 2, 2));
        const float grain = c.noise.At(u, v, 256) * 0.012f;
        // Grain varies brightness by about 1.2% at most. Near white this can exceed 1, which is
        // clamped on saving.
        return Scale(Lighten(cur, 0.1f * sheen), 1.f + grain);
    });
}
}  // namespace

void PaintSlime(Image& img, const Recipe& recipe) {
    // Altering the seed for Rng starts it from a different value than the noise. The picture's
    // width serves as the side for both directions.
    Ctx c{img, recipe, Noise(recipe.seed), Rng(recipe.seed ^ 0xA5A5u), img.Width()};
    // There is no default: a style without a case here would get only Finish over whatever the
    // picture already held, so a new style needs its own entry.
    switch (recipe.style) {
        case Style::Jelly:
            Jelly(c);
            break;
        case Style::Glitter:
            Glitter(c);
            break;
        case Style::Pearl:
            Pearl(c);
            break;
        case Style::Swirl:
            Swirl(c);
            break;
        case Style::Dots:
            Dots(c);
            break;
        case Style::Stripes:
            Stripes(c);
            break;
        case Style::Galaxy:
            Galaxy(c);
            break;
        case Style::Marble:
            Marble(c);
            break;
        case Style::Cloud:
            Cloud(c);
            break;
        case Style::Beads:
            Beads(c);
            break;
        case Style::Metallic:
            Metallic(c);
            break;
        case Style::Sprinkles:
            Sprinkles(c);
            break;
        case Style::Seeds:
            Seeds(c);
            break;
        case Style::Ripple:
            Ripple(c);
            break;
        case Style::Cream:
            Cream(c);
            break;
        case Style::Plain:
            Base(c, 0.6f);
            break;
    }
    // Must run after the painter, since it works on the colours already there and a painter's
    // first pass may overwrite everything.
    Finish(c);
}
