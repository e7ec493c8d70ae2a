// A named subset of the edition's regions: a continent of a world edition, or the one group of all
// regions of a smaller edition. It carries the names and pictures the menus show, the zoom groups
// the maps use, the globe's colour data and (built by Initialize) the level series of the group.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MapCoordinate.h"
#include "core/Translation.h"
#include "core/ZoomGroup.h"

namespace engine {
class Sprite;
}
class LevelSeries;
class Region;
struct ContentError;

class RegionGroup {
public:
    RegionGroup(std::string id, std::vector<Region*> regions);

    // The level series join here: LevelSeries and RandomLevelSeries, built by Initialize.
    ::LevelSeries* LevelSeries() const { return _levelSeries.get(); }
    ::LevelSeries* RandomLevelSeries() const { return _randomLevelSeries.get(); }

    std::vector<Region*>& Regions() { return _regions; }
    const std::vector<Region*>& Regions() const { return _regions; }
    const std::string& Id() const { return _id; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    // Keeps the list ascending by number of regions; the last is the widest view.
    void AddZoomGroup(std::unique_ptr<ZoomGroup> zoomGroup);
    const std::vector<std::unique_ptr<ZoomGroup>>& ZoomGroups() const { return _zoomGroups; }
    ZoomGroup* PrimaryZoomGroup() const { return _zoomGroups.empty() ? nullptr : _zoomGroups.back().get(); }
    // The smallest zoom group that holds every one of the regions, or null.
    ZoomGroup* GetZoomGroup(const std::vector<Region*>& regions) const;

    std::vector<MapCoordinate>& MapCoordinates() { return _mapCoordinates; }
    std::vector<int>& NonGreyByteIndexes() { return _nonGreyByteIndexes; }
    std::vector<bool>& GreyBytes() { return _greyBytes; }
    std::vector<int>& BorderIndexes() { return _borderIndexes; }

    const Translation& NameTranslation() const { return _nameTranslation; }
    void SetNameTranslation(Translation translation) { _nameTranslation = std::move(translation); }
    const std::shared_ptr<engine::Sprite>& ThumbnailSprite() const { return _thumbnailSprite; }
    void SetThumbnailSprite(std::shared_ptr<engine::Sprite> sprite) { _thumbnailSprite = std::move(sprite); }
    // A template is its folder in the edition for now.
    const std::optional<std::filesystem::path>& MenuImageTemplate() const { return _menuImageTemplate; }
    void SetMenuImageTemplate(std::optional<std::filesystem::path> folder) { _menuImageTemplate = std::move(folder); }
    bool IsAllRegions() const { return _isAllRegions; }
    void SetIsAllRegions(bool all) { _isAllRegions = all; }

    // Automatic levels for players who start after the edition switched them on; fixed per run.
    bool UseAutoDefinedLevels();
    bool AreLevelsAdditive();

    // Builds the group's levels; called once per group after IsAllRegions and Index are set.
    void Initialize();

    // Difficulty buckets, easiest first, and the level series built from them.
    using Buckets = std::vector<std::vector<Region*>>;
    // By population, five or ten regions first and five a level after that.
    Buckets GenerateRegionsByDifficulty();
    // By the difficulty column: bucket n holds the regions of difficulty n. A gap in the
    // difficulties is a content error; the regions after it still get levels.
    Buckets GenerateAllRegionsByDifficulty(std::vector<ContentError>* errors = nullptr) const;
    // The buckets followed by one bucket of all their regions, so the last level asks every region.
    static Buckets GenerateFinalDifficulty(Buckets buckets);
    void CreateLevelSeries(Buckets buckets);
    void CreateRandomLevelSeries();
    void InitializeLevelSeries();
    // Best known first; ties put regions before country parts, then order by code.
    void SortRegionsByFractionCorrect();
    // The same order without changing the group's: best known first, never asked and country
    // parts last.
    std::vector<Region*> RegionsByFractionCorrect() const;

private:
    std::vector<Region*> _regions;
    std::string _id;
    std::vector<std::unique_ptr<ZoomGroup>> _zoomGroups;
    int _index = 0;
    std::vector<MapCoordinate> _mapCoordinates;
    std::vector<int> _nonGreyByteIndexes;
    std::vector<bool> _greyBytes;
    Translation _nameTranslation;
    std::shared_ptr<engine::Sprite> _thumbnailSprite;
    std::optional<std::filesystem::path> _menuImageTemplate;
    bool _isAllRegions = false;
    std::vector<int> _borderIndexes;
    std::optional<bool> _useAutoDefinedLevels;
    // Shared so that this header needs no complete level series.
    std::shared_ptr<::LevelSeries> _levelSeries;
    std::shared_ptr<::LevelSeries> _randomLevelSeries;
};
