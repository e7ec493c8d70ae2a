// A set of regions with the two map views that show them best. A region group keeps several,
// smallest first, and a level picks the smallest one that covers all of its regions.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/ZoomParameters.h"

class Region;

class ZoomGroup {
public:
    ZoomGroup(ZoomParameters zoomIn, ZoomParameters zoomOut) : ZoomInParameters(zoomIn), ZoomOutParameters(zoomOut) {}

    const std::vector<Region*>& Regions() const { return _regions; }
    void SetRegions(std::vector<Region*> regions);
    int NumberOfRegions() const { return static_cast<int>(_regions.size()); }
    // Whether every one of the regions is in this zoom group.
    bool IsValidForRegions(const std::vector<Region*>& regions) const;

    ZoomParameters ZoomInParameters;
    ZoomParameters ZoomOutParameters;

private:
    std::vector<Region*> _regions;
    // Levels ask about the loader's own regions, found by address in this sorted list; a region
    // built apart with the same code still counts, by its code, in a set made on first need.
    std::vector<const Region*> _members;
    mutable std::optional<std::unordered_set<std::string>> _codes;
};
