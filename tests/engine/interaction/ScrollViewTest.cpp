// Scroll views under a finger: dragging, the glide after a quick swipe, the spring back past an
// edge, scrollbars, and an inner list that hands sideways drags to an outer paging view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/interaction/InteractionScene.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Passes drags that go mostly sideways from an inner vertical list to an outer scroll view,
// the way a paging view's helper does.
class HandSidewaysDragsOut : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit HandSidewaysDragsOut(ScrollView* outer) : _outer(outer) {}
    void OnBeginDrag(PointerEventData& data) override {
        Vector2 d = data.position - data.pressPosition;
        _passing = std::fabs(d.x) > std::fabs(d.y);
        if (!_passing) return;
        GetObject().GetComponent<ScrollView>()->SetEnabled(false);
        _outer->OnBeginDrag(data);
    }
    void OnDrag(PointerEventData& data) override {
        if (_passing) _outer->OnDrag(data);
    }
    void OnEndDrag(PointerEventData& data) override {
        if (!_passing) return;
        _passing = false;
        GetObject().GetComponent<ScrollView>()->SetEnabled(true);
        _outer->OnEndDrag(data);
    }

private:
    ScrollView* _outer;
    bool _passing = false;
};

class ScrollViewTest : public InteractionScene {
protected:
    // A 400 x 400 viewport at (500, 1000) with a content of the given size, its top-left corner
    // at the viewport's top-left corner.
    ScrollView* NewScrollView(const std::string& name, Vector2 contentSize, Object* parent, Vector2 centre = {500, 1000}) {
        Object* view = Rect(name, centre, {400, 400}, parent);
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        Object* content = Object::CreateRect(name + "Content", view);
        content->Transform().SetAnchors({0, 1}, {0, 1});
        content->Transform().SetPivot({0, 1});
        content->Transform().SetSizeDelta(contentSize);
        content->Transform().SetAnchoredPosition({0, 0});
        auto* scroll = view->AddComponent<ScrollView>();
        scroll->SetContent(content);
        return scroll;
    }
    Vector2 ContentPosition(ScrollView* scroll) { return scroll->Content()->Transform().AnchoredPosition(); }
};

}  // namespace

TEST_F(ScrollViewTest, AVerticalDragMovesTheContentThenItGlidesAndSlowsDown) {
    // Given a vertical list twice as tall as its view
    ScrollView* scroll = NewScrollView("List", {400, 800}, canvas);
    scroll->SetHorizontal(false);
    Frame();

    // When the finger drags it up by 150 units and holds still for a frame
    Input::InjectTouchDown(1, {500, 900});
    Frame();
    for (int i = 1; i <= 5; ++i) {
        Input::InjectTouchMove(1, {500 + 40.f * i, 900 + 30.f * i});
        Frame();
    }
    // Then it followed the finger upwards only
    EXPECT_FLOAT_EQ(ContentPosition(scroll).x, 0);
    EXPECT_NEAR(ContentPosition(scroll).y, 150, 0.01);
    EXPECT_GT(scroll->Velocity().y, 0);

    // When the finger lets go
    Input::InjectTouchUp(1, {700, 1050});
    Frame();
    float afterRelease = ContentPosition(scroll).y;
    float speed = scroll->Velocity().y;
    Frame(3);
    // Then the content glides on, ever slower, and never beyond where the list ends
    EXPECT_GT(ContentPosition(scroll).y, afterRelease);
    EXPECT_LT(scroll->Velocity().y, speed);
    Frame(120);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
    EXPECT_LE(ContentPosition(scroll).y, 400.01f);
}

TEST_F(ScrollViewTest, PulledPastItsEdgeTheContentSpringsBack) {
    // Given a vertical list at its top
    ScrollView* scroll = NewScrollView("List", {400, 800}, canvas);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    Frame();

    // When the finger pulls it 200 units down past its top
    Input::InjectTouchDown(1, {500, 1100});
    Frame();
    Input::InjectTouchMove(1, {500, 900});
    Frame();
    // Then it follows less than the finger (rubber band)
    float pulled = ContentPosition(scroll).y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -190);

    // When the finger lets go, the content comes back to the edge within a second
    Input::InjectTouchUp(1, {500, 900});
    Frame(30);
    EXPECT_NEAR(ContentPosition(scroll).y, 0, 0.5);
}

TEST_F(ScrollViewTest, NormalizedPositionAndScrollbarFollowEachOther) {
    // Given a vertical list with a scrollbar whose track is 400 units tall
    ScrollView* scroll = NewScrollView("List", {400, 800}, canvas);
    scroll->SetHorizontal(false);
    Object* track = Rect("Scrollbar", {800, 1000}, {40, 400}, canvas);
    track->AddComponent<Image>();
    auto* bar = track->AddComponent<Scrollbar>();
    Object* handle = Object::CreateRect("Handle", track);
    handle->Transform().SetSizeDelta({0, 0});
    handle->AddComponent<Image>();
    bar->SetHandle(handle);
    scroll->SetVerticalScrollbar(bar);
    Frame();

    // Then at the top the list reads 1 and the bar shows half of it
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
    EXPECT_NEAR(bar->Size(), 0.5f, 1e-4);
    EXPECT_NEAR(bar->Value(), 1, 1e-4);

    // When the position is set to the bottom, the content moves up by the hidden 400 units
    scroll->SetVerticalNormalizedPosition(0);
    Frame();
    EXPECT_NEAR(ContentPosition(scroll).y, 400, 0.01);
    EXPECT_NEAR(bar->Value(), 0, 1e-4);

    // When the player drags the bar's handle to the middle of the track
    Input::InjectTouchDown(1, {800, 900});
    Frame();
    Input::InjectTouchMove(1, {800, 1000});
    Frame();
    Input::InjectTouchUp(1, {800, 1000});
    Frame();
    // Then the list shows its middle
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-3);
    EXPECT_NEAR(ContentPosition(scroll).y, 200, 0.5);
}

TEST_F(ScrollViewTest, AnInnerListHandsSidewaysDragsToTheOuterPagingView) {
    // Given an outer horizontal view of two pages, and on its first page an inner vertical list
    ScrollView* outer = NewScrollView("Pages", {800, 400}, canvas);
    outer->SetVertical(false);
    outer->SetInertia(false);
    ScrollView* inner = NewScrollView("Grid", {400, 800}, outer->Content(), {200, 200});
    inner->SetHorizontal(false);
    inner->SetInertia(false);
    inner->GetObject().AddComponent<HandSidewaysDragsOut>(outer);
    Frame();

    // When the finger drags sideways across the inner list
    Drag({550, 1000}, {350, 1000}, 4);
    // Then the outer view moved and the inner list did not
    EXPECT_NEAR(ContentPosition(outer).x, -200, 0.5);
    EXPECT_FLOAT_EQ(ContentPosition(inner).y, 0);
    EXPECT_TRUE(inner->Enabled());

    // When the finger drags upwards on the inner list
    Drag({400, 900}, {400, 1100}, 4);
    // Then the inner list scrolled and the outer view stayed where it was
    EXPECT_NEAR(ContentPosition(inner).y, 200, 0.5);
    EXPECT_NEAR(ContentPosition(outer).x, -200, 0.5);
}

TEST_F(ScrollViewTest, ADragOnAButtonInsideAListScrollsInsteadOfClicking) {
    // Given a button inside a vertical list without inertia
    ScrollView* scroll = NewScrollView("List", {400, 800}, canvas);
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    int clicks = 0;
    Button* item = NewButton("Item", {200, 600}, {300, 150}, clicks, scroll->Content());
    Frame();

    // When a finger goes down on it and drags 100 units up before it lets go
    Drag({500, 1000}, {500, 1100}, 3);

    // Then the list moved with the button and the button was not clicked
    EXPECT_NEAR(ContentPosition(scroll).y, 100, 0.5);
    EXPECT_EQ(clicks, 0);

    // When the player then taps the button where it is now, it is clicked
    Tap(SceneInspector::Centre(item->GetObject()));
    EXPECT_EQ(clicks, 1);
}
