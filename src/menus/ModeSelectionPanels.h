#pragma once
// The hub's three mode panels as scene content. Each is a full-screen layer that waits off screen to
// the right and slides in over the pager with its move-in tween: the quest panel (twenty level
// bubbles, covered until played, and the button to the quest map), the my-slimes panel (make a
// slime, and the list of the player's slimes) and the classic panel (thirty ready-made slimes).

#include "platform/core/GameObject.h"

class ModeSelection;

namespace ModeSelectionPanels {

// Where a panel waits before it slides in (reference pixels to the right of the screen centre).
inline constexpr float kOffScreenX = 900.f;

// Each builds its panel under `canvas` and fills in the hub's references to it.
GameObject* BuildQuestPanel(Transform* canvas, ModeSelection& hub);
GameObject* BuildMySlimesPanel(Transform* canvas, ModeSelection& hub);
GameObject* BuildClassicPanel(Transform* canvas, ModeSelection& hub);
// The inactive template of one created-slime item: a card (child 0, with the pick handler and an
// animator that makes it bounce) holding the pictures (its child 0: one slime picture and four
// decoration pictures).
GameObject* CreatedSlimeTemplate(Transform* parent);

}  // namespace ModeSelectionPanels
