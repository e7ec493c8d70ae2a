// The zoom-in and zoom-out buttons of the location quiz: while a finger holds one, the location
// map zooms by one step every frame. The object's name says which way it zooms.
#pragma once

#include "engine/ui/Button.h"

class HoldableZoomButton : public engine::Cloneable<HoldableZoomButton, engine::ui::Button> {
public:
    bool isZoomIn = false;
    bool buttonPressed = false;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
};
