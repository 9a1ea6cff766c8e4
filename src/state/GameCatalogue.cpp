/*
 * Forms picture names from a fixed prefix plus a decimal number, and picks decorations by level.
 */
#include "state/GameCatalogue.h"

namespace GameCatalogue {

std::string ClassicTexture(int level) {
    return "Classic" + std::to_string(level);
}

std::string ClassicThumb(int level) {
    return "ClassicThumb" + std::to_string(level);
}

std::string ColorTexture(int index) {
    return "Color" + std::to_string(index);
}

// Levels are not range-checked: 17, 0 and 31 all give null, so test the result before use.
const char* ClassicDecorationOf(int level) {
    switch (level) {
        case 16:
            return "Lips";
        case 19:
            return "MermaidTail";
        case 20:
            return "Eye";
        case 28:
            return "Sun";
        default:
            return nullptr;
    }
}

}  // namespace GameCatalogue
