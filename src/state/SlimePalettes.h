#pragma once
// The game's four fixed colour palettes as HTML codes. They index from 1; entry 0 is empty and never
// parsed, because index 0 (or below) means opaque white. SlimeDataManager paints with them; the
// quest catalogue and the colour items name their colours by their place in the main palette.

#include <array>

namespace SlimePalettes {

// The colour items of slime making and of the quest, and white.
inline constexpr std::array<const char*, 20> kMain = {"",        "#6F00F8", "#02E201", "#0007F8", "#602A00",
                                                      "#FFFFFF", "#FFA2C0", "#F30000", "#1D3A00", "#410C05",
                                                      "#000000", "#FF4300", "#F0FF00", "#45B6F8", "#F6FFD7",
                                                      "#230448", "#6DB1C5", "#6DC596", "#B08ECC", "#00FFF0"};

// The tints of the making ingredients: water 1 (variants 3 and 4), activator 2, lotion 5.
inline constexpr std::array<const char*, 7> kCreateSlime = {"",        "#87ceeb", "#CBC3E3", "#b9f2ff",
                                                            "#a9e7f6", "#f4c2c2", "#d4f1f9"};

// The slime painter's colour buttons.
inline constexpr std::array<const char*, 14> kPaint = {"",        "#FF0000", "#0006FF", "#00FF0A", "#046F02",
                                                       "#B95B2B", "#FF6BB0", "#000000", "#8B00FF", "#FFFFFF",
                                                       "#00FFF7", "#FAFF00", "#590505", "#7D7D7D"};

// The painter's rainbow sequence, 1 to 7.
inline constexpr std::array<const char*, 8> kRainbow = {"",        "#FF0000", "#FF7F00", "#FFFF00",
                                                        "#00FF00", "#0000FF", "#4B0082", "#8F00FF"};

}  // namespace SlimePalettes
