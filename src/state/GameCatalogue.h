#pragma once
// What the game ships with, in one place: the classic levels, the slime colour textures and every
// decoration piece, with the names their built pictures carry ("Textures/Classic7.png",
// "Textures/Color3.png", "Sprites/Bee.png"). The quest's own levels are in quest/QuestLevelCatalogue.

#include <array>
#include <string>

namespace GameCatalogue {

// Classic levels 1..30, each a ready-made slime texture.
inline constexpr int kClassicLevelCount = 30;
// Colour textures 0..20: 0 is plain white, 1..20 the colour items' slimes.
inline constexpr int kSlimeColorCount = 21;

// Every decoration piece, in the order of the decoration catalogue.
inline constexpr std::array<const char*, 23> kDecorations = {
    "Strawberry", "Turtle",   "Unicorn", "Bunny", "Panda",       "Spider", "LadyBug", "SnowMan",
    "Cat",        "Bee",      "Owl",     "Ghost", "CoffeeBean",  "Cereal", "OmNom",   "Penguin",
    "Duckling",   "FriedEgg", "Carrot",  "Lips",  "MermaidTail", "Eye",    "Sun"};

// How many pieces a decorated classic level scatters over its slime.
inline constexpr int kDecorationsOnClassicLevels = 70;

// The texture of classic level `level`.
std::string ClassicTexture(int level);
// A small picture of that texture, built for the buttons that show it (a 512-pixel texture costs a
// megabyte to show at 136 pixels).
std::string ClassicThumb(int level);
// The texture of colour `index`.
std::string ColorTexture(int index);
// The decoration a classic level wears, or null for the plain ones.
const char* ClassicDecorationOf(int level);

}  // namespace GameCatalogue
