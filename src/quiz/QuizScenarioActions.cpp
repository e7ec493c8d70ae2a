/*
 * Registers script steps whose targets are given as "@correct", "@wrong" or "@question" and are
 * looked up in the selected quiz when the step runs. The two tapping actions first step frames
 * until a question of the right quiz kind waits for its answer. The region actions wrap the
 * handlers registered earlier under the same names: they swap the "@" word for a region code and
 * pass the step on, so registration order matters. A handler that returns false leaves in failure
 * what was wanted and what was seen.
 */
#include "quiz/QuizScenarioActions.h"

#include <set>
#include <string>

#include "core/Region.h"
#include "engine/Object.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/SceneInspector.h"
#include "quiz/ILevel.h"
#include "quiz/LocationQuiz.h"
#include "quiz/MultipleChoiceOption.h"
#include "quiz/MultipleChoiceQuiz.h"
#include "quiz/Question.h"

namespace {

using engine::ScenarioDriver;
using engine::ScenarioStep;

// Advances frames until the selected quiz is of that kind and waits for an answer.
template <typename Kind>
Kind* WaitForQuestion(ScenarioDriver& driver) {
    // The time limit becomes a number of whole frames, so the wait follows the driver's frames and
    // not the wall clock.
    int frames = static_cast<int>(QuizScenarioActions::ReadySeconds / ScenarioDriver::FrameSeconds);
    for (int i = 0; i <= frames; ++i) {
        // The selection is read again on each pass because it can change while frames run. The
        // cast gives null for no quiz or for the other kind, which is then waited out like a quiz
        // that is not ready. Since Question() is checked here, callers may use it without a null
        // test of their own. The first check comes before any frame, so a waiting question is
        // returned at once.
        if (auto* quiz = dynamic_cast<Kind*>(Quiz::Selected()); quiz && quiz->IsAwaitingAnswer() && quiz->Question())
            return quiz;
        driver.Frames(1);
    }
    return nullptr;
}

bool TapOption(ScenarioDriver& driver, const ScenarioStep& step, std::string& failure) {
    const std::string which = step.args.empty() ? "" : step.args[0];
    // Checked before the wait, so a misspelt step fails at once and not after the full time limit.
    if (which != "@correct" && which != "@wrong") {
        failure = "tap-option @correct or tap-option @wrong; seen: tap-option " + step.rest;
        return false;
    }
    MultipleChoiceQuiz* quiz = WaitForQuestion<MultipleChoiceQuiz>(driver);
    if (!quiz) {
        failure = "a multiple-choice question waiting for its answer; seen: none within " +
                  std::to_string(static_cast<int>(QuizScenarioActions::ReadySeconds)) + " s";
        return false;
    }
    // "@wrong" passes false here; the quiz itself decides which option would be scored that way.
    MultipleChoiceOption* option = quiz->OptionCountingAs(which == "@correct");
    if (!option) {
        failure = "an option that counts as " + std::string(which == "@correct" ? "right" : "wrong") + "; seen: none";
        return false;
    }
    // Success means the tap was sent to the middle of the option; whether the quiz took it as an
    // answer is not checked here.
    driver.TapAt(engine::SceneInspector::Centre(option->GetObject()));
    return true;
}


// expect-quiz-regions CODE...: the selected level asks exactly these regions, in any order.
bool ExpectQuizRegions(ScenarioDriver&, const ScenarioStep& step, std::string& failure) {
    Quiz* quiz = Quiz::Selected();
    ILevel* level = quiz ? quiz->SelectedLevel() : nullptr;
    // Sets on both sides make order and repeats irrelevant: a step listing B A A matches a level
    // with the regions A and B.
    std::set<std::string> seen;
    if (level)
        for (const Region* region : level->SelectableRegions()) seen.insert(region->Code());
    std::set<std::string> expected(step.args.begin(), step.args.end());
    // An empty list of codes never passes, not even for a level without regions.
    if (level && !expected.empty() && seen == expected) return true;
    std::string listed;
    for (const std::string& code : seen) listed += (listed.empty() ? "" : " ") + code;
    failure = "a quiz over " + step.rest + "; seen: " + (level ? (listed.empty() ? "no regions" : listed) : "no level");
    return false;
}

}  // namespace

void QuizScenarioActions::Register() {
    ScenarioDriver::RegisterAction("tap-option", TapOption);
    ScenarioDriver::RegisterAction("expect-quiz-regions", ExpectQuizRegions);
    // expect-region-color @question ...: the region the current question asks for.
    ScenarioDriver::ActionHandler regionColor = ScenarioDriver::RegisteredAction("expect-region-color");
    ScenarioDriver::RegisterAction(
        "expect-region-color", [regionColor](ScenarioDriver& driver, const ScenarioStep& step, std::string& failure) {
            // The earlier handler was copied when Register ran. If there was none by then, the
            // copy is empty, and calling it would throw.
            if (!regionColor) {
                failure = "a location map; seen: none";
                return false;
            }
            // Steps with any other first argument reach the earlier handler unchanged, so plain
            // region codes keep working.
            if (step.args.empty() || step.args[0] != "@question") return regionColor(driver, step, failure);
            Quiz* quiz = Quiz::Selected();
            if (!quiz || !quiz->Question() || !quiz->Question()->Region()) {
                failure = "a question asking for a region; seen: none";
                return false;
            }
            // The step is const, so a copy carries the code; the arguments after the first, such
            // as the colour, stay as they are.
            ScenarioStep resolved = step;
            resolved.args[0] = quiz->Question()->Region()->Code();
            return regionColor(driver, resolved, failure);
        });
    ScenarioDriver::ActionHandler tapRegion = ScenarioDriver::RegisteredAction("tap-region");
    ScenarioDriver::RegisterAction(
        "tap-region", [tapRegion](ScenarioDriver& driver, const ScenarioStep& step, std::string& failure) {
            bool asked = !step.args.empty() && step.args[0] == "@question";
            bool other = !step.args.empty() && step.args[0] == "@wrong";
            if (!asked && !other) {
                if (tapRegion) return tapRegion(driver, step, failure);
                failure = "a location map that can be tapped; seen: none";
                return false;
            }
            // Only the "@" forms wait for a question; a plain code was already passed on above.
            LocationQuiz* quiz = WaitForQuestion<LocationQuiz>(driver);
            if (!quiz) {
                failure = "a find-on-map question waiting for its answer; seen: none within " +
                          std::to_string(static_cast<int>(ReadySeconds)) + " s";
                return false;
            }
            if (!tapRegion) {
                failure = "a location map that can be tapped; seen: none";
                return false;
            }
            Region* target = quiz->Question()->Region();
            if (other) {
                target = nullptr;
                // Takes the first selectable region in the level's order that is not the asked
                // one: with A, B, C and A asked, that is B, or C if B is not selectable.
                if (ILevel* level = quiz->SelectedLevel())
                    for (Region* region : level->SelectableRegions())
                        if (region != quiz->Question()->Region() && region->IsSelectable) {
                            target = region;
                            break;
                        }
                if (!target) {
                    failure = "a selectable region other than the asked one; seen: none";
                    return false;
                }
            }
            ScenarioStep resolved = step;
            resolved.args[0] = target->Code();
            // The code replaces the step's text as well as its first argument, so the earlier
            // handler meets no "@" word in either.
            resolved.rest = resolved.args[0];
            return tapRegion(driver, resolved, failure);
        });
}
