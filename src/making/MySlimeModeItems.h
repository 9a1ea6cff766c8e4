#pragma once
// The catalogues of the making scene's three item rows and the item templates made from them: four
// kinds, the colours of the main palette and the decorations. Each colour's identifier is the name
// of its slime texture ("Color7") and each decoration's the name of its picture, the same names the
// hub's created-slime list resolves, so every slime made here is listed there.

#include <string>
#include <vector>

#include "making/SlimeMakingGamePlay.h"

namespace MySlimeModeItems {

struct Kind {
    const char* id;
    const char* label;
    const char* texture;  // the slime the card shows: its look after stirring
    bool clearGlue, whiteGlue, classic, mix;
};

// The kinds in row order.
const std::vector<Kind>& Kinds();
// Palette indexes of the colour items, in row order (entries of the main palette).
const std::vector<int>& ColourIndexes();
// The colour item's identifier for a palette index: its texture's name.
std::string ColourID(int nIndex);
// The decoration names in row order.
const std::vector<std::string>& Decorations();

// The one catalogue record of the scene: templates for every kind, colour and decoration item.
SlimeMakingGamePlay::MySlimeLoadData Catalogue();

}  // namespace MySlimeModeItems
