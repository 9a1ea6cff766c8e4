#pragma once
// The painter's slime sheets: a button over the paint tray opens a picker of the slimes to paint
// on, the plain one and the shop's slime textures. Bought textures change the slime at once; the
// others wear their lock and price and are bought there when the balance pays for them.

#include "platform/core/GameObject.h"

namespace SceneKit {
class SceneShell;
}
class SlimePainter;

namespace PainterSheets {

// Adds the picker's button to `tray` (so it leaves with the tray and hides for the capture) and
// the picker to `shell`; returns the picker.
GameObject* Build(SceneKit::SceneShell& shell, SlimePainter& painter, Transform* tray);

}  // namespace PainterSheets
