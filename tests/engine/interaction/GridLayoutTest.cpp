// Grid layouts: cells placed from the top-left corner, a fixed column count, the block aligned
// inside the rectangle, and children that keep their places once the grid is disabled.
#include <gtest/gtest.h>

#include "engine/interaction/InteractionScene.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/GridLayout.h"

using namespace engine;
using namespace engine::ui;

namespace {
class GridLayoutTest : public InteractionScene {
protected:
    // A 1000 x 1000 grid centred at (500, 1000) with n children.
    GridLayout* NewGrid(int children) {
        Object* o = Rect("Grid", {500, 1000}, {1000, 1000}, canvas);
        for (int i = 0; i < children; ++i) Object::CreateRect("Cell" + std::to_string(i), o);
        return o->AddComponent<GridLayout>();
    }
    Vector2 CellCentre(GridLayout* grid, int index) { return SceneInspector::Centre(*grid->GetObject().Child(index)); }
};
}  // namespace

TEST_F(GridLayoutTest, FixedColumnsFillRowsFromTheTopLeft) {
    // Given five cells of 200 x 100 with spacing 20 x 10 in three columns, aligned top-left
    GridLayout* grid = NewGrid(5);
    grid->SetCellSize({200, 100});
    grid->SetSpacing({20, 10});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    Frame();

    // Then they fill two rows, left to right, from the grid's top-left corner (0, 1500)
    EXPECT_EQ(grid->ColumnCount(), 3);
    EXPECT_EQ(grid->RowCount(), 2);
    struct Case { int index; Vector2 centre; };
    const Case cases[] = {{0, {100, 1450}}, {1, {320, 1450}}, {2, {540, 1450}}, {3, {100, 1340}}, {4, {320, 1340}}};
    for (const Case& c : cases) {
        Vector2 at = CellCentre(grid, c.index);
        EXPECT_NEAR(at.x, c.centre.x, 0.01) << c.index;
        EXPECT_NEAR(at.y, c.centre.y, 0.01) << c.index;
        EXPECT_EQ(grid->GetObject().Child(c.index)->Transform().Size(), Vector2(200, 100));
    }
}

TEST_F(GridLayoutTest, CentredAlignmentAndOtherCornersMoveTheBlock) {
    // Given four cells of 100 x 100 in two columns, centred in the rectangle
    GridLayout* grid = NewGrid(4);
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetAlignment(ChildAlignment::MiddleCenter);
    Frame();
    // Then the 200 x 200 block sits in the middle: the first cell is up and to the left
    EXPECT_NEAR(CellCentre(grid, 0).x, 450, 0.01);
    EXPECT_NEAR(CellCentre(grid, 0).y, 1050, 0.01);

    // When the grid starts at the lower-right corner, the first cell is the lower-right one
    grid->SetStartCorner(GridCorner::LowerRight);
    Frame();
    EXPECT_NEAR(CellCentre(grid, 0).x, 550, 0.01);
    EXPECT_NEAR(CellCentre(grid, 0).y, 950, 0.01);
}

TEST_F(GridLayoutTest, FlexibleGridTakesAsManyColumnsAsFitAndSkipsInactiveChildren) {
    // Given seven cells of 300 wide with spacing 60 in a 1000-wide rectangle, one of them inactive
    GridLayout* grid = NewGrid(7);
    grid->SetCellSize({300, 100});
    grid->SetSpacing({60, 0});
    grid->GetObject().Child(1)->SetActive(false);
    Frame();
    // Then two columns fit (300 + 60 + 300 + 60 + 300 > 1000) and the six active cells make three rows
    EXPECT_EQ(grid->ColumnCount(), 2);
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_NEAR(CellCentre(grid, 2).x, 510, 0.01);  // the second active cell
}

TEST_F(GridLayoutTest, ADisabledGridLeavesItsChildrenWhereTheyAre) {
    // Given a laid out grid
    GridLayout* grid = NewGrid(3);
    Frame();
    Vector2 before = CellCentre(grid, 2);

    // When it is disabled and a child is moved or a new child added
    grid->SetEnabled(false);
    grid->GetObject().Child(2)->Transform().SetAnchoredPosition({10, 10});
    Vector2 moved = CellCentre(grid, 2);
    Object::CreateRect("Late", &grid->GetObject());
    Frame(2);

    // Then nothing is laid out again
    EXPECT_EQ(CellCentre(grid, 2), moved);
    EXPECT_NE(moved, before);
}
