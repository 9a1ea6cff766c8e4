#pragma once
// Signed distance functions of the small shapes the generator draws (negative inside), in a
// coordinate frame where the shape spans about -1..1. Used for effect pieces and food thumbnails.

namespace shapes {
float Circle(float x, float y, float r);
float Ring(float x, float y, float r, float thickness);
float Ellipse(float x, float y, float rx, float ry);  // approximate, fine for drawing
float RoundBox(float x, float y, float hw, float hh, float radius);
float Heart(float x, float y);
float Star(float x, float y, float outer, float inner, int points);
float Flower(float x, float y);
float Moon(float x, float y);
float Drop(float x, float y);
float Diamond(float x, float y);
float Capsule(float x, float y, float ax, float ay, float bx, float by, float r);
float Union(float a, float b);
float Subtract(float a, float b);  // a minus b
}  // namespace shapes
