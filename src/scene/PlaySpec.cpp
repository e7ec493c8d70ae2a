/*
 * Turns the --play text into a PlaySpec and, once the start menu is current and takes clicks, into
 * filled quiz settings, a selected level and a change to the quiz menu. Parse judges the form of
 * the text alone; StartPlay checks topics, quiz and level against the loaded edition. Both give
 * their reason for a refusal through the error argument.
 */
#include "scene/PlaySpec.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/GameController.h"
#include "core/RegionGroup.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "engine/Log.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/StartMenu.h"
#include "quiz/CustomLevel.h"
#include "quiz/LevelSeries.h"
#include "quiz/Quiz.h"
#include "quiz/StandardLevel.h"

namespace {

// Empty parts are kept: "mc::1" gives "mc", "" and "1", and an empty text gives one empty part, so
// parts[0] exists for Parse to read.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = text.find(':', start);
        // At the last part colon is npos, and the huge count that results makes substr take the
        // rest of the text.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

bool ParseLevel(const std::string& text, int& level) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be the number: "3x" stops short of the end, while "0" and a number too
    // large for int fail the other two tests.
    return ec == std::errc() && end == text.data() + text.size() && level >= 1;
}

}  // namespace

std::optional<PlaySpec> PlaySpec::Parse(const std::string& text, std::string& error) {
    std::vector<std::string> parts = Split(text);
    PlaySpec spec;
    std::string level;
    if (parts[0] == "map" && parts.size() == 2) {
        spec.isLocation = true;
        spec.questionTopic = "name";
        spec.answerTopic = "mapLocation";
        level = parts[1];
    } else if (parts[0] == "mc" && parts.size() == 3 && !parts[1].empty()) {
        spec.questionTopic = parts[1];
        spec.answerTopic = "name";
        level = parts[2];
    } else if (parts[0] == "custom" && parts.size() == 3 && !parts[1].empty() && !parts[2].empty()) {
        spec.isCustom = true;
        spec.questionTopic = parts[1];
        spec.answerTopic = parts[2];
        return spec;
    } else {
        error = "--play is " + std::string(Forms) + ", not \"" + text + "\"";
        return std::nullopt;
    }
    if (!ParseLevel(level, spec.level)) {
        error = "--play needs a level of 1 or more, not \"" + level + "\"";
        return std::nullopt;
    }
    return spec;
}

void PlayStarter::Update() {
    MenuController* menus = MenuController::Instance;
    if (_done || !menus || menus->CurrentMenu() != menus->StartMenu() || !menus->CanClick()) return;
    // Set before the attempt, so a refusal is logged once and not again at each update.
    _done = true;
    std::string error;
    if (!StartPlay(error)) engine::Log::Error("Cannot play " + _spec.questionTopic + " with " + _spec.answerTopic + ": " + error);
}

namespace {

std::string Names(const std::vector<Topic*>& topics) {
    std::string names;
    for (const Topic* topic : topics) names += (names.empty() ? "" : ", ") + topic->Id();
    return names;
}

bool Offers(const std::vector<Topic*>& topics, const Topic* topic) {
    return std::find(topics.begin(), topics.end(), topic) != topics.end();
}

}  // namespace

bool PlayStarter::StartPlay(std::string& error) {
    GameController* game = GameController::Instance;
    TopicController* topics = TopicController::Instance;
    if (!game || !topics || !game->allRegionsGroup) {
        error = "the edition is not loaded";
        return false;
    }
    Topic* question = topics->Find(_spec.questionTopic);
    Topic* answer = topics->Find(_spec.answerTopic);
    // Only what the menus offer: the standard topic menu's questions, the custom topic menu's pairs.
    if (_spec.isCustom) {
        if (!Offers(game->CustomTopics(), question) || !Offers(game->CustomTopics(), answer) || question == answer) {
            error = "a custom quiz asks two different topics out of " + Names(game->CustomTopics());
            return false;
        }
    } else if (!_spec.isLocation && !Offers(game->StandardTopics(), question)) {
        error = "a standard quiz asks one of " + Names(game->StandardTopics());
        return false;
    }
    // The location quiz skips the offer lists above and a standard quiz checks just its question
    // there, so a topic that Find did not give can still arrive here.
    if (!question || !answer) {
        error = "the edition has no topic \"" + (question ? _spec.answerTopic : _spec.questionTopic) + "\"";
        return false;
    }
    IQuiz* chosen = _spec.isLocation ? game->LocationQuiz() : game->MultipleChoiceQuiz();
    // A cast of null gives null, so the one test below covers both a scene without the quiz and
    // one whose quiz is not a Quiz.
    auto* quiz = dynamic_cast<Quiz*>(chosen);
    if (!quiz) {
        error = std::string("the scene has no ") + (_spec.isLocation ? "find-on-map" : "multiple-choice") + " quiz";
        return false;
    }
    QuizSettings& settings = game->QuizSettings();
    settings.GameMode = _spec.isCustom ? game->CustomGameMode() : game->StandardGameMode();
    settings.Quiz = quiz;
    settings.QuestionTopic = question;
    settings.AnswerTopic = answer;
    settings.RegionGroup = game->allRegionsGroup;
    if (_spec.isCustom) {
        // This component owns the custom level, since the quiz is handed a bare pointer; the
        // component has to stay alive while the quiz uses it.
        _customLevel = std::make_unique<CustomLevel>(game->allRegionsGroup->Regions(), game->allRegionsGroup);
        quiz->SetSelectedLevel(_customLevel.get());
    } else {
        // The series is asked of the settings, so this comes after they are filled.
        LevelSeries* series = settings.LevelSeries();
        StandardLevel* level = series ? series->GetLevel(_spec.level) : nullptr;
        if (!level) {
            error = "the series has " + std::to_string(series ? series->NumberOfLevels() : 0) + " levels, not level " +
                    std::to_string(_spec.level);
            return false;
        }
        quiz->SetSelectedLevel(level);
    }
    return MenuController::Instance->ChangeCurrentMenu(MenuController::Instance->QuizMenu(), nullptr, false);
}
