/*
 * Owns the levels by position and records the unlock limit in the preference store. TryLevelUp
 * reads the limit, compares it with the level the quiz has selected and writes the next one. Its
 * result stays readable through IsLevelUp until SetIsLevelUpFalse or the next TryLevelUp.
 */
#include "quiz/LevelSeries.h"

#include <algorithm>

#include "core/RegionGroup.h"
#include "core/Topic.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "quiz/IQuiz.h"
#include "quiz/QuizSettings.h"
#include "quiz/StandardLevel.h"

LevelSeries::LevelSeries(::RegionGroup* regionGroup) : _regionGroup(regionGroup) {}

LevelSeries::~LevelSeries() = default;

// One event serves every series, so handlers tell them apart by the reference they receive.
engine::Event<const LevelSeries&, int>& LevelSeries::LevelAdded() {
    static engine::Event<const LevelSeries&, int> event;
    return event;
}

void LevelSeries::AddLevel(std::unique_ptr<StandardLevel> level) {
    // A wrong number is only logged; the level is still added, and GetLevel finds it by position,
    // not by its number.
    if (level->LevelNumber() != NumberOfLevels() + 1) engine::Log::Info("Invalid level order");
    level->SetLevelSeries(this);
    _levels.push_back(std::move(level));
    LevelAdded().Invoke(*this, NumberOfLevels());
}

StandardLevel* LevelSeries::GetLevel(int levelNumber) const {
    if (levelNumber < 1 || levelNumber > NumberOfLevels()) return nullptr;
    return _levels[static_cast<std::size_t>(levelNumber - 1)].get();
}

std::string LevelSeries::LevelLimitKey(const IQuiz* quiz, const Topic* topic, const ::RegionGroup* regionGroup) {
    std::string key = "LevelLimit:Standard:";
    key += quiz ? quiz->Id() : std::string();
    key += ":";
    key += topic ? topic->Id() : std::string();
    // The all-regions group adds no suffix and so shares its key with a null group.
    if (regionGroup && !regionGroup->IsAllRegions()) key += ":" + regionGroup->Id();
    return key;
}

int LevelSeries::GetLevelLimit(const QuizSettings& quizSettings) const {
    return GetLevelLimit(quizSettings.Quiz, quizSettings.QuestionTopic);
}

int LevelSeries::GetLevelLimit(const IQuiz* quiz, const Topic* questionTopic) const {
    // With 5 levels a stored 9 is read as 6 and a stored 0 as 1.
    int stored = platform::PreferenceStore::Current().GetInt(LevelLimitKey(quiz, questionTopic, _regionGroup), 1);
    // A damaged store must not point the level menu outside its levels.
    return std::clamp(stored, 1, NumberOfLevels() + 1);
}

void LevelSeries::SetLevelLimit(int levelLimit, const QuizSettings& quizSettings) {
    platform::PreferenceStore::Current().SetInt(LevelLimitKey(quizSettings.Quiz, quizSettings.QuestionTopic, _regionGroup),
                                                levelLimit);
}

void LevelSeries::TryLevelUp(const QuizSettings& quizSettings) {
    // Cleared first, so the early return below reports no level-up.
    _isLevelUp = false;
    int limit = GetLevelLimit(quizSettings);
    ILevel* played = quizSettings.Quiz ? quizSettings.Quiz->SelectedLevel() : nullptr;
    // Replaying an older level changes nothing, and a level numbered -1 can't match because the
    // limit is at least 1.
    if (!played || played->LevelNumber() != limit) return;
    SetLevelLimit(limit + 1, quizSettings);
    // Passing level 5 of 5 stores 6, but no such level exists, so this stays false.
    _isLevelUp = GetLevel(limit + 1) != nullptr;
}
