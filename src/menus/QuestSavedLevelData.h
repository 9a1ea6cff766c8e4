#pragma once
// One quest level as the hub shows it: the level's button and the cover that hides a level the
// player has not reached yet.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

struct QuestSavedLevelData {
    std::string LevelName;
    // The level's button object; its Button is switched on once the level has been played.
    Ref<GameObject> Level;
    // Shown over a level not yet played.
    Ref<GameObject> SlimeCover;
};
