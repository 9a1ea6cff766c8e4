#pragma once
// The game's colours for scene chrome: text, outlines and the candy tints of cards and pills.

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

}  // namespace SceneKit
