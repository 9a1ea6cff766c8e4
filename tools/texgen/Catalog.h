#pragma once
// Every texture and generated sprite the game asks for by name, and how each one is made.

#include <optional>
#include <string>
#include <vector>

#include "SlimeStyles.h"

enum class Kind { Slime, Effect, Food, Blob, Thumb };

// The side of a thumbnail: the hub's buttons show them at 136 reference pixels, 196 on a phone's
// 1080-pixel-wide screen.
constexpr int kThumbSize = 192;

struct Entry {
    Kind kind = Kind::Slime;
    // Slime: the look; Food: the look of the preset it shows; Blob: the blob's look; Thumb: the look
    // of the full-size texture it shrinks
    Recipe recipe;
    int index = 0;  // Effect: piece number; Food: preset number
    int size = 512;
};

// The recipe for `name`, or nothing for a name we do not make.
std::optional<Entry> Lookup(const std::string& name);
// All names, in a stable order (for --list and the build's output table).
std::vector<std::string> AllNames();
