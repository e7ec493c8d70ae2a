/*
 * Works out the capture level's map view from its current regions, null without a region group.
 */
#include "quiz/AutoPlayLevel.h"

#include "core/RegionGroup.h"

ZoomGroup* AutoPlayLevel::ZoomGroup() const { return _regionGroup ? _regionGroup->GetZoomGroup(_selectableRegions) : nullptr; }
