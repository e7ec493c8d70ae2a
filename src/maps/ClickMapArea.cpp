/*
 * Hands a finger's pointer id to the map touch controller, if there is one; with onlyNearRegions
 * set, a finger with no location map or no selectable region in reach is dropped first.
 */
#include "maps/ClickMapArea.h"

#include "engine/ui/PointerEventData.h"
#include "maps/IMapController.h"
#include "maps/MapAreaTouchController.h"
#include "maps/MapReferences.h"
#include "maps/MapTouchController.h"

void ClickMapArea::OnPointerDown(engine::ui::PointerEventData& eventData) {
    if (onlyNearRegions) {
        IMapController* map = MapReferences::Instance().locationsMapController;
        if (!map || map->SelectableRegionsNear(eventData.pixelPosition, MapTouchController::FingerRadiusPixels()).empty()) return;
    }
    if (MapAreaTouchController* area = MapAreaTouchController::Instance) area->AddMapTouchIndex(eventData.pointerId);
}
