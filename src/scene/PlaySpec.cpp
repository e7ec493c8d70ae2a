/*
 * Turns the --play text into a checked description and later starts the quiz it describes. Parse
 * checks only the form and the level number; whether the topics and the level exist is decided in
 * StartPlay, once the edition is loaded. Update joins the two by waiting for a clickable start
 * menu and then trying exactly once.
 */
#include "scene/PlaySpec.h"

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
#include "quiz/LevelSeries.h"
#include "quiz/Quiz.h"
#include "quiz/StandardLevel.h"

namespace {

// Keeps empty parts, so "mc:name::1" gives four with the third empty. Even an empty text gives one
// part, which is why Parse may read parts[0] and parts.back() unchecked.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) return parts;
        start = colon + 1;
    }
}

// The number must fill the whole text: "3x", "+3", an empty text, 0 and values too large for an
// int all fail. level may have been overwritten on failure.
bool ParseLevel(const std::string& text, int& level) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    return ec == std::errc() && end == text.data() + text.size() && level >= 1;
}

}  // namespace

std::optional<PlaySpec> PlaySpec::Parse(const std::string& text, std::string& error) {
    std::vector<std::string> parts = Split(text);
    PlaySpec spec;
    if (parts[0] == "map" && parts.size() == 2) {
        spec.isLocation = true;
        spec.questionTopic = "name";
        spec.answerTopic = "mapLocation";
    } else if (parts[0] == "mc" && parts.size() == 4 && !parts[1].empty() && !parts[2].empty()) {
        spec.questionTopic = parts[1];
        spec.answerTopic = parts[2];
    } else {
        error = "--play is " + std::string(Forms) + ", not \"" + text + "\"";
        return std::nullopt;
    }
    if (!ParseLevel(parts.back(), spec.level)) {
        error = "--play needs a level of 1 or more, not \"" + parts.back() + "\"";
        return std::nullopt;
    }
    return spec;
}

void PlayStarter::Update() {
    MenuController* menus = MenuController::Instance;
    if (_done || !menus || menus->CurrentMenu() != menus->StartMenu() || !menus->CanClick()) return;
    // Set before the attempt, so a failure is logged once and not repeated every frame.
    _done = true;
    std::string error;
    if (!StartPlay(error)) engine::Log::Error("Cannot play " + _spec.questionTopic + " with " + _spec.answerTopic + ": " + error);
}

bool PlayStarter::StartPlay(std::string& error) {
    GameController* game = GameController::Instance;
    TopicController* topics = TopicController::Instance;
    if (!game || !topics || !game->allRegionsGroup) {
        error = "the edition is not loaded";
        return false;
    }
    Topic* question = topics->Find(_spec.questionTopic);
    Topic* answer = topics->Find(_spec.answerTopic);
    if (!question || !answer) {
        error = "the edition has no topic \"" + (question ? _spec.answerTopic : _spec.questionTopic) + "\"";
        return false;
    }
    IQuiz* chosen = _spec.isLocation ? game->LocationQuiz() : game->MultipleChoiceQuiz();
    // The cast gives null both for a missing quiz and for one that isn't a Quiz, so one check
    // covers both.
    auto* quiz = dynamic_cast<Quiz*>(chosen);
    if (!quiz) {
        error = std::string("the scene has no ") + (_spec.isLocation ? "find-on-map" : "multiple-choice") + " quiz";
        return false;
    }
    QuizSettings& settings = game->QuizSettings();
    settings.GameMode = game->StandardGameMode();
    settings.Quiz = quiz;
    settings.QuestionTopic = question;
    settings.AnswerTopic = answer;
    settings.RegionGroup = game->allRegionsGroup;
    // Asked for only after mode, quiz, topics and group are set. If the level is missing, the
    // function returns before a level is selected or the menu changes.
    LevelSeries* series = settings.LevelSeries();
    StandardLevel* level = series ? series->GetLevel(_spec.level) : nullptr;
    if (!level) {
        error = "the series has " + std::to_string(series ? series->NumberOfLevels() : 0) + " levels, not level " +
                std::to_string(_spec.level);
        return false;
    }
    quiz->SetSelectedLevel(level);
    return MenuController::Instance->ChangeCurrentMenu(MenuController::Instance->QuizMenu(), nullptr, false);
}
