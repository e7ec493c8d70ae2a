/*
 * Plays whole runs and checks their outcome from script steps. AnswerAll alternates between
 * stepping frames and answering through the selected quiz until the end menu can be used. The
 * expectation handlers look once at the present state and step no frames, so a script has to let
 * the game settle before them. Seed affects only shuffles made after it, so it belongs before the
 * run whose questions it should fix.
 */
#include "quiz/RunScenarioActions.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

#include "core/Utilities.h"
#include "engine/audio/Audio.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Graphic.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "core/Region.h"
#include "quiz/Question.h"
#include "quiz/Quiz.h"

namespace {

// The end menu counts only once it also accepts clicks, so a step that follows can use it straight
// away.
bool EndMenuIsCurrent() {
    MenuController* menus = MenuController::Instance;
    return menus && menus->CurrentMenu() == menus->EndMenu() && menus->CanClick();
}

// Each pass of the loop does one of three things: it ends on the end menu, answers a waiting
// question, or steps one frame.
bool AnswerAll(engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
    const std::string mode = step.args.empty() ? std::string() : step.args[0];
    // wrong-for CODE...: wrongly exactly where the question asks for one of those regions.
    bool wrongFor = mode == "wrong-for" && step.args.size() > 1;
    if (mode != "correct" && mode != "wrong-first" && !wrongFor) {
        failure = "answer-all correct|wrong-first|wrong-for CODE...; seen: answer-all " + step.rest;
        return false;
    }
    // Skipping the mode word needs at least one argument, which the check above ensures, since an
    // empty mode is refused. For "wrong-for A B" the set holds A and B; for a plain "correct" it
    // is empty.
    std::set<std::string> wrongCodes(step.args.begin() + 1, step.args.end());
    bool nextIsWrong = mode == "wrong-first";
    int answered = 0;
    const int runFrames = static_cast<int>(RunScenarioActions::RunSeconds / engine::ScenarioDriver::FrameSeconds);
    const int answerFrames = static_cast<int>(RunScenarioActions::AnswerSeconds / engine::ScenarioDriver::FrameSeconds);
    for (int frame = 0; frame < runFrames; ++frame) {
        // Tested before anything is answered, so the step passes at once when the end menu is
        // already open.
        if (EndMenuIsCurrent()) return true;
        Quiz* quiz = Quiz::Selected();
        if (quiz && quiz->IsAwaitingAnswer()) {
            if (wrongFor) {
                // A question without a region is answered rightly in this mode.
                const Region* asked = quiz->Question() ? quiz->Question()->Region() : nullptr;
                nextIsWrong = asked && wrongCodes.contains(asked->Code());
            }
            // The quiz is told whether to answer rightly, hence the negation.
            if (!quiz->AnswerCurrentQuestion(!nextIsWrong, failure)) {
                failure = "question " + std::to_string(answered + 1) + " answered; " + failure;
                return false;
            }
            // This makes "wrong-first" spoil one answer only; "wrong-for" decides again before
            // each question.
            nextIsWrong = false;
            ++answered;
            // The same question must stop waiting before the loop goes on, or the next pass would
            // answer it a second time.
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

bool ExpectHidden(engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
    // The whole rest of the step is the name, so a name may contain spaces; ExpectVisible reads it
    // the same way.
    if (step.rest.empty()) {
        failure = "expect-hidden NAME; seen: no name";
        return false;
    }
    if (!engine::SceneInspector::FrontMostNamed(step.rest)) return true;
    failure = "no visible object named \"" + step.rest + "\"; seen: one";
    return false;
}

bool ExpectVisible(engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
    if (step.rest.empty()) {
        failure = "expect-visible NAME; seen: no name";
        return false;
    }
    if (engine::SceneInspector::FrontMostNamed(step.rest)) return true;
    failure = "a visible object named \"" + step.rest + "\"; seen: none";
    return false;
}

// expect-color NAME R G B [TOLERANCE]: the colour (0 to 1, alpha aside) of the front-most visible
// object of that name, its first enabled graphic's; the tolerance is 0.02 unless given.
bool ExpectColor(engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
    // Red, green, blue and then the tolerance, whose default stays when the step has only four
    // arguments.
    float values[4] = {0, 0, 0, 0.02f};
    bool good = step.args.size() == 4 || step.args.size() == 5;
    // Argument 0 is the name, so argument i fills values[i - 1]: "Box 0.2 0.4 0.6 0.05" gives the
    // colour 0.2, 0.4, 0.6 and the tolerance 0.05.
    for (std::size_t i = 1; good && i < step.args.size(); ++i) {
        char* end = nullptr;
        values[i - 1] = std::strtof(step.args[i].c_str(), &end);
        // The number must reach the end of its argument, so "0.5x" is refused and not read as 0.5.
        good = end && *end == 0;
    }
    if (!good) {
        failure = "expect-color NAME R G B [TOLERANCE]; seen: expect-color " + step.rest;
        return false;
    }
    engine::Object* object = engine::SceneInspector::FrontMostNamed(step.args[0]);
    engine::ui::Graphic* graphic = nullptr;
    if (object)
        for (engine::ui::Graphic* candidate : object->GetComponents<engine::ui::Graphic>())
            if (candidate->Enabled()) {
                graphic = candidate;
                break;
            }
    if (!graphic) {
        failure = "a visible object named \"" + step.args[0] + "\" that draws; seen: none";
        return false;
    }
    engine::Color c = graphic->GetColor();
    float tolerance = values[3];
    // Each channel is compared on its own: with 0.5 wanted and a tolerance of 0.02, 0.515 passes
    // and 0.53 fails.
    if (std::fabs(c.r - values[0]) <= tolerance && std::fabs(c.g - values[1]) <= tolerance && std::fabs(c.b - values[2]) <= tolerance)
        return true;
    char seen[64];
    std::snprintf(seen, sizeof seen, "%.3f %.3f %.3f", c.r, c.g, c.b);
    failure = step.args[0] + " coloured " + step.args[1] + " " + step.args[2] + " " + step.args[3] + "; seen: " + seen;
    return false;
}

bool ExpectSounds(engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
    // -1 stands for an unusable count. Text that is no number or is too large makes stoi throw and
    // leaves it so, and a negative count is refused by the same test.
    int expected = -1;
    try {
        expected = step.args.size() == 1 ? std::stoi(step.args[0]) : -1;
    } catch (const std::exception&) {
    }
    if (expected < 0) {
        failure = "expect-sounds COUNT; seen: expect-sounds " + step.rest;
        return false;
    }
    if (engine::Audio::PlayedCount() == expected) return true;
    failure = std::to_string(expected) + " sounds played; seen: " + std::to_string(engine::Audio::PlayedCount()) +
              (engine::Audio::PlayedCount() > 0 ? ", the latest " + engine::Audio::LastPlayedName() : "");
    return false;
}

// seed N: the game's own shuffles (questions, options) follow N from now on, so a script meets the
// same questions every time.
bool Seed(engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
    unsigned long seed = 0;
    try {
        std::size_t used = 0;
        seed = step.args.size() == 1 ? std::stoul(step.args[0], &used) : 0;
        // stoul stops at the first character that is no digit, so "12ab" would read as 12 with 2
        // of 4 characters used. The length test sends that case to the same message as text that
        // is no number at all.
        if (step.args.size() != 1 || used != step.args[0].size()) throw std::invalid_argument("seed");
    } catch (const std::exception&) {
        failure = "seed N with a whole number; seen: seed " + step.rest;
        return false;
    }
    // The engine takes 32 bits; where unsigned long is wider, larger seeds wrap, so 4294967297
    // acts as 1.
    Utilities::SeedRandomEngine(static_cast<std::uint32_t>(seed));
    return true;
}

}  // namespace

void RunScenarioActions::Register() {
    engine::ScenarioDriver::RegisterAction("seed", Seed);
    engine::ScenarioDriver::RegisterAction("answer-all", AnswerAll);
    engine::ScenarioDriver::RegisterAction("expect-hidden", ExpectHidden);
    engine::ScenarioDriver::RegisterAction("expect-visible", ExpectVisible);
    engine::ScenarioDriver::RegisterAction("expect-sounds", ExpectSounds);
    // A second name for the same check as "expect-visible".
    engine::ScenarioDriver::RegisterAction("expect-shown", ExpectVisible);
    engine::ScenarioDriver::RegisterAction("expect-color", ExpectColor);
}
