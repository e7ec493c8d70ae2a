// What a quiz run plays: how many questions, which regions may be asked and offered, the map view
// that fits them, and the run's question list. Standard, custom and store-capture levels share it.
#pragma once

#include <memory>
#include <vector>

class Question;
class Region;
class RegionGroup;
class Score;
class ZoomGroup;

using QuestionList = std::vector<std::shared_ptr<Question>>;

class ILevel {
public:
    virtual ~ILevel() = default;

    virtual int NumberOfQuestions() const = 0;
    virtual ::RegionGroup* RegionGroup() const = 0;
    virtual void SetRegionGroup(::RegionGroup* regionGroup) = 0;
    virtual const std::vector<Region*>& SelectableRegions() const = 0;
    // 1-based; -1 for levels outside a series.
    virtual int LevelNumber() const = 0;
    virtual ::ZoomGroup* ZoomGroup() const = 0;
    virtual QuestionList GenerateQuestions() = 0;
    // Stores the run's score; true when it is the level's new best.
    virtual bool UpdateHighScores(const Score& newScore) = 0;
};
