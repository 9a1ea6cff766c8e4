#pragma once
// Pieces the painter and the guess scene share: pinning an element to a screen edge, the row of
// settings buttons at the top-left corner, the pointing hand that shows where to rub, and where on
// the coin wallet a payment should start so that its coins fly up from a given place.

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class SoundSettings;

namespace SideModeParts {

// Moves the element's anchor and pivot to `anchor` (0..1 of the parent) and places it there,
// `position` away, so it keeps to that edge on taller screens.
void Pin(GameObject* element, Vector2 anchor, Vector2 position);
// An optional leave button, then the music pair and the vibration pair (element 0 "on", element 1
// "off") wired to `settings`, in a row pinned to the top-left corner. Returns the row.
GameObject* SettingsRow(Transform* parent, SoundSettings& settings, std::function<void()> onCross);
// A hand that taps towards `position` with a short caption under it; built shown.
GameObject* PointingHand(Transform* parent, const std::string& name, Vector2 position,
                         const std::string& caption);
// A local position in the coin wallet's space for a point of the canvas (reference pixels from its
// centre), for CoinTarget objects made under the wallet.
Vector3 WalletPoint(Vector2 canvasPoint);

}  // namespace SideModeParts
