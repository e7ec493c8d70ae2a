/*
 * Works out from the menu choices which level series a run draws on and whether it is the
 * find-on-map quiz, answering nullptr or false while a choice or the controller is missing.
 */
#include "quiz/QuizSettings.h"

#include "core/GameController.h"
#include "core/RegionGroup.h"
#include "core/Topic.h"

LevelSeries* QuizSettings::LevelSeries() const {
    if (!RegionGroup) return nullptr;
    if (QuestionTopic && QuestionTopic->Id() == "Random") return RegionGroup->RandomLevelSeries();
    return RegionGroup->LevelSeries();
}

// Quiz is tested first, so an unset quiz does not count as a match when the controller's own
// location quiz is null too.
bool QuizSettings::IsLocationQuiz() const {
    GameController* controller = GameController::Instance;
    return Quiz && controller && Quiz == controller->LocationQuiz();
}
