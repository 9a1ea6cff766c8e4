#pragma once
// The slime's touch loops: wet squelches and bubbles, with a flavour per making step.

#include "Wave.h"

enum class SquishFlavour { Plain, Water, Activator, Lotion, Stir, Color, Decoration };

// A seamless loop of a few seconds: events that run past the end wrap around to the start.
Clip MakeSquish(SquishFlavour flavour, unsigned seed);
