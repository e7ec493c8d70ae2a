// Touch hits on single graphics: rotated and scaled rectangles, pictures with a minimum alpha or
// an alpha cut-off, masks (rectangle and picture-shaped) and canvas-group flags.
#include <gtest/gtest.h>

#include "engine/SteppedScene.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace engine;
using namespace engine::ui;

namespace {
// 4 x 4 pixels: the left half transparent, the right half opaque, the top-right pixel at alpha 0.3.
std::shared_ptr<Sprite> HalfSprite() {
    std::vector<std::uint8_t> px(4 * 4 * 4, 255);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            std::uint8_t& a = px[(y * 4 + x) * 4 + 3];
            a = x < 2 ? 0 : 255;
            if (x == 3 && y == 0) a = 77;
        }
    return Sprite::FromPixels(4, 4, std::move(px), "half");
}

class HitTest : public SteppedScene {
protected:
    Object* Element(Vector2 position, Vector2 size, Object* parent = nullptr) {
        Object* o = Object::CreateRect("Element", parent);
        o->Transform().SetSizeDelta(size);
        o->Transform().SetAnchoredPosition(position);
        return o;
    }
};
}  // namespace

TEST_F(HitTest, RectangleFollowsRotationAndScale) {
    // Given a 200 x 100 image at (500, 500), rotated a quarter turn and scaled by its parent
    Object* parent = Element({500, 500}, {10, 10});
    parent->Transform().SetLocalScale({2, 2, 1});
    Object* o = Element({0, 0}, {100, 50}, parent);
    o->Transform().SetLocalEulerAngles({0, 0, 90});
    auto* image = o->AddComponent<Image>();

    struct Case { Vector2 point; bool hit; };
    const Case cases[] = {
        {{500, 500}, true},   // centre
        {{500, 590}, true},   // along the rotated long side
        {{590, 500}, false},  // where the long side was before rotating
        {{549, 500}, true},   // just inside the short side
        {{551, 500}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(image->HitTest(c.point), c.hit) << c.point.x << ", " << c.point.y;
}

TEST_F(HitTest, AlphaThresholdAndCutoffLetTransparentPixelsThrough) {
    // Given a picture transparent on its left half, at (0, 0) with size 400 x 400
    Object* o = Element({0, 0}, {400, 400});
    auto* image = o->AddComponent<Image>();
    image->SetSprite(HalfSprite());
    const Vector2 left{-100, 0}, right{100, 0}, faintCorner{190, 190};

    // Without a threshold the whole rectangle answers
    EXPECT_TRUE(image->HitTest(left));
    // With one, transparent pixels fall through
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    EXPECT_FALSE(image->HitTest(left));
    EXPECT_TRUE(image->HitTest(right));
    EXPECT_TRUE(image->HitTest(faintCorner));
    // An alpha cut-off above the faint pixel's alpha removes it too
    image->SetAlphaCutoff(0.5f);
    EXPECT_FALSE(image->HitTest(faintCorner));
    EXPECT_TRUE(image->HitTest(right));
    // Points outside the rectangle never hit
    EXPECT_FALSE(image->HitTest({300, 0}));
}

TEST_F(HitTest, PreservedAspectLeavesTheMarginsUntouchable) {
    Object* o = Element({0, 0}, {400, 200});
    auto* image = o->AddComponent<Image>();
    image->SetSprite(HalfSprite());  // square: drawn 200 x 200 in the middle
    image->SetPreserveAspect(true);
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    EXPECT_TRUE(image->HitTest({50, 0}));
    EXPECT_FALSE(image->HitTest({150, 0})) << "beyond the drawn picture";
}

TEST_F(HitTest, MaskContainsItsRectangleOrItsPicture) {
    Object* o = Element({100, 100}, {200, 200});
    auto* mask = o->AddComponent<Mask>();
    EXPECT_TRUE(mask->Contains({10, 10}));
    EXPECT_FALSE(mask->Contains({210, 100}));
    Rect clip = mask->WorldClipRect();
    EXPECT_FLOAT_EQ(clip.x, 0);
    EXPECT_FLOAT_EQ(clip.width, 200);

    // Picture-shaped: only where the mask's picture is not transparent
    o->AddComponent<Image>()->SetSprite(HalfSprite());
    mask->SetUsePictureShape(true);
    EXPECT_FALSE(mask->Contains({50, 100}));
    EXPECT_TRUE(mask->Contains({150, 100}));
}

TEST_F(HitTest, CanvasGroupsCombineDownTheTree) {
    Object* outer = Element({0, 0}, {100, 100});
    auto* outerGroup = outer->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    Object* inner = Element({0, 0}, {100, 100}, outer);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    Object* leaf = Element({0, 0}, {10, 10}, inner);

    EXPECT_FLOAT_EQ(CanvasGroup::AccumulatedAlpha(*leaf), 0.25f);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf));
    outerGroup->SetBlocksRaycasts(false);
    outerGroup->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*leaf));

    // A group that ignores its parents stops the chain
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::AccumulatedAlpha(*leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*leaf));
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*leaf));
    // A disabled group counts for nothing
    innerGroup->SetEnabled(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*leaf));
}

TEST_F(HitTest, HitDistanceFindsTheNearestPointThatTakesTouches) {
    // Given a picture transparent on its left half (x < 0 hits nothing), 400 x 400 at the origin
    Object* o = Element({0, 0}, {400, 400});
    auto* image = o->AddComponent<Image>();
    image->SetSprite(HalfSprite());
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    const Rect leftOfHundred{-1000, -1000, 1100, 2000};  // x up to 100

    struct Case {
        Vector2 point;
        float maxDistance;
        const Rect* area;
        float distance;  // negative: none within reach
    };
    const Case cases[] = {
        {{100, 0}, 50, nullptr, 0},            // on an opaque pixel
        {{-100, 0}, 150, nullptr, 100},        // across the transparent half
        {{-100, 0}, 80, nullptr, -1},          // out of reach
        {{300, 0}, 150, nullptr, 100},         // outside the rectangle
        {{300, 0}, 150, &leftOfHundred, -1},   // only what lies left of x = 100 counts
        {{150, 0}, 150, &leftOfHundred, 50},
    };
    for (const Case& c : cases) {
        float distance = image->HitDistance(c.point, c.maxDistance, c.area);
        if (c.distance < 0) EXPECT_LT(distance, 0) << c.point.x;
        else EXPECT_NEAR(distance, c.distance, c.maxDistance / 40) << c.point.x;
    }
    // A graphic far smaller than the reach is still found
    Object* dot = Element({0, 300}, {4, 4});
    auto* tiny = dot->AddComponent<Image>();
    EXPECT_NEAR(tiny->HitDistance({0, 380}, 120), 78, 1);
}
