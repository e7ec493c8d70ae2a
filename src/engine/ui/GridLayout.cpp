/*
 * Computes a grid from the number of active children and writes size, anchors and position to each
 * of them. CountCells settles columns and rows for both the public counts and SetLayout, so these
 * agree. SetLayout then aligns the whole block of cells in the padded rectangle and walks the
 * children in sibling order, turning a running index into a cell. Nothing is cached, so each call
 * works from the current children and settings.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"

namespace engine::ui {

int GridLayout::ActiveChildCount() const {
    int count = 0;
    const Object& object = GetObject();
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i)->ActiveSelf()) ++count;
    return count;
}

void GridLayout::CountCells(int childCount, int& columns, int& rows) const {
    // With no children the counts are 1 by 1, so callers never divide by zero.
    columns = rows = 1;
    if (childCount <= 0) return;
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = _constraintCount;
        // Rounds up, so a part-filled last row counts: 7 children in 3 columns give (7 + 2) / 3 =
        // 3 rows. The column count stays as set even with fewer children.
        rows = (childCount + columns - 1) / columns;
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = _constraintCount;
        columns = (childCount + rows - 1) / rows;
    } else {
        Vector2 size = GetObject().Transform().Size();
        float width = size.x - _padding.left - _padding.right;
        float height = size.y - _padding.top - _padding.bottom;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit
        // from rounding down to 2. A cell wider than the rectangle still gets one column.
        int fitColumns = _cellSize.x + _spacing.x <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((width + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x))));
        int fitRows = _cellSize.y + _spacing.y <= 0 ? 1 : std::max(1, static_cast<int>(std::floor((height + _spacing.y + 0.001f) / (_cellSize.y + _spacing.y))));
        if (_startAxis == GridStartAxis::Horizontal) {
            columns = std::min(fitColumns, childCount);
            rows = (childCount + columns - 1) / columns;
        } else {
            rows = std::min(fitRows, childCount);
            columns = (childCount + rows - 1) / rows;
        }
    }
}

int GridLayout::ColumnCount() const {
    int columns, rows;
    CountCells(ActiveChildCount(), columns, rows);
    return columns;
}

int GridLayout::RowCount() const {
    int columns, rows;
    CountCells(ActiveChildCount(), columns, rows);
    return rows;
}

void GridLayout::SetLayout() {
    const Object& object = GetObject();
    int count = ActiveChildCount();
    if (count == 0) return;
    int columns, rows;
    CountCells(count, columns, rows);

    Rect rect = object.Transform().LocalRect();
    Vector2 used{columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
    float innerWidth = rect.width - _padding.left - _padding.right;
    float innerHeight = rect.height - _padding.top - _padding.bottom;
    // Relies on the order of ChildAlignment, three columns per row: MiddleRight is 5, so 5 % 3 = 2
    // gives 1 (right) and 5 / 3 = 1 gives 0.5 (middle).
    int alignment = static_cast<int>(_alignment);
    float alignX = (alignment % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    float alignY = (alignment / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    // Top-left corner of the block of cells, in the rectangle's local units (y up).
    float left = rect.x + _padding.left + (innerWidth - used.x) * alignX;
    float top = rect.y + rect.height - _padding.top - (innerHeight - used.y) * alignY;

    bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    int index = 0;
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object* child = object.Child(i);
        // Inactive children take no index, so they leave no gap in the grid.
        if (!child->ActiveSelf()) continue;
        int column, row;
        if (_startAxis == GridStartAxis::Horizontal) {
            column = index % columns;
            row = index / columns;
        } else {
            row = index % rows;
            column = index / rows;
        }
        // Mirroring the cell keeps the fill order but starts it at the other side: in 3 columns,
        // column 0 becomes 2.
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        ++index;

        engine::Transform& t = child->Transform();
        t.SetIsRect(true);
        // Cells are placed from the parent's centre, whatever anchors the child had.
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetSizeDelta(_cellSize);
        Vector2 cellCentre{left + column * (_cellSize.x + _spacing.x) + _cellSize.x / 2,
                           top - row * (_cellSize.y + _spacing.y) - _cellSize.y / 2};
        Vector2 pivot = t.Pivot();
        // Moves from the cell's centre to where the child's pivot belongs: with pivot x 0 and a
        // cell 100 wide, the position is 50 left of the centre.
        Vector2 position = cellCentre + Vector2{(pivot.x - 0.5f) * _cellSize.x, (pivot.y - 0.5f) * _cellSize.y};
        // The anchor reference is the parent's centre; LocalRect is relative to the pivot.
        Vector2 rectCentre = rect.Center();
        t.SetAnchoredPosition(position - rectCentre);
    }
}

}  // namespace engine::ui
