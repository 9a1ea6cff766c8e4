#pragma once
// Game-wide constants of the slime screens.

#include <array>
#include <string>

struct Global {
    // The tints that placed decorations take in turn ("#RRGGBBAA": blue, olive, wine red at ~35 %).
    static inline const std::array<std::string, 3> COLOR_EFFECT = {"#1E92E55A", "#898A5E5A", "#8910575A"};
};
