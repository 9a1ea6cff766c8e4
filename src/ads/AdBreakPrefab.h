#pragma once
// The ad break service as the start-up scene places it: a persistent root with the break's overlay
// (a full-screen canvas over everything: a dimmer that swallows taps and a small "Ad break" card)
// and the object the ad networks listen on. Both start switched off.

#include "platform/core/GameObject.h"

GameObject* AdBreakPrefab(Transform* parent = nullptr);
