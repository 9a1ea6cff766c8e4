#pragma once
// The developer scenes ("Demo", "StateLab", "SlimeLab"): registered after the game's own, so they
// never take a build position the game loads by number.

void RegisterDevScenes();
