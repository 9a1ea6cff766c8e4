#pragma once
// The game's colours for scene chrome: text, outlines and the candy tints of cards and pills.

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace SceneKit {

inline constexpr Color kInk{0.29f, 0.17f, 0.31f, 1.f};  // dark plum text and outlines
inline constexpr Color kCream{1.f, 0.97f, 0.93f, 1.f};
inline constexpr Color kPink{1.f, 0.55f, 0.72f, 1.f};
inline constexpr Color kMint{0.55f, 0.88f, 0.76f, 1.f};
inline constexpr Color kLavender{0.72f, 0.62f, 0.95f, 1.f};
inline constexpr Color kSunny{1.f, 0.86f, 0.4f, 1.f};
// The veil behind a pop-up: it dims the scene and catches stray taps.
inline constexpr Color kDim{0.18f, 0.08f, 0.2f, 0.55f};

// How bright a colour looks (0 black .. 1 white), from its sRGB channels.
inline float RelativeLuminance(Color c) {
    auto linear = [](float v) {
        v = std::clamp(v, 0.f, 1.f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
// The contrast of two colours, 1 (the same) .. 21 (black on white). Text needs 4.5 against what
// is behind it, 3 from 24 reference pixels up.
inline float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
inline float NeededContrast(float fontSize) {
    return fontSize < 24.f ? 4.5f : 3.f;
}
// Light text (white on a candy pill or ribbon) gets a rim of ink this wide, so it reads on any
// pastel behind it: the rim is what the letters stand against.
inline float LabelOutlineWidth(float fontSize) {
    return std::max(2.f, fontSize * 0.08f);
}

}  // namespace SceneKit
