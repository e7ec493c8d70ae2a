#include "quiz/RunScenarioActions.h"

#include <string>

#include "engine/scenario/ScenarioDriver.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "quiz/Quiz.h"

namespace {

bool EndMenuIsCurrent() {
    MenuController* menus = MenuController::Instance;
    return menus && menus->CurrentMenu() == menus->EndMenu() && menus->CanClick();
}

bool AnswerAll(engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
    const std::string mode = step.args.empty() ? std::string() : step.args[0];
    if (mode != "correct" && mode != "wrong-first") {
        failure = "answer-all correct|wrong-first; seen: answer-all " + step.rest;
        return false;
    }
    bool nextIsWrong = mode == "wrong-first";
    int answered = 0;
    const int runFrames = static_cast<int>(RunScenarioActions::RunSeconds / engine::ScenarioDriver::FrameSeconds);
    const int answerFrames = static_cast<int>(RunScenarioActions::AnswerSeconds / engine::ScenarioDriver::FrameSeconds);
    for (int frame = 0; frame < runFrames; ++frame) {
        if (EndMenuIsCurrent()) return true;
        Quiz* quiz = Quiz::Selected();
        if (quiz && quiz->IsAwaitingAnswer()) {
            if (!quiz->AnswerCurrentQuestion(!nextIsWrong, failure)) {
                failure = "question " + std::to_string(answered + 1) + " answered; " + failure;
                return false;
            }
            nextIsWrong = false;
            ++answered;
            int waited = 0;
            while (quiz->IsAwaitingAnswer() && waited++ < answerFrames) driver.Frames(1);
            if (quiz->IsAwaitingAnswer()) {
                failure = "the quiz to take answer " + std::to_string(answered) + "; seen: the question still waits";
                return false;
            }
            continue;
        }
        driver.Frames(1);
    }
    failure = "the end menu after " + std::to_string(answered) + " answers; seen: " + engine::ScenarioDriver::CurrentMenu();
    return false;
}

}  // namespace

void RunScenarioActions::Register() { engine::ScenarioDriver::RegisterAction("answer-all", AnswerAll); }
