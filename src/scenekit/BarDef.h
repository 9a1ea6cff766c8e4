#pragma once
// Progress bars: a frame with a fill image that grows from the left as its fillAmount goes from 0 to
// 1. A BarDef names what differs from the game's usual bar:
//
//     Bar bar = MakeBar(canvas, {.name = "ProgressBarClassic", .fillName = "ProgressFill",
//                                .position = {0, -540}});
//     controller->ProgressBarImage = bar.fill->gameObject;

#include <optional>
#include <string>

#include "platform/core/Math.h"

class Image;
class Transform;

namespace SceneKit {

struct BarDef {
    std::string name = "BarFrame";  // the frame's object; the fill is its child
    std::string fillName = "Bar";
    Vector2 position{};
    Vector2 size{560, 72};        // the frame
    Vector2 fillSize{524, 44};    // the fill, centred in the frame
    std::optional<float> fill{};  // the starting amount; without one the fill starts full
    std::string frameSprite = "ProgressFrame";
    std::string fillSprite = "ProgressFill";
};

struct Bar {
    Image* frame = nullptr;
    Image* fill = nullptr;
};

// Builds the frame and its fill under `parent`; neither takes taps.
Bar MakeBar(Transform* parent, const BarDef& def = {});

}  // namespace SceneKit
