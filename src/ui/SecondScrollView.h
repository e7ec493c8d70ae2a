// Lets a list that scrolls one way inside a page of a paging view pass drags the other way on to
// the outer view, so that the player can turn pages while touching the inner list.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class ScrollView;
}
class ScrollSnapRect;

class SecondScrollView : public engine::Cloneable<SecondScrollView>,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
public:
    void DelayedStart();

    void SetOtherScrollView(engine::ui::ScrollView* outer) { _otherScrollView = outer; }
    engine::ui::ScrollView* OtherScrollView() const { return _otherScrollView; }

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

    void RemapReferences(const engine::CloneMap& map) override;

    // Whether a drag that began so belongs to the outer view: across the inner list's direction.
    static bool PassesOn(const engine::ui::PointerEventData& eventData, bool scrollOtherHorizontally);

    bool scrollOther = false;
    bool scrollOtherHorizontally = false;

private:
    engine::ui::ScrollView* _otherScrollView = nullptr;
    ScrollSnapRect* _otherSnapScrollView = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
};
