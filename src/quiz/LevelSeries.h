// The ordered levels of one region group for one way of playing: by difficulty, or random levels
// over mixed topics. It also keeps in the preference store how far the player has unlocked it,
// per quiz, question topic and group, and raises that limit after a perfect run of the newest level.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"

class IQuiz;
class QuizSettings;
class RegionGroup;
class StandardLevel;
class Topic;

class LevelSeries {
public:
    explicit LevelSeries(::RegionGroup* regionGroup);
    ~LevelSeries();

    // Raised with the series and its new level count whenever a level is added (the level menu sizes itself by it).
    static engine::Event<const LevelSeries&, int>& LevelAdded();

    void AddLevel(std::unique_ptr<StandardLevel> level);
    // Level n counted from 1, or null when the series has no such level.
    StandardLevel* GetLevel(int levelNumber) const;
    int NumberOfLevels() const { return static_cast<int>(_levels.size()); }
    ::RegionGroup* RegionGroup() const { return _regionGroup; }

    static std::string LevelLimitKey(const IQuiz* quiz, const Topic* topic, const ::RegionGroup* regionGroup);
    // The highest unlocked level: 1 when nothing is stored, NumberOfLevels + 1 once the final level is passed.
    int GetLevelLimit(const QuizSettings& quizSettings) const;
    int GetLevelLimit(const IQuiz* quiz, const Topic* questionTopic) const;
    void SetLevelLimit(int levelLimit, const QuizSettings& quizSettings);
    int GetLevelLimitIndex(const QuizSettings& quizSettings) const { return GetLevelLimit(quizSettings) - 1; }

    // After a run without a wrong answer: unlocks the next level when the newest one was played.
    void TryLevelUp(const QuizSettings& quizSettings);
    bool IsLevelUp() const { return _isLevelUp; }
    void SetIsLevelUpFalse() { _isLevelUp = false; }

private:
    std::vector<std::unique_ptr<StandardLevel>> _levels;
    ::RegionGroup* _regionGroup;
    bool _isLevelUp = false;
};
