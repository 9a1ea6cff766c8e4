#pragma once
// The background music: a soft, cheerful loop of chords, bass, melody and light percussion.

#include "Wave.h"

// 24 seconds (12 bars at 120 beats a minute) at 22.05 kHz; it loops without a seam.
Clip MakeMusic();
