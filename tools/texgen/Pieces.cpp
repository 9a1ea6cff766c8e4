/*
 * Paints small outlined pictures by evaluating a signed distance function at each pixel. Each
 * public painter picks a shape and a fill, either a pastel gradient or a lookup into a slime
 * texture, and hands both to DrawShape, which adds the outline, shading and shine. DrawShape only
 * blends, so pixels outside the outline keep what the caller put there, and the picture should
 * start out transparent. Frame uses the width for both axes, so pictures are expected to be
 * square.
 */
#include "Pieces.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Shapes.h"

namespace {
using Sdf = std::function<float(float, float)>;

const Rgb kPlum = FromHex(0x4A2B4F);
const Rgb kWhite{1.f, 1.f, 1.f};

// `pixel` is the width of the edge ramp in shape units: d = 0 gives half coverage, and half a ramp
// further in gives full coverage.
float Cover(float d, float pixel) {
    return std::clamp(0.5f - d / pixel, 0.f, 1.f);
}

struct Frame {
    int n;
    // With fit = 1.18 the frame reaches past the -1..1 shape, leaving room for the outline. In a
    // 512 picture one pixel is 1.18 / 256, about 0.0046 units.
    float half, fit;  // pixels per half picture, shape units per half picture
    float X(int px) const { return (px + 0.5f - n * 0.5f) / half * fit; }
    float Pixel() const { return fit / half; }
};

// Draws a filled, outlined and lit shape; `fill` gives the colour at shape coordinates.
void DrawShape(Image& img, const Sdf& sdf, const std::function<Rgb(float, float)>& fill, float outline) {
    const Frame f{img.Width(), img.Width() * 0.5f, 1.18f};
    const float px = f.Pixel();
    for (int y = 0; y < f.n; ++y)
        for (int x = 0; x < f.n; ++x) {
            const float sx = f.X(x), sy = f.X(y), d = sdf(sx, sy);
            // Subtracting the outline width grows the shape. The grown shape is painted in plum
            // first and the fill goes on top, so the fill's soft edge blends into plum and not
            // into the background.
            const float outer = Cover(d - outline, px);
            if (outer <= 0.f) continue;
            img.Blend(x, y, kPlum, outer);
            const float inner = Cover(d, px);
            if (inner <= 0.f) continue;
            Rgb c = fill(sx, sy);
            // Light from the top-left: darker along the lower edge, a soft shine near the top.
            const float edge = std::clamp(-d / 0.22f, 0.f, 1.f);
            c = Scale(c, 0.82f + 0.18f * edge - 0.06f * sy);
            // A ramp of 0.08 in place of one pixel makes the shine blurry. The depth factor on the
            // next line fades it out towards the rim, so it never touches the outline.
            const float shine = Cover(shapes::Ellipse(sx + 0.32f, sy + 0.42f, 0.26f, 0.14f), 0.08f);
            c = Mix(c, kWhite, 0.55f * shine * std::clamp(-d / 0.1f, 0.f, 1.f));
            img.Blend(x, y, c, inner);
        }
}

// The half height equals the corner radius, so the base has fully round ends; the two circles on
// top form the puffs.
float Cloud(float x, float y) {
    float d = shapes::RoundBox(x, y - 0.25f, 0.8f, 0.32f, 0.32f);
    d = std::min(d, shapes::Circle(x + 0.35f, y, 0.42f));
    return std::min(d, shapes::Circle(x - 0.25f, y + 0.18f, 0.55f));
}

struct EffectDef {
    Sdf sdf;
    unsigned colour;
};

EffectDef Effect(int index) {
    using namespace shapes;
    switch (index) {
        case 0:
            return {[](float x, float y) { return Heart(x, y); }, 0xFF9EC7};
        case 1:
            return {[](float x, float y) { return Star(x, y + 0.05f, 0.98f, 0.45f, 5); }, 0xFFE066};
        case 2:
            return {[](float x, float y) { return Star(x, y, 1.0f, 0.24f, 4); }, 0xD9C2FF};
        case 3:
            return {[](float x, float y) { return Circle(x, y, 0.85f); }, 0xBDF3FF};
        case 4:
            return {[](float x, float y) { return Flower(x, y); }, 0xA8F0D1};
        case 5:
            return {[](float x, float y) { return Moon(x, y); }, 0xFFE58A};
        case 6:
            return {[](float x, float y) { return Drop(x, y); }, 0xAEE2FF};
        case 7:
            return {[](float x, float y) { return Diamond(x, y); }, 0x9EEFE6};
        case 8:
            return {[](float x, float y) { return Ring(x, y, 0.62f, 0.27f); }, 0xFFC9A8};
        // Takes 9 and also any number outside the list, so a new piece needs its own case above as
        // well as a higher kEffectCount.
        default:
            return {[](float x, float y) { return Cloud(x, y); }, 0xF4F0FF};
    }
}

Sdf FoodShape(int shape) {
    using namespace shapes;
    // Folds any int into 0..5, negatives included: -1 becomes 5. PaintFoodThumb repeats this to
    // spot the macaron, so both must change together.
    switch (((shape % 6) + 6) % 6) {
        case 0:  // jelly dome
            // The max intersects the ellipse with the half-plane above y = 0.62, which gives the
            // dome a flat base.
            return [](float x, float y) { return std::max(Ellipse(x, y - 0.25f, 0.95f, 0.85f), y - 0.62f); };
        case 1:  // doughnut
            return [](float x, float y) { return Ring(x, y, 0.58f, 0.36f); };
        case 2:  // macaron
            return [](float x, float y) { return RoundBox(x, y, 0.92f, 0.62f, 0.45f); };
        case 3:  // heart jelly
            return [](float x, float y) { return Heart(x, y); };
        case 4:  // pudding: narrower at the top
            return [](float x, float y) {
                // Stretching x before the test narrows the box: at y = -0.5 the factor is 1.22 and
                // the half width about 0.59, at y = 0.5 it is the full 0.72.
                return RoundBox(x * (1.f + 0.22f * (0.5f - y)), y, 0.72f, 0.68f, 0.25f);
            };
        default:  // round scoop with a wavy skirt
            return [](float x, float y) {
                // The comparison acts as 0 or 1, so the ripple of 0.05 applies only below y = 0.2.
                return Circle(x, y - 0.02f, 0.85f + 0.05f * std::sin(std::atan2(y, x) * 9.f) * (y > 0.2f));
            };
    }
}

Rgb Sample(const Image& tex, float sx, float sy) {
    const int n = tex.Width();
    // Maps -1..1 onto 70% of the texture, so its pattern looks larger: in a 512 texture the span
    // is 0 to 358. Points slightly outside -1 give negative indices, which Get wraps.
    const int x = static_cast<int>((sx * 0.5f + 0.5f) * n * 0.7f),
              y = static_cast<int>((sy * 0.5f + 0.5f) * n * 0.7f);
    return tex.Get(x, y);
}
}  // namespace

void PaintEffectPiece(Image& img, int index) {
    const EffectDef def = Effect(index);
    const Rgb colour = FromHex(def.colour);
    DrawShape(
        img, def.sdf, [&](float, float sy) { return Mix(Lighten(colour, 0.35f), colour, sy * 0.5f + 0.5f); },
        0.075f);
}

void PaintFoodThumb(Image& img, const Image& texture, int shape) {
    const Sdf sdf = FoodShape(shape);
    const bool macaron = ((shape % 6) + 6) % 6 == 2;
    DrawShape(
        img, sdf,
        [&](float sx, float sy) {
            // The macaron gets a cream filling band through the middle.
            if (macaron && std::fabs(sy) < 0.13f) return FromHex(0xFFF6EA);
            // Reached only from 0.13 to 0.16 from the middle, as the cream test comes first; this
            // draws a thin plum line on each side of the filling.
            if (macaron && std::fabs(sy) < 0.16f) return kPlum;
            return Sample(texture, sx, sy);
        },
        0.07f);
}

void PaintSlimeBlob(Image& img, const Image& texture) {
    using namespace shapes;
    // A jelly dome that sags a little at its wavy bottom edge (image y grows downwards).
    const Sdf blob = [](float x, float y) {
        // The factor on x drops below 1 for positive y, so the dome widens towards the bottom. The
        // cosine then cuts it between y = 0.53 and 0.67.
        const float dome = Ellipse(x * (1.f - 0.12f * y), y - 0.08f, 0.9f, 0.82f);
        return std::max(dome, y - 0.6f - 0.07f * std::cos(x * 10.f));
    };
    DrawShape(
        img, blob, [&](float sx, float sy) { return Sample(texture, sx, sy); }, 0.07f);
}
