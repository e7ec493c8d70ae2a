/*
 * Checks where transforms place rectangles and points, with expected corners worked out by hand in
 * world units. The fixture puts a child rectangle under a 1000 x 500 parent; the tests set
 * anchors, pivot, size, rotation or scale on it and read back its world corners or size. The last
 * test uses plain objects instead, to follow positions down a chain of parents and across a change
 * of parent.
 */
#include "engine/Transform.h"

#include "engine/Object.h"
#include "engine/SteppedScene.h"

using namespace engine;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // A NaN fails each comparison, so a broken result is reported as a mismatch and does not slip
    // through.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// A 1000 x 500 canvas-like rectangle centred on the origin, as interface elements have above them.
class TransformTest : public SteppedScene {
protected:
    TransformTest() { parent->Transform().SetSizeDelta({1000, 500}); }

    // The order of these members matters: the child needs its parent, and the reference needs the
    // child.
    Object* parent = Object::CreateRect("Parent");
    Object* child = Object::CreateRect("Child", parent);
    Transform& rect = child->Transform();
};

}  // namespace

TEST_F(TransformTest, AnchorsPivotAndSizeLayOutARectangleAgainstItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Vector3 bottomLeft, topRight;
    };
    // Take the top-left case: the parent's corner is (-500, 250), and the anchored position (10,
    // -20) puts the pivot at (-490, 230). The pivot is the rectangle's own top-left, so a size of
    // 100 x 50 reaches from (-490, 180) to (-390, 230).
    const Case cases[] = {
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-490, -245, 0}, {490, 245, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {-490, 180, 0}, {-390, 230, 0}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {200, 100}, {-5, 5}, {295, -245, 0}, {495, -145, 0}},
        {"middle half, full height", {0.25f, 0}, {0.75f, 1}, {0.5f, 0}, {0, -100}, {0, 50}, {-250, -200, 0}, {250, 200, 0}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.2f, 0.7f}, {100, 100}, {0, 0}, {-20, -70, 0}, {80, 30, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        auto corners = rect.WorldCorners();
        EXPECT_TRUE(Near(corners[0], c.bottomLeft));
        EXPECT_TRUE(Near(corners[2], c.topRight));
        EXPECT_TRUE(Near({rect.Size().x, rect.Size().y, 0}, c.topRight - c.bottomLeft));
    }
}

TEST_F(TransformTest, SizesFollowTheParentAlongStretchedAxesOnly) {
    rect.SetAnchors({0, 0.5f}, {1, 0.5f});
    rect.SetSize({300, 80});
    // On a stretched axis the delta is added to the anchored span: 300 = 1000 - 700. When the
    // parent grows to 1200, the width becomes 500, while the height, anchored to a single line,
    // stays 80.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{-700, 80}));
    parent->Transform().SetSizeDelta({1200, 900});
    EXPECT_EQ(rect.Size(), (Vector2{500, 80}));
}

TEST_F(TransformTest, WorldCornersFollowRotationScaleAndTheParentsPosition) {
    parent->Transform().SetAnchoredPosition({10, 20});
    rect.SetSizeDelta({100, 50});
    rect.SetLocalEulerAngles({0, 0, 90});
    rect.SetLocalScale({2, 2, 1});
    auto corners = rect.WorldCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right in the rectangle's own axes. The
    // first starts at (-50, -25), doubles to (-100, -50), turns by 90 degrees to (50, -100) and
    // moves with the parent by (10, 20) to (60, -80).
    EXPECT_TRUE(Near(corners[0], {60, -80, 0}));
    EXPECT_TRUE(Near(corners[1], {-40, -80, 0}));
    EXPECT_TRUE(Near(corners[2], {-40, 120, 0}));
    EXPECT_TRUE(Near(corners[3], {60, 120, 0}));
}

TEST_F(TransformTest, MovingThePivotKeepsTheRectangleWhereItWas) {
    struct Setup {
        const char* name;
        Vector2 anchorMin, anchorMax;
        float degrees;
        Vector3 scale;
        bool transformedParent;
    };
    const Setup setups[] = {
        {"plain", {0.5f, 0.5f}, {0.5f, 0.5f}, 0, {1, 1, 1}, false},
        {"rotated and scaled", {0.5f, 0.5f}, {0.5f, 0.5f}, 30, {2, 0.5f, 1}, false},
        {"stretched, rotated, scaled", {0.1f, 0.2f}, {0.6f, 0.9f}, -45, {1.5f, 1.5f, 1}, false},
        {"under a rotated, scaled parent", {0, 1}, {0, 1}, 10, {0.8f, 1.2f, 1}, true},
    };
    // Includes a pivot outside the rectangle, which is allowed.
    const Vector2 pivots[] = {{0, 0}, {1, 1}, {0.25f, 0.8f}, {0.5f, 0.5f}, {1, 0}, {-0.5f, 1.5f}};
    for (const Setup& s : setups) {
        for (Vector2 pivot : pivots) {
            SCOPED_TRACE(std::string(s.name) + ", pivot " + std::to_string(pivot.x) + ", " + std::to_string(pivot.y));
            // Everything is set afresh in each round, because moving the pivot in the last one
            // changed the rectangle's layout values.
            parent->Transform().SetLocalEulerAngles({0, 0, s.transformedParent ? 25.f : 0.f});
            parent->Transform().SetLocalScale(s.transformedParent ? Vector3{1.5f, 0.75f, 1} : Vector3::One());
            rect.SetAnchors(s.anchorMin, s.anchorMax);
            // Differs from every pivot tried, so each round really moves it.
            rect.SetPivot({0.3f, 0.6f});
            rect.SetSizeDelta({120, 60});
            rect.SetAnchoredPosition({40, -30});
            rect.SetLocalEulerAngles({0, 0, s.degrees});
            rect.SetLocalScale(s.scale);
            auto before = rect.WorldCorners();
            rect.SetPivotKeepingPosition(pivot);
            auto after = rect.WorldCorners();
            EXPECT_EQ(rect.Pivot(), pivot);
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(after[i], before[i])) << "corner " << i;
        }
    }
}

TEST_F(TransformTest, PlainTransformsComposeThroughTheirParents) {
    Object* holder = Object::Create("Holder");
    Object* item = Object::Create("Item", holder);
    holder->Transform().SetLocalPosition({10, 0, 0});
    holder->Transform().SetLocalEulerAngles({0, 0, 90});
    holder->Transform().SetLocalScale({2, 2, 2});
    item->Transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0, 2, 0) and
    // moves to (10, 2, 0).
    EXPECT_TRUE(Near(item->Transform().Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(holder->Transform().InverseTransformPoint(item->Transform().Position()), {1, 0, 0}));

    Object* elsewhere = Object::Create("Elsewhere");
    elsewhere->Transform().SetLocalPosition({-5, 5, 0});
    // Passing true keeps the world placement. The new parent is unscaled, so the item has to take
    // on the scale of 2 it used to get from the holder.
    item->SetParent(elsewhere, true);
    EXPECT_TRUE(Near(item->Transform().Position(), {10, 2, 0}));
    EXPECT_TRUE(Near(item->Transform().LossyScale(), {2, 2, 2}));
}
