// Marks a finger as one that went down on the location map, so that the map's touch handling
// takes it; fingers that went down anywhere else are left to the rest of the interface. The map's
// frame carries one that takes only fingers within a finger's reach of a selectable region, so
// that a near miss on the sea still reaches the map while the open sea stays untouched.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

class ClickMapArea : public engine::Cloneable<ClickMapArea>, public engine::ui::IPointerDownHandler {
public:
    bool onlyNearRegions = false;

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
};
