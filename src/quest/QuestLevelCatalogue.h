#pragma once
// The contents of the quest's twenty levels: what each target slime looks like and which colour
// and decoration items win it. The colour items are named after their place in the main palette
// ("Color7" paints palette colour 7) and the decoration items after their decoration resource, so
// the rows offered in the challenge scene and the hub's catalogues resolve the same names.

#include <array>
#include <string>

#include "quest/QuestChallengesData.h"

struct QuestLevelEntry {
    const char* label;       // LevelNumber
    const char* name;        // LevelName
    const char* texture;     // "Textures/<texture>.png"
    int colorIndex;          // the winning colour: index into the main palette (1..19)
    const char* decoration;  // the decoration resource, also the winning decoration item's id
};

namespace QuestLevelCatalogue {

// Level N at position N - 1.
const std::array<QuestLevelEntry, QuestChallengesData::kLevelCount>& Entries();
// The identifier of the colour item that paints main-palette colour `paletteIndex`.
std::string ColorItemID(int paletteIndex);
// The record of `level` (1..20) without its pictures: labels, identifiers and tint.
QuestChallengesData::QuestLevel Record(int level);

}  // namespace QuestLevelCatalogue
