// Places the active children of its object in a grid of equal cells: cell size, spacing and
// padding, a fixed column or row count or as many columns as fit, filled from a start corner,
// the whole grid aligned inside the rectangle. It lays out every frame while enabled; a disabled
// grid leaves its children where they are.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridStartAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
// Where the block of cells sits inside the rectangle when it is smaller than it.
enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayout : public Cloneable<GridLayout> {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { _startCorner = corner; }
    GridStartAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridStartAxis axis) { _startAxis = axis; }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment) { _alignment = alignment; }

    // Columns and rows the current children fill.
    int ColumnCount() const;
    int RowCount() const;
    // Places the children now (it also happens every frame while enabled).
    void SetLayout();

protected:
    void LateUpdate() override { SetLayout(); }
    void OnEnable() override { SetLayout(); }

private:
    int ActiveChildCount() const;
    void CountCells(int childCount, int& columns, int& rows) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Padding _padding;
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridStartAxis _startAxis = GridStartAxis::Horizontal;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    ChildAlignment _alignment = ChildAlignment::UpperLeft;
};

}  // namespace engine::ui
