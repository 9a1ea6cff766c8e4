#pragma once
// Small pictures with a transparent background drawn from signed distance shapes: the decoration
// pieces that the simulator screens scatter over the slime ("effect" n) and the preset list's
// food-shaped thumbnails ("food" n), which are cut out of the preset's own slime texture.

#include "Image.h"

inline constexpr int kEffectCount = 10;

// Effect piece `index` (0..kEffectCount-1): a pastel shape with a plum outline and a shine.
void PaintEffectPiece(Image& img, int index);

// A thumbnail: `texture` seen through food shape `shape` (any int; shapes repeat), outlined and shaded.
void PaintFoodThumb(Image& img, const Image& texture, int shape);

// A slime blob: `texture` seen through a jelly dome with a wavy bottom edge, outlined and shaded.
void PaintSlimeBlob(Image& img, const Image& texture);
