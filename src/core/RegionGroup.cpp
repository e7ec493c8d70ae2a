/*
 * Keeps a group's zoom groups in order of size and decides how its levels are built. A
 * front-to-back search of the sorted list finds the tightest fit. The choice of automatic levels
 * is worked out once, cached, and then read by AreLevelsAdditive.
 */
#include "core/RegionGroup.h"

#include <algorithm>

#include "core/CsvText.h"
#include "core/PreferenceKey.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "platform/PreferenceStore.h"

RegionGroup::RegionGroup(std::string id, std::vector<Region*> regions) : _regions(std::move(regions)), _id(std::move(id)) {}

void RegionGroup::AddZoomGroup(std::unique_ptr<ZoomGroup> zoomGroup) {
    _zoomGroups.push_back(std::move(zoomGroup));
    // The counts are read here, so a zoom group needs its regions before it is added.
    std::stable_sort(_zoomGroups.begin(), _zoomGroups.end(),
                     [](const auto& a, const auto& b) { return a->NumberOfRegions() < b->NumberOfRegions(); });
}

ZoomGroup* RegionGroup::GetZoomGroup(const std::vector<Region*>& regions) const {
    for (const auto& zoomGroup : _zoomGroups)
        if (zoomGroup->IsValidForRegions(regions)) return zoomGroup.get();
    return nullptr;
}

bool RegionGroup::UseAutoDefinedLevels() {
    if (!_useAutoDefinedLevels) {
        RegionsGenerator* generator = RegionsGenerator::Instance;
        const std::vector<std::string>* setting = generator ? generator->GameData().Find("useAutoDefinedLevels") : nullptr;
        if (!setting || setting->empty() || CsvText::TrimEnd(setting->front()) != "T") {
            _useAutoDefinedLevels = false;
        } else {
            platform::PreferenceStore& store = platform::PreferenceStore::Current();
            // A player with no finished games gets the flag stored, so it still reads 1 once the
            // count has grown. A player with games and no stored flag reads 0.
            if (store.GetInt(PreferenceKey::NumberOfGamesPlayed, 0) == 0) store.SetInt(PreferenceKey::UseAutoDefinedLevels, 1);
            _useAutoDefinedLevels = store.GetInt(PreferenceKey::UseAutoDefinedLevels, 0) == 1;
        }
    }
    return *_useAutoDefinedLevels;
}

bool RegionGroup::AreLevelsAdditive() {
    // From 28 regions up the answer is false without a look at the preferences.
    if (_regions.size() > 27) return false;
    return !UseAutoDefinedLevels();
}

void RegionGroup::Initialize() {
    InitializeLevelSeries();
}
