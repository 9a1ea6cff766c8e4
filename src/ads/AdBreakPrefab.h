#pragma once
// The ad break service as the start-up scene places it: a persistent root with the break's overlay
// (a full-screen canvas over everything: a dimmer that swallows taps and a small "Ad break" card)
// and the object the ad networks listen on. Both start switched off.

#include "platform/core/GameObject.h"

GameObject* AdBreakPrefab(Transform* parent = nullptr);

// The card's line under "Ad break": it names the slime only where one is on screen (the menus and
// the hub have none).
inline constexpr const char* kAdBreakSlimeLine = "Back to the slime in a moment!";
inline constexpr const char* kAdBreakNeutralLine = "Back to the fun in a moment!";
