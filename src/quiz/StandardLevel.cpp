/*
 * Builds the questions of one level's run and keeps its three best results. A run first picks its
 * regions, the fixed ones ahead of a random draw from the variable ones, then gives each region a
 * pair of question and answer topics; the find-on-map quiz uses one fixed pair instead. The number
 * of questions is held within the number of regions, and the picking loop relies on that. The
 * overloads without settings use the game controller's current ones, which also help to form the
 * high score keys.
 */
#include "quiz/StandardLevel.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/RegionGroup.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "core/Utilities.h"
#include "platform/PreferenceStore.h"
#include "quiz/GameMode.h"
#include "quiz/LevelSeries.h"
#include "quiz/Question.h"
#include "quiz/QuizSettings.h"
#include "quiz/Score.h"

namespace {
// Without a controller this gives settings with nothing chosen, so callers take the
// multiple-choice path with a null question topic.
const QuizSettings& CurrentSettings() {
    static const QuizSettings none;
    return GameController::Instance ? GameController::Instance->QuizSettings() : none;
}

const Topic* FindTopic(const char* name) { return TopicController::Instance ? TopicController::Instance->Find(name) : nullptr; }

bool IsTopic(const Topic* topic, const char* name) { return topic && topic->Id() == name; }
}  // namespace

StandardLevel::StandardLevel(int levelNumber, int numberOfQuestions, ::RegionGroup* regionGroup, std::vector<Region*> fixedRegions,
                             std::vector<Region*> variableRegions, std::optional<std::vector<const Topic*>> topics)
    : _fixedRegions(std::move(fixedRegions)),
      _variableRegions(std::move(variableRegions)),
      _topics(std::move(topics)),
      _levelNumber(levelNumber),
      _regionGroup(regionGroup) {
    // Counts the members, not the parameters, which have been moved from by now.
    SetNumberOfQuestions(numberOfQuestions);
    _selectableRegions = _fixedRegions;
    _selectableRegions.insert(_selectableRegions.end(), _variableRegions.begin(), _variableRegions.end());
    _zoomGroup = regionGroup ? regionGroup->GetZoomGroup(_selectableRegions) : nullptr;
}

// The upper bound keeps RandomizeRegions from indexing past the variable regions, and the lower
// one keeps its conversion to an unsigned count valid.
void StandardLevel::SetNumberOfQuestions(int count) {
    int available = static_cast<int>(_fixedRegions.size() + _variableRegions.size());
    _numberOfQuestions = std::clamp(count, 0, available);
}

// Level numbers run from 1 here, so the last one equals the count. A level not yet put in a series
// is never final.
bool StandardLevel::IsFinalLevel() const { return _levelSeries && _levelNumber == _levelSeries->NumberOfLevels(); }

std::vector<Region*> StandardLevel::RandomizeRegions() {
    const std::size_t count = static_cast<std::size_t>(_numberOfQuestions);
    std::vector<Region*> taken;
    taken.reserve(count);
    if (!Randomize) {
        for (Region* region : _fixedRegions)
            if (taken.size() < count) taken.push_back(region);
        for (Region* region : _variableRegions)
            if (taken.size() < count) taken.push_back(region);
        return taken;
    }
    // Shuffles the member itself, so Randomize has to be off before the first run if the stored
    // order is wanted.
    Utilities::ShuffleList(_variableRegions);
    // With 2 fixed regions, 5 variable ones and a count of 4, i = 0 and 1 take the fixed regions,
    // and i = 2 and 3 take the first two variable ones of the fresh shuffle.
    for (std::size_t i = 0; taken.size() < count; ++i)
        taken.push_back(i < _fixedRegions.size() ? _fixedRegions[i] : _variableRegions[i - _fixedRegions.size()]);
    // Without this second shuffle the fixed regions would always be asked first.
    Utilities::ShuffleList(taken);
    return taken;
}

std::vector<std::pair<const Topic*, const Topic*>> StandardLevel::GenerateTopicPairs(const QuizSettings& quizSettings) const {
    std::vector<const Topic*> topics = _topics ? *_topics : std::vector<const Topic*>{quizSettings.QuestionTopic};
    // Keeps the list from being empty, since its size is the divisor that rotates the topics
    // below.
    if (topics.empty()) topics.push_back(quizSettings.QuestionTopic);
    const Topic* name = FindTopic("name");
    // Marks which questions show the name and ask for the topic. Of 7 questions 3 are marked, as
    // the half is rounded down, and the shuffle spreads them over the run. Picture topics that may
    // only be asked for can push the share higher.
    std::vector<char> showsName(static_cast<std::size_t>(_numberOfQuestions), false);
    std::fill(showsName.begin(), showsName.begin() + _numberOfQuestions / 2, true);
    Utilities::ShuffleList(showsName);

    std::vector<std::pair<const Topic*, const Topic*>> pairs;
    for (int i = 0; i < _numberOfQuestions; ++i) {
        // Topics rotate in order: with three of them, question index 4 takes topic 1.
        const Topic* topic = topics[static_cast<std::size_t>(i) % topics.size()];
        // Bird and flower pictures are only ever asked for, never shown as the question.
        if (IsTopic(topic, "birdImg") || IsTopic(topic, "flowerImg") || showsName[static_cast<std::size_t>(i)])
            pairs.emplace_back(name, topic);
        else
            pairs.emplace_back(topic, name);
    }
    return pairs;
}

QuestionList StandardLevel::GenerateQuestions() { return GenerateQuestions(CurrentSettings()); }

// The regions and the topic pairs both number _numberOfQuestions, so one index serves both. Each
// question is given the address of this level's selectable list as its pool, not a list of its
// own.
QuestionList StandardLevel::GenerateQuestions(const QuizSettings& quizSettings) {
    std::vector<Region*> regions = RandomizeRegions();
    QuestionList questions;
    questions.reserve(regions.size());
    if (!quizSettings.IsLocationQuiz()) {
        auto pairs = GenerateTopicPairs(quizSettings);
        for (std::size_t i = 0; i < regions.size(); ++i)
            questions.push_back(std::make_shared<Question>(regions[i], &_selectableRegions, pairs[i].first, pairs[i].second, static_cast<int>(i)));
    } else {
        const Topic* name = FindTopic("name");
        const Topic* location = FindTopic("mapLocation");
        for (std::size_t i = 0; i < regions.size(); ++i)
            questions.push_back(std::make_shared<Question>(regions[i], &_selectableRegions, name, location, static_cast<int>(i)));
    }
    return questions;
}

// The result is the storage key itself, so changing any part of it cuts players off from results
// already saved. For topic T, group G, level 3 and rank 1 it is the mode's id followed by
// ":T:G:Lvl3:1:HighScore". The group is left out when it covers all regions, and the topic when it
// is "Random".
std::string StandardLevel::GetHighScoreKey(const QuizSettings& quizSettings, int rank) const {
    std::string key = GameMode::StandardId;
    if (quizSettings.IsLocationQuiz()) key += ":L";
    key += ":";
    if (quizSettings.IsLocationQuiz())
        key += "name";
    else if (quizSettings.QuestionTopic && quizSettings.QuestionTopic->Id() != "Random")
        key += quizSettings.QuestionTopic->Id() + ":";
    if (_regionGroup && !_regionGroup->IsAllRegions()) key += _regionGroup->Id() + ":";
    key += LevelNumberKey();
    key += ":";
    key += std::to_string(rank) + ":";
    key += "HighScore";
    return key;
}

bool StandardLevel::UpdateHighScores(const Score& newScore) { return UpdateHighScores(newScore, CurrentSettings()); }

// Returns true only when the new result takes first place; reaching second or third is saved but
// returns false.
bool StandardLevel::UpdateHighScores(const Score& newScore, const QuizSettings& quizSettings) {
    const std::string key1 = GetHighScoreKey(quizSettings, 1), key2 = GetHighScoreKey(quizSettings, 2),
                      key3 = GetHighScoreKey(quizSettings, 3);
    // All three are read before anything is written, because the results that move down are saved
    // from these copies.
    std::optional<Score> first = Score::Load(key1), second = Score::Load(key2), third = Score::Load(key3);
    if (!first) {
        newScore.Save(key1);
        if (second) second->Save(key3);
        return true;
    }
    // With 9, 7 and 5 right stored, a new 10 gives 10, 9 and 7, and the old third is dropped.
    if (newScore.IsHigherThan(first)) {
        newScore.Save(key1);
        first->Save(key2);
        if (second) second->Save(key3);
        return true;
    }
    if (!second) {
        newScore.Save(key2);
        return false;
    }
    // A new 8 against 9, 7 and 5 lands here and leaves 9, 8 and 7. A tie with the first result
    // also gets this far, since it is not higher than the first.
    if (newScore.IsHigherThan(second)) {
        newScore.Save(key2);
        second->Save(key3);
        return false;
    }
    // A missing third result loses to any score, so an empty place is filled here as well.
    if (newScore.IsHigherThan(third)) newScore.Save(key3);
    return false;
}
