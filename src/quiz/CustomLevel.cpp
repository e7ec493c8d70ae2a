/*
 * Turns the picked regions into one question each and keeps the best score for the topic pair and
 * group. The overloads without settings read the game controller's current ones and pass them on,
 * so the overloads with settings do the work and can run without a controller.
 */
#include "quiz/CustomLevel.h"

#include "core/GameController.h"
#include "core/RegionGroup.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "quiz/GameMode.h"
#include "quiz/Question.h"
#include "quiz/QuizSettings.h"
#include "quiz/Score.h"

namespace {
// Without a controller this falls back to default settings; they are static because a reference is
// returned.
const QuizSettings& CurrentSettings() {
    static const QuizSettings none;
    return GameController::Instance ? GameController::Instance->QuizSettings() : none;
}

std::string TopicName(const Topic* topic) { return topic ? topic->Id() : std::string(); }
}  // namespace

// Members are initialised in the order of their declaration, so _regions is already filled when
// the zoom group is worked out from it; the moved-from parameter must not be used there.
CustomLevel::CustomLevel(std::vector<Region*> regions, ::RegionGroup* regionGroup)
    : _regions(std::move(regions)),
      _regionGroup(regionGroup),
      _zoomGroup(regionGroup ? regionGroup->GetZoomGroup(_regions) : nullptr) {}

QuestionList CustomLevel::GenerateQuestions() { return GenerateQuestions(CurrentSettings()); }

QuestionList CustomLevel::GenerateQuestions(const QuizSettings& quizSettings) {
    // Shuffles the level's own list, so the order of SelectableRegions changes too. Every question
    // gets the address of that list, not a copy.
    Utilities::ShuffleList(_regions);
    QuestionList questions;
    questions.reserve(_regions.size());
    for (std::size_t i = 0; i < _regions.size(); ++i)
        questions.push_back(std::make_shared<Question>(_regions[i], &_regions, quizSettings.QuestionTopic, quizSettings.AnswerTopic,
                                                       static_cast<int>(i)));
    return questions;
}

// Topics with the ids "name" and "capitalName" give "Custom:name:capitalName:HighScore"; a group
// with index 2 that is not all regions adds ":2". A missing topic leaves its place empty. Stored
// scores are found by this text, so changing it loses them.
std::string CustomLevel::GetHighScoreKey(const QuizSettings& quizSettings, const ::RegionGroup* regionGroup) {
    std::string key = std::string(GameMode::CustomId) + ":" + TopicName(quizSettings.QuestionTopic) + ":" +
                      TopicName(quizSettings.AnswerTopic) + ":HighScore";
    if (regionGroup && !regionGroup->IsAllRegions()) {
        key += ':';
        key += std::to_string(regionGroup->Index());
    }
    return key;
}

bool CustomLevel::UpdateHighScores(const Score& newScore) { return UpdateHighScores(newScore, CurrentSettings()); }

bool CustomLevel::UpdateHighScores(const Score& newScore, const QuizSettings& quizSettings) {
    const std::string key = GetHighScoreKey(quizSettings, _regionGroup);
    if (!newScore.IsHigherThan(Score::Load(key))) return false;
    newScore.Save(key);
    return true;
}
