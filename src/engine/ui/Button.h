// A pressable element that raises its click event when a finger goes down and comes up on it
// without dragging, as long as it is interactable.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Cloneable<Button, Selectable>, public IPointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }
    // What a click does, without a finger: raises the click event when interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;

private:
    Event<> _onClick;
};

}  // namespace engine::ui
