/*
 * Calls ClickZoom on the map's touch controller in each Update between pointer down and pointer
 * up, after the base button has handled the same event.
 */
#include "maps/HoldableZoomButton.h"

#include "engine/Object.h"
#include "maps/IMapTouchController.h"
#include "maps/MapReferences.h"

void HoldableZoomButton::Start() {
    Button::Start();
    // Any other name leaves the direction as it was set.
    const std::string& name = GetObject().Name();
    if (name == "Q_Locations_Zoom_In") isZoomIn = true;
    else if (name == "Q_Locations_Zoom_Out") isZoomIn = false;
}

void HoldableZoomButton::OnPointerDown(engine::ui::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    buttonPressed = true;
}

void HoldableZoomButton::OnPointerUp(engine::ui::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    buttonPressed = false;
}

void HoldableZoomButton::Update() {
    Button::Update();
    if (!buttonPressed) return;
    if (IMapTouchController* touch = MapReferences::Instance().mapTouchController) touch->ClickZoom(isZoomIn);
}
