// The level of the store capture: its owner prepares every question in advance, and a run plays
// them as prepared. It keeps no results.
#pragma once

#include "quiz/ILevel.h"

class AutoPlayLevel : public ILevel {
public:
    int NumberOfQuestions() const override { return static_cast<int>(_questions.size()); }
    ::RegionGroup* RegionGroup() const override { return _regionGroup; }
    void SetRegionGroup(::RegionGroup* regionGroup) override { _regionGroup = regionGroup; }
    const std::vector<Region*>& SelectableRegions() const override { return _selectableRegions; }
    void SetSelectableRegions(std::vector<Region*> regions) { _selectableRegions = std::move(regions); }
    int LevelNumber() const override { return -1; }
    // Worked out on every read: the owner may change the regions between runs.
    ::ZoomGroup* ZoomGroup() const override;

    void AddQuestion(std::shared_ptr<Question> question) { _questions.push_back(std::move(question)); }
    QuestionList GenerateQuestions() override { return _questions; }
    bool UpdateHighScores(const Score&) override { return false; }

private:
    QuestionList _questions;
    ::RegionGroup* _regionGroup = nullptr;
    std::vector<Region*> _selectableRegions;
};
