#pragma once
// Ambient loops for the relaxing sound screen. Each loops cleanly: slow changes complete whole
// cycles within the loop and short events wrap around its ends.

#include "Wave.h"

Clip MakeRain(unsigned seed);
Clip MakeForest(unsigned seed);
Clip MakeWaves(unsigned seed);
Clip MakeFire(unsigned seed);
