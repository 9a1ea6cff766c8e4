#pragma once
// Pieces both quest scenes are built from: the leave-the-quest pop-up and a panel that slides up
// from below the screen and back with eased motion.

#include <array>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace QuestSceneParts {

// "Leave the quest?" with Quit and Stay; built hidden. Returns the pop-up's root.
GameObject* QuitPopup(Transform* canvas, std::function<void()> onQuit, std::function<void()> onStay);

// Gives `panel` the tween animations "In" (from `hiddenOffset` below its place up to it, easing out
// with a little overshoot) and "Out" (back down, easing in). Neither plays on its own.
void AddSlideInOut(GameObject* panel, Vector2 shownPosition, float hiddenOffset);

}  // namespace QuestSceneParts
