/*
 * Pages a scroll view with injected touches, so that a gesture travels through input and event
 * handling before it reaches ScrollSnapRect. The fixture builds the view, starts it on page 0 and
 * notes its centre, where every swipe begins. Both tests move the finger equally far and differ
 * only in the number of frames, which decides between turning the page and snapping back.
 */
#include <gtest/gtest.h>

#include <string>

#include "SteppedScene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScrollSnapRect.h"

using engine::Object;
using engine::Vector2;

namespace {

// Given a five-page view 1000 units wide in the middle of a 9:16 phone's canvas, touched by a finger.
class PagingTouchTest : public ::testing::Test {
protected:
    // The screen settings are global, so the old ones are saved before the body changes them and
    // the destructor restores them.
    PagingTouchTest()
        : _width(engine::Screen::Width()), _height(engine::Screen::Height()), _dpi(engine::Screen::Dpi()),
          _safe(engine::Screen::SafeArea()) {
        engine::Screen::Set(1080, 1920, 420, {0, 0, 1080, 1920});
        Object::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        Object* canvas = Object::CreateRect("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        Object* view = Object::CreateRect("Scroller", canvas);
        view->Transform().SetSizeDelta({1000, 600});
        view->AddComponent<engine::ui::Image>();
        auto* scroll = view->AddComponent<engine::ui::ScrollView>();
        scroll->SetVertical(false);
        // Without inertia the view does not coast after the release, so the glide alone brings the
        // content to rest.
        scroll->SetInertia(false);
        content = Object::CreateRect("Content", view);
        for (int i = 0; i < 5; ++i) Object::CreateRect("Page" + std::to_string(i), content);
        scroll->SetContent(content);
        snap = view->AddComponent<ScrollSnapRect>();
        // The pages are already in the content at this point, since the page positions are worked
        // out from them.
        snap->DelayedStart();
        snap->SetPage(0);
        stepped.Step();
        centre = view->Transform().Position().XY();
    }
    ~PagingTouchTest() override { engine::Screen::Set(_width, _height, _dpi, _safe); }

    // Down, a first move past the drag threshold, then `distance` more in `frames` equal moves,
    // released where the last move ended.
    void Swipe(float distance, int frames) {
        Vector2 at = centre;
        engine::Input::InjectTouchDown(1, at);
        stepped.Step();
        at.x -= 20;
        engine::Input::InjectTouchMove(1, at);
        stepped.Step();
        // The distance is split over frames - 1 moves, so frames must be at least 2. Swipe(150, 6)
        // makes five moves of 30 after the first 20, and the finger goes left, towards later
        // pages.
        for (int i = 0; i < frames - 1; ++i) {
            at.x -= distance / (frames - 1);
            engine::Input::InjectTouchMove(1, at);
            stepped.Step();
        }
        engine::Input::InjectTouchUp(1, at);
        stepped.Step();
        // The limit of 300 steps keeps a glide that never ends from hanging the test.
        for (int i = 0; i < 300 && snap->IsGliding(); ++i) stepped.Step();
    }

    SteppedScene stepped;
    Object* content = nullptr;
    ScrollSnapRect* snap = nullptr;
    Vector2 centre;

private:
    int _width, _height;
    float _dpi;
    engine::Rect _safe;
};

TEST_F(PagingTouchTest, AFastSwipeOf150UnitsTurnsOnePage) {
    // The travel is far less than half of a 1000-unit page, so snapping to the nearest page would
    // stay on page 0; the speed is what turns it.
    Swipe(150, 6);  // 0.2 s from the first drag to the release
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(content->Transform().AnchoredPosition(), snap->PagePositions()[1]);
}

TEST_F(PagingTouchTest, TheSameSwipeTakingLongerSnapsBack) {
    // Ten moves of 15 cover the same distance as before, so only the time differs.
    Swipe(150, 11);  // about 0.35 s
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(content->Transform().AnchoredPosition(), snap->PagePositions()[0]);
}

}  // namespace
