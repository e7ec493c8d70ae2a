// Which pixels two frames' display lists say may differ, and a window's partial redraw against
// the whole frame drawn again, pixel for pixel.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/Object.h"
#include "engine/SteppedScene.h"
#include "engine/Sprite.h"
#include "engine/render/Display.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Stands in for a drawn mesh: the hash tells whether its look changed, the bounds which pixels it
// may touch.
struct Item {
    std::uint64_t hash;
    PixelRect bounds;
};

// The order of the items is the drawing order, and the size is that of the whole frame.
DisplayList ListOf(std::initializer_list<Item> items, int w = 100, int h = 100) {
    DisplayList list;
    list.Clear(w, h);
    for (const Item& i : items) {
        DisplayItem item;
        item.hash = i.hash;
        item.bounds = i.bounds;
        list.items.push_back(item);
    }
    return list;
}

// Counts overlapping pixels once per rectangle, so a result that covers the same pixels twice can
// exceed a case's maxArea.
long long AreaOf(const std::vector<PixelRect>& rects) {
    long long area = 0;
    for (const PixelRect& r : rects) area += r.Area();
    return area;
}

// One rectangle must hold r entirely; two that cover it only together do not count.
bool Covers(const std::vector<PixelRect>& rects, const PixelRect& r) {
    for (const PixelRect& c : rects)
        if (c.Intersect(r) == r) return true;
    return false;
}

// Disjoint squares of 100 pixels each, so areas simply add up, and two of them are just 2% of the
// 100 x 100 frame.
const PixelRect A{0, 0, 10, 10}, B{20, 20, 10, 10}, C{50, 50, 10, 10}, D{80, 0, 10, 10};

TEST(DisplayList, ChangedPixelsAreWhereMeshesCameWentOrChanged) {
    DisplayList before = ListOf({{1, A}, {2, B}, {3, C}});
    // Bounds the answer from both sides: mustCover catches a change that is missed, maxArea
    // catches redrawing too much. A moved mesh needs both its old place (B) and its new one (D),
    // 200 pixels in all.
    struct Case {
        const char* what;
        DisplayList after;
        std::vector<PixelRect> mustCover;
        long long maxArea;
    };
    const Case cases[] = {
        {"the same frame", ListOf({{1, A}, {2, B}, {3, C}}), {}, 0},
        {"one mesh changed", ListOf({{1, A}, {9, B}, {3, C}}), {B}, B.Area()},
        {"one mesh moved away", ListOf({{1, A}, {5, D}, {3, C}}), {B, D}, B.Area() + D.Area()},
        {"a mesh added on top", ListOf({{1, A}, {2, B}, {3, C}, {4, D}}), {D}, D.Area()},
        {"a mesh gone", ListOf({{1, A}, {3, C}}), {B}, B.Area()},
        // Drawn in another order, overlapping meshes show another picture: one of them is redrawn.
        {"two meshes swapped", ListOf({{2, B}, {1, A}, {3, C}}), {}, A.Area() + B.Area()},
    };
    for (const Case& c : cases) {
        std::vector<PixelRect> changed = c.after.ChangedSince(before);
        for (const PixelRect& r : c.mustCover) EXPECT_TRUE(Covers(changed, r)) << c.what;
        EXPECT_LE(AreaOf(changed), c.maxArea) << c.what;
    }
    // The swapped case above names no rectangle to cover, since redrawing either mesh will do, so
    // an empty answer would pass there and has to be ruled out here.
    EXPECT_FALSE(ListOf({{2, B}, {1, A}, {3, C}}).ChangedSince(before).empty()) << "order matters";
}

TEST(DisplayList, ANewSizeOrMostOfTheScreenIsTheWholeScreen) {
    DisplayList before = ListOf({{1, A}});
    // The only item is unchanged, so the new width alone must cause the full redraw.
    EXPECT_EQ(ListOf({{1, A}}, 120, 100).ChangedSince(before), (std::vector<PixelRect>{{0, 0, 120, 100}}));
    // 90 x 90 is 8100 of 10000 pixels, 81% of the frame, and the answer is rounded up to all of
    // it.
    DisplayList big = ListOf({{2, {0, 0, 90, 90}}});
    EXPECT_EQ(big.ChangedSince(before), (std::vector<PixelRect>{{0, 0, 100, 100}}));
}

TEST(DisplayList, ManySmallChangesAreJoinedIntoAFewRectangles) {
    DisplayList before, after;
    before.Clear(1000, 1000);
    after.Clear(1000, 1000);
    // Each item keeps its bounds but gets a hash found nowhere in the other list (100 to 139
    // against 1000 to 1039), so all 40 count as changed. They are spread over five rows, 200
    // pixels apart.
    for (int i = 0; i < 40; ++i) {
        DisplayItem item;
        item.bounds = {i * 24, (i % 5) * 200, 8, 8};
        item.hash = 100 + i;
        before.items.push_back(item);
        item.hash = 1000 + i;
        after.items.push_back(item);
    }
    // The 6 caps the number of rectangles. Joining may take in unchanged pixels, so the area is
    // not checked, only that no changed item is left out.
    std::vector<PixelRect> changed = after.ChangedSince(before, 6);
    EXPECT_LE(changed.size(), 6u);
    for (const DisplayItem& item : after.items) EXPECT_TRUE(Covers(changed, item.bounds));
}

// A headless display that draws only what changed, as a window does, checked against the whole
// frame drawn again after every change.
class PartialRedrawTest : public SteppedScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DisplayOptions options;
        options.headless = true;
        options.width = 400;
        options.height = 600;
        options.safeArea = {0, 0, 400, 600};
        options.software = GetParam();
        options.partialRedraw = true;
        std::string error;
        display = Display::Create(options, &error);
        // A fatal failure here keeps the test body from running, so the tests may use display
        // without checking it.
        ASSERT_TRUE(display) << error;
        root = Object::CreateRect("Canvas");
        root->AddComponent<ui::Canvas>();
    }

    // The centre is measured from the parent's top-left corner with y downwards. Anchored
    // positions grow upwards, hence the minus sign: a centre of (100, 100) becomes (100, -100).
    ui::Image* Box(const char* name, Object* parent, Vector2 centre, Vector2 size, Color color) {
        Object* o = Object::CreateRect(name, parent);
        o->Transform().SetAnchors({0, 1}, {0, 1});
        o->Transform().SetSizeDelta(size);
        o->Transform().SetAnchoredPosition({centre.x, -centre.y});
        auto* image = o->AddComponent<ui::Image>();
        image->SetColor(color);
        return image;
    }

    // Draws what changed, then the whole frame, and compares; the pixels the partial redraw drew.
    long long ExpectSameAsWhole(const char* what) {
        Step();
        display->DrawFrame();
        // Has to be read before DrawWhole, so that the count belongs to the partial redraw.
        long long drawn = display->LastDrawnPixels();
        std::vector<std::uint8_t> partial = display->ReadPixels();
        display->DrawWhole();
        std::vector<std::uint8_t> whole = display->ReadPixels();
        EXPECT_EQ(partial.size(), whole.size()) << what;
        std::size_t differing = 0;
        // A size mismatch above does not stop the function, so the loop keeps within the shorter
        // buffer. It counts differing bytes, not pixels.
        for (std::size_t i = 0; i < partial.size() && i < whole.size(); ++i) differing += partial[i] != whole[i];
        EXPECT_EQ(differing, 0u) << what;
        return drawn;
    }

    std::unique_ptr<Display> display;
    Object* root = nullptr;
};

TEST_P(PartialRedrawTest, EveryKindOfChangeLooksAsIfTheWholeFrameWereDrawn) {
    Box("Back", root, {200, 300}, {400, 600}, {0.2f, 0.3f, 0.4f, 1});
    ui::Image* red = Box("Red", root, {100, 100}, {120, 120}, {1, 0, 0, 1});
    // Overlaps the red box from (90, 90) to (160, 160) and is half transparent, so whatever
    // changes beneath it must be blended again, not just painted over.
    ui::Image* green = Box("Green", root, {150, 150}, {120, 120}, {0, 1, 0, 0.5f});
    Object* group = &Box("Group", root, {300, 400}, {150, 150}, {1, 1, 1, 1})->GetObject();
    group->AddComponent<ui::CanvasGroup>();
    ui::Image* inGroup = Box("InGroup", group, {40, 40}, {60, 60}, {0, 0, 1, 1});
    Object* window = &Box("Window", root, {120, 480}, {160, 100}, {1, 1, 0, 1})->GetObject();
    window->AddComponent<ui::Mask>();
    ui::Image* wide = Box("Wide", window, {80, 50}, {300, 40}, {0.5f, 0, 0.5f, 1});
    auto* label = Object::CreateRect("Label", root)->AddComponent<ui::Text>();
    label->GetObject().Transform().SetSizeDelta({300, 60});
    label->SetText("Score 1");

    // Must be the first call, as nothing has been drawn yet and all 240000 pixels are due. The
    // second follows without a change and must draw none.
    EXPECT_EQ(ExpectSameAsWhole("first frame"), 400 * 600);
    EXPECT_EQ(ExpectSameAsWhole("nothing changed"), 0);

    // A shift of 10 to the right: old and new place together span 130 x 120 = 15600 pixels, well
    // under the limit of 60000.
    red->GetObject().Transform().SetAnchoredPosition({110, -100});
    long long moved = ExpectSameAsWhole("moved under a translucent one");
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 400 * 600 / 4) << "a small move redraws a small part";
    green->SetColor({0, 1, 1, 0.5f});
    ExpectSameAsWhole("colour");
    green->GetObject().SetSiblingIndex(1);  // just above the back, below the red one
    ExpectSameAsWhole("drawing order");
    // The alpha is set on the group alone, yet the blue box inside it must be redrawn too.
    group->GetComponent<ui::CanvasGroup>()->SetAlpha(0.3f);
    ExpectSameAsWhole("group alpha");
    // A hidden box is absent from the new frame, so only its place in the previous one tells what
    // to redraw.
    inGroup->GetObject().SetActive(false);
    ExpectSameAsWhole("hidden");
    // The strip is 300 wide in a window of 160 and sticks out on both sides before and after the
    // move, so the redraw must still keep to the mask.
    wide->GetObject().Transform().SetAnchoredPosition({140, -50});
    ExpectSameAsWhole("scrolled inside a mask");
    label->SetText("Score 12");
    ExpectSameAsWhole("text");
}

// Runs the whole sequence once per renderer; the flag reaches options.software through GetParam.
INSTANTIATE_TEST_SUITE_P(Renderers, PartialRedrawTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });

}  // namespace
