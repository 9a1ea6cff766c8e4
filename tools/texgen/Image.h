#pragma once
// A floating-point RGBA picture that the texture painters draw into, saved as an 8-bit PNG.

#include <string>
#include <vector>

struct Rgb {
    float r = 1.f, g = 1.f, b = 1.f;
};

Rgb Mix(const Rgb& a, const Rgb& b, float t);
Rgb Scale(const Rgb& c, float k);
Rgb Lighten(const Rgb& c, float t);  // towards white by t
Rgb FromHex(unsigned hex);
Rgb HueShift(const Rgb& c, float degrees);

class Image {
  public:
    Image(int width, int height, Rgb fill = {}, float alpha = 1.f);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb Get(int x, int y) const;
    float Alpha(int x, int y) const;
    void Set(int x, int y, const Rgb& c, float alpha = 1.f);
    // Paints c over the pixel with coverage a (0..1); x and y wrap so painted marks tile.
    void Blend(int x, int y, const Rgb& c, float a);
    // A soft disc (anti-aliased edge, optional darker rim and top-left shine), wrapped at the edges.
    void Disc(float cx, float cy, float radius, const Rgb& c, float opacity);
    // A copy shrunk to width x height, each pixel the average of the pixels it covers.
    Image Shrunk(int width, int height) const;
    // Writes the picture; channels 3 drops alpha (slime textures), 4 keeps it (sprites).
    bool SavePng(const std::string& path, int channels) const;

  private:
    int Index(int x, int y) const;
    int width_, height_;
    std::vector<float> px_;  // r, g, b, a per pixel
};
