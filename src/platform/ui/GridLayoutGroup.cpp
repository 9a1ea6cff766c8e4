/*
 * Places children in equal cells inside the group's padding. ApplyLayout gets the column and row
 * counts from GridSize, measures the block of cells they make, optionally resizes the group to it,
 * then aligns the block as a whole and places each child by its index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

void GridLayoutGroup::GridSize(int count, int& columns, int& rows) const {
    int k = std::max(constraintCount, 1);
    count = std::max(count, 1);
    // A grid with fewer children than its fixed count is only as wide (or tall) as they are, so an
    // aligned short row sits centred or to the right as its alignment says.
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::min(k, count);
        // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (count + k - 1) / k;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::min(k, count);
        columns = (count + k - 1) / k;
    } else {
        float innerW = 0;
        if (RectTransform* self = Self()) innerW = self->rect().width - padding.left - padding.right;
        float step = cellSize.x + spacing.x;
        // The last column has no spacing after it, so one spacing is added to the width first: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = step > 0 ? std::max(1, static_cast<int>(std::floor((innerW + spacing.x) / step))) : 1;
        columns = std::min(columns, count);
        rows = (count + columns - 1) / columns;
    }
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* self = Self();
    if (!self) return;
    auto children = LayoutChildren();
    if (children.empty()) return;
    int n = static_cast<int>(children.size()), columns = 1, rows = 1;
    GridSize(n, columns, rows);
    float blockW = columns * cellSize.x + (columns - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    if (fitToContent) {
        self->SetSizeWithCurrentAnchors(0, blockW + padding.left + padding.right);
        self->SetSizeWithCurrentAnchors(1, blockH + padding.top + padding.bottom);
    }
    // Read after the resize above, because the alignment offsets below depend on the final size.
    Rect r = self->rect();
    float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
    float x0 = padding.left + (innerW - blockW) * HorizontalFraction(childAlignment);
    float y0 = padding.top + (innerH - blockH) * VerticalFractionFromTop(childAlignment);
    for (int i = 0; i < n; ++i) {
        // Filling columns first divides by rows: with 2 rows, child 3 lands in column 1, row 1.
        int col = startAxis == Axis::Horizontal ? i % columns : i / rows;
        int row = startAxis == Axis::Horizontal ? i / columns : i % rows;
        Place(children[static_cast<size_t>(i)], x0 + col * (cellSize.x + spacing.x),
              y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}
