#pragma once
// Base of the layout groups: components that place their object's active children (those with a
// RectTransform) during the layout pass. Placed children are anchored to the group's top-left
// corner; moving them by hand has no lasting effect while the group is enabled.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Resize the group's own rectangle to hold its children (a scroll view's content).
    bool fitToContent = false;

    virtual void ApplyLayout() = 0;

  protected:
    RectTransform* Self() const;
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at (x, down) from the group's top-left corner with the given size.
    static void Place(RectTransform* child, float x, float down, float width, float height);
};
