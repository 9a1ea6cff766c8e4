#pragma once
// The looks a slime texture can have. Each painter fills a square picture from a recipe: a style,
// three colours and a seed. Textures stay light to mid-toned, because the game multiplies them by
// the slime's vertex colours, and their gloss stays soft, because the renderer adds its own shine.

#include <cstdint>

#include "Image.h"

enum class Style {
    Jelly,      // clear jelly with bubbles
    Glitter,    // fine iridescent glitter and a few glints
    Pearl,      // soft pearly shimmer
    Swirl,      // two or three colours folded together
    Dots,       // polka dots
    Stripes,    // soft diagonal candy stripes
    Galaxy,     // nebula clouds and stars
    Marble,     // pastel marble veins
    Cloud,      // fluffy cloud slime
    Beads,      // crunchy foam beads
    Metallic,   // brushed metallic sheen
    Sprinkles,  // candy sprinkles
    Seeds,      // fruit skin with little seeds
    Ripple,     // water with light ripples
    Cream,      // thick, smooth cream
    Plain,      // nearly flat colour (colour items, the painter)
};

struct Recipe {
    Style style = Style::Plain;
    Rgb base, accent, accent2;
    uint32_t seed = 1;
    float density = 1.f;  // scales the number of marks (bubbles, dots, glitter)
};

// Paints the recipe over the whole picture, then adds the shared soft sheen and grain.
void PaintSlime(Image& img, const Recipe& recipe);
