#pragma once
// Lays the children out in cells of `cellSize`, filling rows first (or columns first with
// startAxis Vertical). The number of columns comes from the constraint: a fixed column count, a
// fixed row count (one row makes a horizontal strip, as the hub's pager pages are), or as many as
// fit the group's width.

#include "platform/ui/LayoutGroup.h"

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
    // Columns and rows used for `count` children in the current rectangle.
    void GridSize(int count, int& columns, int& rows) const;
};
