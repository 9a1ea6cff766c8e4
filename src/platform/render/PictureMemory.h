#pragma once
// Counts what the live pictures hold in their CPU pixels, so a run can say which scene holds how
// much (the autopilot's memory log, the start-up benchmark). Every Texture enters at construction
// and leaves at destruction; a picture not yet decoded holds nothing. Pictures a scene holds but does
// not show (the next level's slime, a closed pop-up's art) can give their pixels back.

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
    // Pictures held but not drawn for this many frames (a second of play) when a scene is built
    // give their decoded pixels back; they decode again if they show later.
    static constexpr long long kUnseenFrames = 60;
    // Drops the decoded pixels of every picture from the game's files, unchanged and not drawn
    // since `frame` (Texture::ForgetPixels); returns the bytes given back.
    static size_t ForgetPixelsNotDrawnSince(long long frame);

    // Called by Texture only.
    static void Enter(Texture* texture);
    static void Leave(Texture* texture);
};
