#pragma once
// The pieces the making scene is built from: the tool's ingredient icons, the
// instruction texts, the bar with its ticks, the item rows, the pointing hand and the
// two panels (quit and end). Sizes are reference pixels, world sizes world units.

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenAnimation.h"

class Image;
class SlimeMakingGamePlay;
namespace SceneKit {
class SceneShell;
}

namespace MySlimeModeParts {

// An element hanging from the top edge of the canvas, `fromTop` below it (keeps to the top on
// taller screens).
Transform* TopEdge(Transform* canvas, const std::string& name, float fromTop = -84.f);
// An ingredient carried by the tool: waits off to the side, "In" brings it to the grip (then
// `arrived` runs), "Out" sends it away.
GameObject* ToolIcon(GameObject* tool, const std::string& name, const std::string& sprite,
                     std::function<void()> arrived);
// An instruction on a ribbon, popped in by "Show" and out by "Hide".
GameObject* Instruction(Transform* parent, const std::string& name, const std::string& text, bool shown);
// The making bar (its first child is the fill) with the four tick marks; built inactive.
GameObject* MakingBar(Transform* canvas, SlimeMakingGamePlay& making, Image*& fill);
// A scrolling row of items with "In" and "Out"; `bottom` rows rise from the bottom edge, the
// others cross the screen. `content` gets the row's item container.
GameObject* ItemRow(Transform* canvas, const std::string& name, Vector2 position, float height, bool bottom,
                    Ref<GameObject>& content);
// The hand that shows where to drag: from the tool to the slime and back; built inactive.
GameObject* PointingHand(Transform* canvas);
GameObject* QuitPopup(SceneKit::SceneShell& shell, SlimeMakingGamePlay& making);
GameObject* EndPanel(Transform* canvas, SlimeMakingGamePlay& making);

}  // namespace MySlimeModeParts
