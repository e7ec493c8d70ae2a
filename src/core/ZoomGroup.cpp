#include "core/ZoomGroup.h"

#include "core/Region.h"

void ZoomGroup::SetRegions(std::vector<Region*> regions) {
    _regions = std::move(regions);
    _codes.clear();
    for (Region* region : _regions)
        if (region) _codes.insert(region->Code());
}

bool ZoomGroup::IsValidForRegions(const std::vector<Region*>& regions) const {
    for (Region* region : regions)
        if (!region || !_codes.contains(region->Code())) return false;
    return true;
}
