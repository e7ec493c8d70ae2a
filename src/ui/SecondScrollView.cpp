/*
 * Splits drags between an inner scroll view and an outer one. DelayedStart finds the components
 * and extends the same behaviour to the inner view's vertical scrollbar; the outer view must be
 * set before it runs. OnBeginDrag then chooses the receiver for the whole drag, and scrollOther
 * carries that choice until OnEndDrag.
 */
#include "ui/SecondScrollView.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "ui/ScrollSnapRect.h"
#include "ui/ScrollbarDragDisabler.h"

bool SecondScrollView::PassesOn(const engine::ui::PointerEventData& eventData, bool scrollOtherHorizontally) {
    engine::Vector2 d = eventData.position - eventData.pressPosition;
    // A movement of (30, 10) from the press point passes on horizontally but not vertically. An
    // exact diagonal passes on in neither case, so the inner view keeps it.
    return scrollOtherHorizontally ? std::fabs(d.x) > std::fabs(d.y) : std::fabs(d.x) < std::fabs(d.y);
}

void SecondScrollView::DelayedStart() {
    _scrollView = GetComponent<engine::ui::ScrollView>();
    if (_otherScrollView) _otherSnapScrollView = _otherScrollView->GetComponent<ScrollSnapRect>();
    if (!_scrollView) return;
    // The outer view is taken to scroll across this one: a vertical list passes on horizontal
    // drags.
    scrollOtherHorizontally = _scrollView->Vertical();
    if (engine::ui::Scrollbar* scrollbar = _scrollView->VerticalScrollbar()) {
        auto* disabler = scrollbar->GetObject().GetComponent<ScrollbarDragDisabler>();
        // An existing disabler is reused, so starting again does not stack a second one that would
        // forward each drag twice.
        if (!disabler) disabler = scrollbar->GetObject().AddComponent<ScrollbarDragDisabler>();
        disabler->Initialize(_otherScrollView, _otherSnapScrollView);
    }
}

void SecondScrollView::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (!PassesOn(eventData, scrollOtherHorizontally)) return;
    scrollOther = true;
    // Keeps the inner list from scrolling along with the outer view; OnEndDrag must enable it
    // again.
    if (_scrollView) _scrollView->SetEnabled(false);
    if (_otherScrollView) {
        _otherScrollView->OnBeginDrag(eventData);
        if (_otherSnapScrollView) _otherSnapScrollView->OnBeginDrag(eventData);
    }
}

void SecondScrollView::OnDrag(engine::ui::PointerEventData& eventData) {
    if (!scrollOther || !_otherScrollView) return;
    _otherScrollView->OnDrag(eventData);
    if (_otherSnapScrollView) _otherSnapScrollView->OnDrag(eventData);
}

void SecondScrollView::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (!scrollOther) return;
    scrollOther = false;
    if (_scrollView) _scrollView->SetEnabled(true);
    if (_otherScrollView) {
        _otherScrollView->OnEndDrag(eventData);
        if (_otherSnapScrollView) _otherSnapScrollView->OnEndDrag(eventData);
    }
}

void SecondScrollView::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_otherScrollView);
    map.RemapInPlace(_otherSnapScrollView);
    map.RemapInPlace(_scrollView);
}
