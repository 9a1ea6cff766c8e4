/*
 * Builds a framed progress bar from a BarDef, with the fill as the frame's child, so it moves with
 * the frame.
 */
#include "scenekit/BarDef.h"

#include "platform/ui/Image.h"
#include "scenekit/Widgets.h"

namespace SceneKit {

Bar MakeBar(Transform* parent, const BarDef& def) {
    Bar bar;
    bar.frame = Plate(parent, def.name, def.frameSprite, def.position, def.size);
    bar.fill = Plate(bar.frame->transform, def.fillName, def.fillSprite, {0, 0}, def.fillSize);
    bar.fill->type = Image::Type::Filled;
    bar.fill->fillMethod = Image::FillMethod::Horizontal;
    // Without a value, the image keeps its own fill amount.
    if (def.fill) bar.fill->fillAmount = *def.fill;
    return bar;
}

}  // namespace SceneKit
