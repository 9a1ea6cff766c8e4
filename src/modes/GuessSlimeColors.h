#pragma once
// The twelve colours of the guess, each with a name a child can read. No two share a name or look
// alike, so whichever two are offered are easy to tell apart.

#include <array>

struct GuessSlimeColorEntry {
    const char* name;
    const char* code;  // "#RRGGBB"
};

inline constexpr std::array<GuessSlimeColorEntry, 12> kGuessSlimeColors = {{
    {"Red", "#E8323C"},
    {"Orange", "#FF8A1F"},
    {"Yellow", "#FFD93B"},
    {"Green", "#3CC84B"},
    {"Turquoise", "#22C9C0"},
    {"Blue", "#2E6BE6"},
    {"Purple", "#8E44D6"},
    {"Pink", "#FF6FB5"},
    {"Brown", "#8B5A2B"},
    {"Black", "#2A2A2A"},
    {"White", "#F7F7F7"},
    {"Grey", "#9A9A9A"},
}};
