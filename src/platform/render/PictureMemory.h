#pragma once
// Counts what the live pictures hold in their CPU pixels, so a run can say which scene holds how
// much (the autopilot's memory log, the start-up benchmark). Every Texture enters at construction
// and leaves at destruction; a picture not yet decoded holds nothing.

#include <cstddef>

class Texture;

class PictureMemory {
  public:
    struct Held {
        int pictures = 0;  // live textures, decoded or not
        int decoded = 0;   // of those, the ones whose pixels are in memory
        size_t bytes = 0;  // their pixel buffers
    };
    static Held Now();

    // Called by Texture only.
    static void Enter(const Texture* texture);
    static void Leave(const Texture* texture);
};
