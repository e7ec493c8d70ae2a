// One region of the edition (a state, a canton, a country): its code, name, cities, pictures and
// the values the quizzes and maps read. Built once by the loader and shared by reference; a
// value-only region carries just one trap answer for a question's options.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/RegionAttribute.h"
#include "core/Translation.h"
#include "core/ZoomParameters.h"

namespace engine {
class Object;
class Sprite;
}
class MapCoordinate;
class RegionScore;
class RegionType;
class Topic;

class Region {
public:
    explicit Region(std::string code);

    bool IsSelectable = false;
    std::shared_ptr<engine::Sprite> Sprite;  // silhouette, set by the region-groups file
    int Population = 0;
    Translation regionName;
    RegionAttribute capital;
    RegionAttribute largestCity;
    RegionAttribute map;
    RegionAttribute flag;
    RegionAttribute shield;
    RegionAttribute* officialBird = nullptr;    // shared with every region of the same bird
    RegionAttribute* officialFlower = nullptr;

    const std::string& Code() const { return _code; }
    const RegionType* regionType = nullptr;
    // The region's statistics for the current topic pair join here (RegionScore, ReplaceRegionScore).
    std::shared_ptr<::RegionScore> RegionScore;
    void ReplaceRegionScore(const Topic* questionTopic, const Topic* answerTopic);
    bool IsSmall = false;
    int Difficulty = 0;
    std::string RedHerringCode;
    std::vector<MapCoordinate*> MapCoordinates;
    std::vector<engine::Object*> Colliders;
    ZoomParameters zoomInParameters;
    ZoomParameters zoomOutParameters;
    std::vector<std::string> associatedRegion;
    bool hasAssociatedRegion = false;

    const std::string& RegionNameString() const { return regionName.GetString(); }

    // The text by which two options of that topic could look alike; empty never collides.
    std::string TopicToValue(const Topic& topic) const;
    // "RO-TD" for the two look-alike flags of the world edition, else empty.
    std::string TestForRomaniaChadFlagCollision() const;
    // A trap answer of the content as a value-only region, or null for topics without one.
    std::unique_ptr<Region> GetRedHerring(const Topic& topic) const;

private:
    std::string _code;
};
