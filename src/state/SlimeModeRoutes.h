#pragma once
// Where the shared holder (SlimeDataManager) hands a player's pick on to the part of the scene that
// acts on it: the slime's touch controller, the slime grid, and the controllers of the quest
// challenge and of slime making. The mode controllers live in subsystems built on top of the shared
// state, so instead of the state knowing all of them, each installs its entry point here once (for
// example from its Awake). Every entry finds its target itself (through the target's `instance` or
// the object it is given), so an entry never outlives what it calls.
//
// The touch colour and the decoration effect come installed: they set SlimeController::m_color on
// the controller object and call VectorGrid::SetCurrentSlimeDecorationEffect on the slime (an object
// without that component fails the call, logged). Tests may replace any entry.
//
// An entry that nobody installed is skipped with one log line; the rest of the call goes on.

#include <functional>
#include <string>

#include "platform/core/Math.h"

class GameObject;

struct SlimeModeRoutes {
    // Sets the finger's paint colour (`m_color`) of the touch controller on `controllerObject`.
    std::function<void(GameObject* controllerObject, Color color)> setTouchColor;
    // Scatters decoration `nIndex` (resource `prefabName`) over the grid on `slime`, `count` pieces.
    std::function<void(GameObject* slime, int nIndex, const std::string& prefabName, int count, bool fFull)>
        setDecorationEffect;

    // The quest challenge controller's reactions to a colour pick and a decoration pick.
    std::function<void()> questSlimeColorClicked;
    std::function<void()> questDecorationIconClicked;

    // The slime making controller's reactions to a colour, kind and decoration pick.
    std::function<void()> makingSlimeColorClicked;
    std::function<void()> makingSlimeTypeClicked;
    std::function<void()> makingDecorationIconClicked;

    // The one table of the run.
    static SlimeModeRoutes& Get();
    // A fresh table with only the installed entries.
    static SlimeModeRoutes Defaults();
};
