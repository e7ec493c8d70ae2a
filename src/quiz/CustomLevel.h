// The level of a custom quiz: every region the player picked is asked once, in a new order each
// run, and the options come from the same picks. One best score is kept per topic pair and group,
// whichever regions were picked.
#pragma once

#include <string>
#include <vector>

#include "quiz/ILevel.h"

class QuizSettings;

class CustomLevel : public ILevel {
public:
    CustomLevel(std::vector<Region*> regions, ::RegionGroup* regionGroup);

    int NumberOfQuestions() const override { return static_cast<int>(_regions.size()); }
    ::RegionGroup* RegionGroup() const override { return _regionGroup; }
    void SetRegionGroup(::RegionGroup* regionGroup) override { _regionGroup = regionGroup; }
    const std::vector<Region*>& SelectableRegions() const override { return _regions; }
    int LevelNumber() const override { return -1; }
    ::ZoomGroup* ZoomGroup() const override { return _zoomGroup; }

    QuestionList GenerateQuestions() override;
    QuestionList GenerateQuestions(const QuizSettings& quizSettings);

    static std::string GetHighScoreKey(const QuizSettings& quizSettings, const ::RegionGroup* regionGroup);
    bool UpdateHighScores(const Score& newScore) override;
    bool UpdateHighScores(const Score& newScore, const QuizSettings& quizSettings);

private:
    std::vector<Region*> _regions;
    ::RegionGroup* _regionGroup;
    ::ZoomGroup* _zoomGroup;
};
