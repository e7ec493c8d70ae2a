/*
 * Reports the start and end of a quiz as analytics events built from the game's current settings.
 * Both public calls go through GameEvent, which sends nothing without a service or a game
 * controller. MakeEvent reads the settings at the moment of the call, so they must still describe
 * the quiz being reported.
 */
#include "ads/GameAnalytics.h"

#include "core/GameController.h"
#include "core/Language.h"
#include "core/RegionGroup.h"
#include "core/Topic.h"
#include "quiz/ILevel.h"
#include "quiz/IQuiz.h"
#include "quiz/LevelSeries.h"
#include "quiz/QuizSettings.h"

void GameAnalytics::BeginQuizEvent() { GameEvent(true); }

void GameAnalytics::FinishQuizEvent() { GameEvent(false); }

void GameAnalytics::GameEvent(bool isStart) {
    if (!_service || !GameController::Instance) return;
    AnalyticsEvent event = MakeEvent(isStart);
    _service->CustomEvent(event.name, event.parameters);
}

// A value the settings do not hold is left out rather than guessed.
AnalyticsEvent GameAnalytics::MakeEvent(bool isStart) {
    AnalyticsEvent event;
    event.name = isStart ? "start" : "end";
    const GameController* game = GameController::Instance;
    if (!game) return event;
    const QuizSettings& settings = game->QuizSettings();
    AnalyticsParameters& put = event.parameters;
    // Stays null without a quiz or a selected level, and the level values are then left out.
    ILevel* level = settings.Quiz ? settings.Quiz->SelectedLevel() : nullptr;

    if (game->Language()) put["language"] = game->Language()->Name();
    if (settings.Quiz) put["gametype"] = settings.Quiz->Id();
    if (settings.QuestionTopic) put["questiontopic"] = settings.QuestionTopic->Id();
    if (settings.RegionGroup) put["regionGroup"] = settings.RegionGroup->Id();
    if (level) put["numOfQuestions"] = level->NumberOfQuestions();

    // The mode completes the name, as in "startStandard" or "endCustom"; any other mode leaves
    // plain "start" or "end".
    if (settings.GameMode == game->StandardGameMode()) {
        event.name += "Standard";
        if (level) put["levelNum"] = level->LevelNumber();
        if (!isStart)
            if (const LevelSeries* series = settings.LevelSeries()) put["isLevelUp"] = series->IsLevelUp();
    } else if (settings.GameMode == game->CustomGameMode()) {
        event.name += "Custom";
        if (settings.AnswerTopic) put["answertopic"] = settings.AnswerTopic->Id();
    }
    return event;
}
