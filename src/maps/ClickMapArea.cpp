/*
 * Reports the id of a pressed pointer to the map's touch controller, if one exists.
 */
#include "maps/ClickMapArea.h"

#include "maps/MapAreaTouchController.h"

void ClickMapArea::OnPointerDown(engine::ui::PointerEventData& eventData) {
    if (MapAreaTouchController* area = MapAreaTouchController::Instance) area->AddMapTouchIndex(eventData.pointerId);
}
