#pragma once
// Phone cameras store photos as the sensor saw them and note in the EXIF block how to turn them
// (orientation 1..8). Reading that note and turning the pixels makes a photo stand as it was taken.

#include <cstdint>
#include <memory>
#include <vector>

class Texture;

class ExifOrientation {
  public:
    // The orientation noted in a JPEG's EXIF block; 1 (as stored) when there is none or it is broken.
    static int Read(const std::vector<uint8_t>& jpeg);
    // The picture turned or mirrored so that it stands upright; the same texture for orientation 1.
    static std::shared_ptr<Texture> Upright(std::shared_ptr<Texture> picture, int orientation);
};
