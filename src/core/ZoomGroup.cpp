/*
 * Tests whether a zoom group covers a list of regions, by address first and by region code second.
 */
#include "core/ZoomGroup.h"

#include <algorithm>

#include "core/Region.h"

void ZoomGroup::SetRegions(std::vector<Region*> regions) {
    _regions = std::move(regions);
    _members.assign(_regions.begin(), _regions.end());
    // Null entries stay in _regions and still count in NumberOfRegions, but _members must be free
    // of them because its entries are dereferenced for their codes.
    std::erase(_members, nullptr);
    std::sort(_members.begin(), _members.end());
    // The old codes describe the previous members.
    _codes.reset();
}

bool ZoomGroup::IsValidForRegions(const std::vector<Region*>& regions) const {
    for (Region* region : regions) {
        if (!region) return false;
        if (std::binary_search(_members.begin(), _members.end(), region)) continue;
        if (!_codes) {
            _codes.emplace();
            for (const Region* member : _members) _codes->insert(member->Code());
        }
        if (!_codes->contains(region->Code())) return false;
    }
    return true;
}
