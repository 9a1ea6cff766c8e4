#pragma once
// A vertical scroll list: a clipping view that catches drags, and a content that grows with its
// grid of cells from the top down. Items go under the content; the list scrolls once they overflow.

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace SceneKit {

struct ScrollListDef {
    std::string name;  // the view; the content is "<name>Content"
    Vector2 position{};
    Vector2 viewSize{620, 680};
    Vector2 cell{180, 180};
    int columns = 3;
    Vector2 spacing{18, 14};
    float padding = 6;  // above the first row and below the last
};

// Builds the list under `parent`; returns the content.
GameObject* ScrollList(Transform* parent, const ScrollListDef& def);

}  // namespace SceneKit
