/*
 * Forwards a drag from a scrollbar to another scroll view and its snapping component. OnBeginDrag
 * decides once, by direction, whether the drag is passed on, and scrollOther holds that decision
 * for OnDrag and OnEndDrag. Initialize has to supply the targets first.
 */
#include "ui/ScrollbarDragDisabler.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SecondScrollView.h"

void ScrollbarDragDisabler::Initialize(engine::ui::ScrollView* scrollView, ScrollSnapRect* scrollSnapRect) {
    _otherScrollView = scrollView;
    _otherSnapScrollView = scrollSnapRect;
    _scrollbar = GetComponent<engine::ui::Scrollbar>();
    scrollOtherHorizontally = true;
}

void ScrollbarDragDisabler::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    if (!SecondScrollView::PassesOn(eventData, scrollOtherHorizontally)) return;
    scrollOther = true;
    // Disabled for the length of the drag; OnEndDrag enables it again even when there is no outer
    // view, since scrollOther is already set.
    if (_scrollbar) _scrollbar->SetInteractable(false);
    if (_otherScrollView) {
        _otherScrollView->OnBeginDrag(eventData);
        if (_otherSnapScrollView) _otherSnapScrollView->OnBeginDrag(eventData);
    }
}

void ScrollbarDragDisabler::OnDrag(engine::ui::PointerEventData& eventData) {
    if (!scrollOther || !_otherScrollView) return;
    // The scroll view goes first, because the snapping component reads the content position after
    // the view has handled the event.
    _otherScrollView->OnDrag(eventData);
    if (_otherSnapScrollView) _otherSnapScrollView->OnDrag(eventData);
}

void ScrollbarDragDisabler::OnEndDrag(engine::ui::PointerEventData& eventData) {
    if (!scrollOther) return;
    scrollOther = false;
    if (_scrollbar) _scrollbar->SetInteractable(true);
    if (_otherScrollView) {
        _otherScrollView->OnEndDrag(eventData);
        if (_otherSnapScrollView) _otherSnapScrollView->OnEndDrag(eventData);
    }
}

void ScrollbarDragDisabler::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_otherScrollView);
    map.RemapInPlace(_otherSnapScrollView);
    map.RemapInPlace(_scrollbar);
}
