#pragma once
// The sound service as the start-up scene places it: a root object with the background music and
// one audio source per game sound number, each bound to its clip from the game's name table.

#include "platform/core/GameObject.h"

GameObject* SoundControllerPrefab(Transform* parent = nullptr);
