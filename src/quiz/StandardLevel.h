// A level of a region group's series: regions asked in every run, regions from which the rest of
// the run is drawn, and for random levels the topics the questions rotate through. Its three best
// results are kept in the preference store under keys that name the quiz, topic, group and level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quiz/ILevel.h"

class LevelSeries;
class QuizSettings;
class Topic;

class StandardLevel : public ILevel {
public:
    StandardLevel(int levelNumber, int numberOfQuestions, ::RegionGroup* regionGroup, std::vector<Region*> fixedRegions,
                  std::vector<Region*> variableRegions, std::optional<std::vector<const Topic*>> topics);

    int NumberOfQuestions() const override { return _numberOfQuestions; }
    // Never more than the level has regions.
    void SetNumberOfQuestions(int count);
    ::RegionGroup* RegionGroup() const override { return _regionGroup; }
    void SetRegionGroup(::RegionGroup* regionGroup) override { _regionGroup = regionGroup; }
    const std::vector<Region*>& SelectableRegions() const override { return _selectableRegions; }
    int LevelNumber() const override { return _levelNumber; }
    ::ZoomGroup* ZoomGroup() const override { return _zoomGroup; }

    const std::vector<Region*>& FixedRegions() const { return _fixedRegions; }
    const std::vector<Region*>& VariableRegions() const { return _variableRegions; }
    const std::optional<std::vector<const Topic*>>& Topics() const { return _topics; }

    ::LevelSeries* LevelSeries() const { return _levelSeries; }
    void SetLevelSeries(::LevelSeries* series) { _levelSeries = series; }
    int NumberOfNewRegions = 0;
    // Store capture turns it off to get the stored order.
    bool Randomize = true;

    bool IsFinalLevel() const;
    std::string LevelNumberKey() const { return "Lvl" + std::to_string(_levelNumber); }

    QuestionList GenerateQuestions() override;
    QuestionList GenerateQuestions(const QuizSettings& quizSettings);

    // rank is 1, 2 or 3.
    std::string GetHighScoreKey(const QuizSettings& quizSettings, int rank) const;
    bool UpdateHighScores(const Score& newScore) override;
    bool UpdateHighScores(const Score& newScore, const QuizSettings& quizSettings);

private:
    std::vector<Region*> RandomizeRegions();
    std::vector<std::pair<const Topic*, const Topic*>> GenerateTopicPairs(const QuizSettings& quizSettings) const;

    std::vector<Region*> _fixedRegions;
    std::vector<Region*> _variableRegions;
    std::optional<std::vector<const Topic*>> _topics;
    int _levelNumber;
    int _numberOfQuestions = 0;
    std::vector<Region*> _selectableRegions;
    ::ZoomGroup* _zoomGroup = nullptr;
    ::RegionGroup* _regionGroup;
    ::LevelSeries* _levelSeries = nullptr;
};
