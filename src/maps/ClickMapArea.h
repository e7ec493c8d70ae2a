// Marks a finger as one that went down on the location map, so that the map's touch handling
// takes it; fingers that went down anywhere else are left to the rest of the interface.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

class ClickMapArea : public engine::Cloneable<ClickMapArea>, public engine::ui::IPointerDownHandler {
public:
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
};
