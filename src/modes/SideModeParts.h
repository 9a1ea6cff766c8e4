#pragma once
// Pieces the painter and the guess scene share beside the scene kit's: the pointing hand that shows
// where to rub, and where on the coin wallet a payment should start so that its coins fly up from a
// given place.

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class Camera;

namespace SideModeParts {

// The main camera the scene kit's shell made for the scene being built. Found by name: cameras
// are not enabled before the scene's build ends, so Camera::main() does not see it yet.
Camera* ShellCamera();
// A hand that taps towards `position` with a short caption under it; built shown.
GameObject* PointingHand(Transform* parent, const std::string& name, Vector2 position,
                         const std::string& caption);
// A local position in the coin wallet's space for a point of the canvas (reference pixels from its
// centre), for CoinTarget objects made under the wallet.
Vector3 WalletPoint(Vector2 canvasPoint);

}  // namespace SideModeParts
