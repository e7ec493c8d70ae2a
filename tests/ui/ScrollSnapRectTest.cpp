/*
 * Tests ScrollSnapRect and the components that hand drags on to it from a list inside a page. The
 * paging fixture builds a view with its buttons, replaces the static sound and click hooks, and
 * supplies a preference store in memory. Drags are simulated by calling the handlers directly
 * while the content is moved by hand and the scene is stepped, because the length of a swipe in
 * time decides its outcome. A derived fixture nests a vertical list in the first page and checks
 * which view receives a gesture.
 */
#include "ui/ScrollSnapRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SteppedScene.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "platform/PreferenceStore.h"
#include "ui/ScrollbarDragDisabler.h"
#include "ui/SecondScrollView.h"

using engine::Object;
using engine::Vector2;

namespace {

// The screen's safe area for one test, put back afterwards.
class ScreenShape {
public:
    ScreenShape(int width, int height)
        : _width(engine::Screen::Width()), _height(engine::Screen::Height()), _dpi(engine::Screen::Dpi()),
          _safe(engine::Screen::SafeArea()) {
        // The density is kept and the safe area covers the whole screen, so only the shape
        // changes. Shapes can be nested: each one restores what it found.
        engine::Screen::Set(width, height, _dpi, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }
    ~ScreenShape() { engine::Screen::Set(_width, _height, _dpi, _safe); }

private:
    int _width, _height;
    float _dpi;
    engine::Rect _safe;
};

// Given a horizontal paging view 1000 units wide with five pages and both buttons, on a 9:16 phone.
class PagingTest : public ::testing::Test {
protected:
    // The hooks are static and capture this fixture, so the destructor has to clear them before
    // the counters they use are gone.
    PagingTest() {
        platform::PreferenceStore::SetCurrent(store.get());
        ScrollSnapRect::PlayScrollerAudio = [this] { ++sounds; };
        ScrollSnapRect::CanClick = [this] { return canClick; };
    }
    ~PagingTest() override {
        // The store is released from global use here, before the unique_ptr member frees it.
        platform::PreferenceStore::SetCurrent(nullptr);
        ScrollSnapRect::PlayScrollerAudio = nullptr;
        ScrollSnapRect::CanClick = nullptr;
        // Restored here and not in the test that turns it off, so a failed assertion there cannot
        // leave later tests without log output.
        engine::Log::SetEcho(true);
    }

    // Besides returning the view, this points scroll, content, prev and next at its parts. A
    // second call redirects them to the newer view.
    ScrollSnapRect* MakeView(Vector2 viewport, int pages, bool horizontal = true, bool vertical = false) {
        Object* view = Object::CreateRect("Scroller");
        view->Transform().SetSizeDelta(viewport);
        scroll = view->AddComponent<engine::ui::ScrollView>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        scroll->SetInertia(false);
        content = Object::CreateRect("Content", view);
        for (int i = 0; i < pages; ++i) Object::CreateRect("Page" + std::to_string(i), content);
        scroll->SetContent(content);
        auto* snap = view->AddComponent<ScrollSnapRect>();
        snap->prevButton = Object::CreateRect("Prev");
        snap->nextButton = Object::CreateRect("Next");
        prev = snap->prevButton->AddComponent<engine::ui::Button>();
        next = snap->nextButton->AddComponent<engine::ui::Button>();
        // Pages and buttons have to exist by now: starting lays out the pages and connects the
        // buttons.
        snap->DelayedStart();
        return snap;
    }

    Vector2 ContentPosition() const { return content->Transform().AnchoredPosition(); }

    // A drag whose first event comes a frame after it began, moving the content by `distance`
    // (towards later pages when positive) in equal steps over `frames` frames, then released.
    void Swipe(ScrollSnapRect* snap, float distance, int frames) {
        engine::ui::PointerEventData data;
        snap->OnBeginDrag(data);
        // This first drag event falls in the same frame as the beginning, so the swipe lasts
        // exactly as many steps as frames says.
        snap->OnDrag(data);
        Vector2 start = ContentPosition();
        for (int i = 1; i <= frames; ++i) {
            stepped.Step();
            // Stands in for the scroll view, which gets no events here. From x = 2000, a distance
            // of 150 over 6 frames lowers x by 25 a frame to 1850.
            content->Transform().SetAnchoredPosition({start.x - distance * i / frames, start.y});
            snap->OnDrag(data);
        }
        snap->OnEndDrag(data);
    }

    void SettleGlide(ScrollSnapRect* snap) {
        // Stops as soon as the glide ends; the limit of 300 steps only prevents an endless loop.
        for (int i = 0; i < 300 && snap->IsGliding(); ++i) stepped.Step();
    }

    SteppedScene stepped;
    // In place before the constructor body runs, so views are laid out for this shape unless a
    // test sets another.
    ScreenShape phone{1080, 1920};
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    engine::ui::ScrollView* scroll = nullptr;
    Object* content = nullptr;
    engine::ui::Button* prev = nullptr;
    engine::ui::Button* next = nullptr;
    int sounds = 0;
    bool canClick = true;
};

TEST_F(PagingTest, PagesAreAsWideAsTheViewOnNarrowScreensAndATenthWiderOnWideOnes) {
    struct Case { int width, height; float viewport; int size; float firstPage; };
    // With five pages the first lies two page sizes right of the centre. On the 3:4 screen 1000
    // becomes 1100, giving 2200; 1001 becomes 1101.1, which is cut to 1101 and gives 2202.
    for (Case c : {Case{1080, 1920, 1000, 1000, 2000}, Case{1080, 2340, 1000, 1000, 2000},
                   Case{1536, 2048, 1000, 1100, 2200}, Case{1536, 2048, 1001, 1101, 2202}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.viewport));
        ScreenShape shape(c.width, c.height);
        ScrollSnapRect* snap = MakeView({c.viewport, 600}, 5);
        EXPECT_EQ(snap->FastSwipeThresholdMaxLimit(), c.size);
        EXPECT_EQ(content->Transform().SizeDelta(), Vector2(5.f * c.size, 0));
        ASSERT_EQ(snap->PagePositions().size(), 5u);
        EXPECT_EQ(snap->PagePositions()[0], Vector2(c.firstPage, 0));
        EXPECT_EQ(snap->PagePositions()[2], Vector2(c.firstPage - 2.f * c.size, 0));
        EXPECT_EQ(snap->PagePositions()[4], Vector2(c.firstPage - 4.f * c.size, 0));
    }
}

TEST_F(PagingTest, VerticalPagesGoDownwardsAndABothWaysViewWarnsAndPagesHorizontally) {
    ScrollSnapRect* vertical = MakeView({1000, 600}, 5, false, true);
    EXPECT_FALSE(vertical->IsHorizontal());
    EXPECT_EQ(content->Transform().SizeDelta(), Vector2(0, 3000));
    // Five pages of 600 make 3000. The signs are the reverse of the horizontal case: page 0 is at
    // -2 * 600 and later pages raise y.
    EXPECT_EQ(vertical->PagePositions()[0], Vector2(0, -1200));
    EXPECT_EQ(vertical->PagePositions()[4], Vector2(0, 1200));

    engine::Log::SetEcho(false);
    // Emptied first, so the last message read below must come from the view made next. The
    // assertion that the log is not empty guards the call to back().
    engine::Log::ClearRecent();
    ScrollSnapRect* both = MakeView({1000, 600}, 3, true, true);
    EXPECT_TRUE(both->IsHorizontal());
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_EQ(engine::Log::Recent().back().message,
              "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
}

TEST_F(PagingTest, AFastShortSwipeTurnsOnePageAndASlowOneSnapsBack) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    snap->SetPage(0);
    // 150 units are well short of half a page, so it is the speed that turns the page here.
    Swipe(snap, 150, 6);  // 0.2 s
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(sounds, 1);
    SettleGlide(snap);
    EXPECT_EQ(ContentPosition(), snap->PagePositions()[1]);
    EXPECT_EQ(scroll->Velocity(), Vector2(0, 0));

    // The same distance over 11 frames is too slow. No sound is played either: the count is 1
    // before this swipe and reaches 2 only with the quick swipe back.
    Swipe(snap, 150, 11);  // about 0.35 s
    EXPECT_EQ(snap->CurrentPage(), 1);
    SettleGlide(snap);
    EXPECT_EQ(ContentPosition(), snap->PagePositions()[1]);

    Swipe(snap, -150, 6);
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(sounds, 2);
}

TEST_F(PagingTest, ASwipeLongerThanAPageSnapsToTheNearestPage) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    snap->SetPage(0);
    // The content goes from 2000 to 400. Page 2 at 0 is 400 away and page 1 at 1000 is 600 away,
    // so page 2 wins. The swipe is quick, but being longer than the 1000-unit page limit it does
    // not count as a single page turn.
    Swipe(snap, 1600, 3);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_EQ(sounds, 0) << "a snap plays no page-turn sound";
    EXPECT_TRUE(prev->Interactable());
    EXPECT_TRUE(next->Interactable());
    SettleGlide(snap);
    EXPECT_EQ(ContentPosition(), snap->PagePositions()[2]);
}

TEST_F(PagingTest, ANewDragCancelsTheGlide) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    snap->SetPage(0);
    snap->NextScreen();
    stepped.Step();
    // One step covers only part of the way, so the glide is still running when the new drag
    // begins.
    EXPECT_TRUE(snap->IsGliding());
    engine::ui::PointerEventData data;
    snap->OnBeginDrag(data);
    EXPECT_FALSE(snap->IsGliding());
    Vector2 held = ContentPosition();
    // Several more steps show that the content really stays where the drag caught it.
    stepped.Step(3);
    EXPECT_EQ(ContentPosition(), held);
}

TEST_F(PagingTest, TheGlideCoversAThirdOfTheRestPerFrameAtTheDefaultRate) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    snap->SetPage(0);
    // Page 0 is at 2000 and page 1 at 1000, so the first step should end near 1666.67.
    snap->LerpToPage(1);
    stepped.Step();
    // 10 per second at 1/30 s: a third of the remaining way each frame.
    EXPECT_NEAR(ContentPosition().x, 2000 - 1000.f / 3, 1e-2);
}

TEST_F(PagingTest, NextOnTheLastPageChangesNothingAndPlaysNoSound) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    snap->SetPage(4);
    EXPECT_FALSE(next->Interactable());
    EXPECT_TRUE(prev->Interactable());
    // Called directly, past the disabled button, so the test covers the limit in the paging
    // itself.
    snap->NextScreen();
    EXPECT_EQ(snap->CurrentPage(), 4);
    EXPECT_EQ(sounds, 0);
    EXPECT_FALSE(next->Interactable());

    snap->SetPage(0);
    EXPECT_FALSE(prev->Interactable());
    snap->PreviousScreen();
    EXPECT_EQ(snap->CurrentPage(), 0);
    EXPECT_EQ(sounds, 0);
}

TEST_F(PagingTest, ButtonsTurnPagesOnlyWhileClicksAreAllowed) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 3);
    snap->SetPage(0);
    next->Press();
    EXPECT_EQ(snap->CurrentPage(), 1);
    next->Press();
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FALSE(next->Interactable());
    // The hook reads this flag at the moment of the click, so changing it takes effect without
    // starting the view again.
    canClick = false;
    prev->Press();
    EXPECT_EQ(snap->CurrentPage(), 2);
    canClick = true;
    snap->DelayedStart();  // started again: still one page a click
    // If the second start had connected the buttons twice, this one press would go from page 2 to
    // page 0.
    prev->Press();
    EXPECT_EQ(snap->CurrentPage(), 1);
    // One sound for each of the three turns; the refused press adds none.
    EXPECT_EQ(sounds, 3);
}

TEST_F(PagingTest, ASinglePageLeavesItsPreviousButtonInteractable) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 1);
    snap->SetPage(0);
    // Page 0 is both first and last here. Only the next button is disabled, unlike in a longer
    // view, where page 0 disables the previous button.
    EXPECT_TRUE(prev->Interactable());
    EXPECT_FALSE(next->Interactable());
    snap->PreviousScreen();
    EXPECT_EQ(snap->CurrentPage(), 0);
}

TEST_F(PagingTest, ThePageChangeEventReportsOldNewAndCountBeforeThePageChanges) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    std::vector<std::vector<int>> seen;
    snap->m_PageChangeEvent.Add([&](int oldPage, int newPage, int count) {
        // The fourth value is the page the view still reports during the event, which shows that
        // listeners run before the change.
        seen.push_back({oldPage, newPage, count, snap->CurrentPage()});
    });
    snap->SetPage(3);
    // Setting the current page again raises no event, and the request for page 9 below is limited
    // to the last page, 4. That leaves two events in total.
    snap->SetPage(3);
    snap->LerpToPage(9);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<int>{0, 3, 5, 0}));
    EXPECT_EQ(seen[1], (std::vector<int>{3, 4, 5, 3}));
}

TEST_F(PagingTest, StoredPagesOutsideTheViewLoadTheFirstPage) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    snap->SetPageKey("StdMCqPage");
    snap->SetDefaultPage(2);
    snap->LoadPage();
    EXPECT_EQ(snap->CurrentPage(), 2) << "nothing stored: the default page";
    struct Case { int stored, loaded; };
    // Valid pages are 0 to 4. A stored page outside that range loads page 0 and not the default
    // page 2, which applies only when nothing is stored.
    for (Case c : {Case{7, 0}, Case{-1, 0}, Case{5, 0}, Case{4, 4}, Case{1, 1}}) {
        store->SetInt("StdMCqPage", c.stored);
        snap->LoadPage();
        EXPECT_EQ(snap->CurrentPage(), c.loaded) << c.stored;
        // No step has run since loading, so the content must jump to the page without a glide.
        EXPECT_EQ(ContentPosition(), snap->PagePositions()[c.loaded]);
    }
    snap->SetPage(3);
    snap->SavePage();
    // The fallback of -5 cannot be a page, so a key that was never written would show up.
    EXPECT_EQ(store->GetInt("StdMCqPage", -5), 3);
}

TEST_F(PagingTest, NearestPagesAreOrderedByHorizontalDistance) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    // The pages are at 2000, 1000, 0, -1000 and -2000, so their distances from -400 are 2400,
    // 1400, 400, 600 and 1600.
    content->Transform().SetAnchoredPosition({-400, 0});  // between pages 2 (0) and 3 (-1000)
    EXPECT_EQ(snap->NearestPages(), (std::vector<int>{2, 3, 1, 4, 0}));
    // Pages 2 and 3 are both 500 away, and pages 1 and 4 both 1500; the lower index comes first in
    // each pair.
    content->Transform().SetAnchoredPosition({-500, 0});  // a tie keeps index order
    EXPECT_EQ(snap->NearestPages(), (std::vector<int>{2, 3, 1, 4, 0}));
}

TEST_F(PagingTest, WritingThePageCountRecomputesThePositions) {
    ScrollSnapRect* snap = MakeView({1000, 600}, 5);
    // The given count replaces the five pages found in the content: two pages of 1000 are centred
    // at 500 and -500.
    snap->SetPageCount(2);
    EXPECT_EQ(snap->PagePositions(), (std::vector<Vector2>{{500, 0}, {-500, 0}}));
    EXPECT_EQ(content->Transform().SizeDelta(), Vector2(2000, 0));
}

// Given a page holding an inner vertical list with a scrollbar, inside the paging view.
class InnerListTest : public PagingTest {
protected:
    InnerListTest() {
        outer = MakeView({1000, 600}, 3);
        outer->SetPage(0);
        // Kept separately from the list's own scroll view, since drags are to be passed to this
        // one.
        outerScroll = scroll;
        Object* list = Object::CreateRect("Grid", content->Child(0));
        inner = list->AddComponent<engine::ui::ScrollView>();
        inner->SetHorizontal(false);
        inner->SetVertical(true);
        inner->SetContent(Object::CreateRect("GridContent", list));
        scrollbar = Object::CreateRect("Scrollbar", list)->AddComponent<engine::ui::Scrollbar>();
        inner->SetVerticalScrollbar(scrollbar);
        second = list->AddComponent<SecondScrollView>();
        second->SetOtherScrollView(outerScroll);
        // Started last, once the outer view and the scrollbar are known. The scrollbar test relies
        // on a ScrollbarDragDisabler that this setup does not add itself.
        second->DelayedStart();
        // Counts the drag events that reach the outer view, which shows whether a gesture was
        // passed on.
        outer->m_DragEvent.Add([this] { ++outerDrags; });
    }

    // The direction of a gesture follows from the larger difference between the two points: from
    // (500, 300) to (470, 295) is 30 across and 5 down, so it is horizontal.
    static engine::ui::PointerEventData Gesture(Vector2 from, Vector2 to) {
        engine::ui::PointerEventData data;
        data.pressPosition = from;
        data.position = to;
        return data;
    }

    ScrollSnapRect* outer = nullptr;
    engine::ui::ScrollView* outerScroll = nullptr;
    engine::ui::ScrollView* inner = nullptr;
    engine::ui::Scrollbar* scrollbar = nullptr;
    SecondScrollView* second = nullptr;
    int outerDrags = 0;
};

TEST_F(InnerListTest, AHorizontalDragOnTheListTurnsTheOuterPage) {
    EXPECT_TRUE(second->scrollOtherHorizontally);
    auto data = Gesture({500, 300}, {470, 295});
    second->OnBeginDrag(data);
    EXPECT_TRUE(second->scrollOther);
    // The list is switched off while the outer view has the drag, so that it does not scroll as
    // well, and is switched on again at the end.
    EXPECT_FALSE(inner->Enabled());
    second->OnDrag(data);
    // Read after the first drag event, so the comparison below measures only the move from 470 to
    // 320.
    Vector2 first = ContentPosition();
    stepped.Step();
    data.position = {320, 295};  // the outer content follows the finger 150 units on
    second->OnDrag(data);
    EXPECT_NEAR(ContentPosition().x, first.x - 150, 1e-3);
    second->OnEndDrag(data);
    EXPECT_EQ(outerDrags, 2);
    // The 150 units took a single step, quick enough to turn the page.
    EXPECT_EQ(outer->CurrentPage(), 1);
    EXPECT_FALSE(second->scrollOther);
    EXPECT_TRUE(inner->Enabled());
}

TEST_F(InnerListTest, AVerticalDragScrollsTheListItself) {
    // 5 across against 40 up makes this vertical, so the list keeps the gesture and the outer view
    // sees no drag event.
    auto data = Gesture({500, 300}, {495, 340});
    second->OnBeginDrag(data);
    second->OnDrag(data);
    second->OnEndDrag(data);
    EXPECT_FALSE(second->scrollOther);
    EXPECT_TRUE(inner->Enabled());
    EXPECT_EQ(outerDrags, 0);
    EXPECT_EQ(outer->CurrentPage(), 0);
}

TEST_F(InnerListTest, TheScrollbarPassesHorizontalDragsOnAndHoldsStill) {
    auto* disabler = scrollbar->GetObject().GetComponent<ScrollbarDragDisabler>();
    ASSERT_NE(disabler, nullptr);
    EXPECT_TRUE(disabler->scrollOtherHorizontally);
    auto across = Gesture({500, 300}, {530, 310});
    disabler->OnBeginDrag(across);
    // Not interactable from the beginning of the drag to its end, which keeps the bar still while
    // the outer view moves.
    EXPECT_FALSE(scrollbar->Interactable());
    disabler->OnDrag(across);
    disabler->OnEndDrag(across);
    EXPECT_TRUE(scrollbar->Interactable());
    EXPECT_EQ(outerDrags, 1);

    // 5 across against 100 down runs along the bar, so it stays interactable and nothing is passed
    // on.
    auto along = Gesture({500, 300}, {505, 200});
    disabler->OnBeginDrag(along);
    EXPECT_TRUE(scrollbar->Interactable());
    EXPECT_FALSE(disabler->scrollOther);
}

}  // namespace
