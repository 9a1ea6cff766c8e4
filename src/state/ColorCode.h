#pragma once
// Colour literals in the game's data are HTML codes: "#RRGGBB" (opaque) or "#RRGGBBAA".

#include <string>

#include "platform/core/Math.h"

// The colour of `code`. A code that does not parse gives transparent black and is logged once, so a
// typo in scene data shows up in the log instead of as a surprise colour.
Color ColorFromCode(const std::string& code);
