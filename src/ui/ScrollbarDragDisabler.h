// Passes drags across an inner list's scrollbar on to the outer paging view, holding the
// scrollbar still meanwhile, so that a page can be turned with a finger on the scrollbar.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class ScrollView;
class Scrollbar;
}  // namespace engine::ui
class ScrollSnapRect;

class ScrollbarDragDisabler : public engine::Cloneable<ScrollbarDragDisabler>,
                              public engine::ui::IBeginDragHandler,
                              public engine::ui::IDragHandler,
                              public engine::ui::IEndDragHandler {
public:
    void Initialize(engine::ui::ScrollView* scrollView, ScrollSnapRect* scrollSnapRect);

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    void RemapReferences(const engine::CloneMap& map) override;

    bool scrollOther = false;
    bool scrollOtherHorizontally = false;

private:
    engine::ui::ScrollView* _otherScrollView = nullptr;
    ScrollSnapRect* _otherSnapScrollView = nullptr;
    engine::ui::Scrollbar* _scrollbar = nullptr;
};
