#pragma once
// Lays the children out in a row, left to right, `spacing` apart. Children keep their own sizes
// unless the group controls them: with childControlWidth and childForceExpandWidth the row's width
// is shared out evenly; with childControlHeight and childForceExpandHeight they fill the height.

#include "platform/ui/LayoutGroup.h"

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, LayoutGroup> {
  public:
    float spacing = 0;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    void ApplyLayout() override;
};
