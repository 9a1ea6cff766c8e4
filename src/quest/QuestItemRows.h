#pragma once
// What each quest level offers: the colour items (by main-palette index) and the decoration items
// (by decoration resource) of its two rows, in row order. Each row holds the level's winning item
// and three wrong ones, picked so that the wrong colours are plainly different from the right one;
// the winning item's place in the row moves from level to level.

#include <string>
#include <vector>

struct QuestItemRow {
    std::vector<int> colors;               // palette indices 1..19
    std::vector<std::string> decorations;  // decoration resources, also the items' identifiers
};

namespace QuestItemRows {

inline constexpr int kItemsPerRow = 4;

// The rows of `level` (1..20); empty rows for any other level.
QuestItemRow ForLevel(int level);

}  // namespace QuestItemRows
