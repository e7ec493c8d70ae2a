#include "scene/MonkeyScenarioAction.h"

#include <charconv>
#include <deque>
#include <random>
#include <string>

#include "core/Utilities.h"
#include "engine/Object.h"
#include "engine/input/Key.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/ui/Selectable.h"
#include "menus/MenuController.h"
#include "quiz/Quiz.h"

namespace {

using engine::ScenarioDriver;
using engine::SceneInspector;
using engine::Vector2;

constexpr float Width = 1125, Height = 2436;

bool CanClick() { return !MenuController::Instance || MenuController::Instance->CanClick(); }

// A uniform number from the generator alone, so a seed plays the same on every standard library.
float Uniform(std::mt19937& random, float low, float high) {
    return low + (high - low) * static_cast<float>(random() % 1000001) / 1000000.f;
}

Vector2 AnyPoint(std::mt19937& random) {
    // One point in five lies on an edge or just off the canvas.
    if (random() % 5 == 0) {
        float along = Uniform(random, -20, random() % 2 ? Width + 20 : Height + 20);
        switch (random() % 4) {
            case 0: return {Uniform(random, -20, 8), along};
            case 1: return {Width + Uniform(random, -8, 20), along};
            case 2: return {along, Uniform(random, -20, 8)};
            default: return {along, Height + Uniform(random, -8, 20)};
        }
    }
    return {Uniform(random, 0, Width), Uniform(random, 0, Height)};
}

Vector2 World(Vector2 reference) { return SceneInspector::ReferenceToWorld(reference); }

std::string Describe(Vector2 point) {
    return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
}

// Plays one random event and says what it was, in reference pixels, for the failure report.
std::string PlayOne(ScenarioDriver& driver, std::mt19937& random) {
    unsigned kind = random() % 100;
    if (kind < 35) {
        std::vector<engine::Clickable> clickables = SceneInspector::Clickables();
        if (!clickables.empty()) {
            const engine::Clickable& target = clickables[random() % clickables.size()];
            driver.TapAt(target.centre);
            return "tap " + (target.selectable ? target.selectable->GetObject().Name() : std::string()) + " \"" + target.text + "\"";
        }
    }
    if (kind < 65) {
        Vector2 point = AnyPoint(random);
        driver.TapAt(World(point));
        return "tap at " + Describe(point);
    }
    if (kind < 80) {
        // Drawn last to first: the order in which earlier builds evaluated the call's arguments,
        // so that recorded seeds replay the same run.
        const float durations[] = {0, 0.05f, 0.2f, 0.5f};
        float seconds = durations[random() % 4];
        Vector2 to = AnyPoint(random);
        Vector2 from = AnyPoint(random);
        driver.Drag(World(from), World(to), seconds);
        return "drag " + Describe(from) + " to " + Describe(to);
    }
    if (kind < 87) {
        float seconds = Uniform(random, 0.05f, 0.5f);
        float factor = Uniform(random, 0.3f, 3);
        Vector2 centre = AnyPoint(random);
        driver.Pinch(World(centre), factor, seconds);
        return "pinch at " + Describe(centre);
    }
    if (kind < 92) {
        driver.PressKey(engine::Key::Escape);
        return "escape";
    }
    float seconds = Uniform(random, 0, 1.5f);
    driver.Wait(seconds);
    return "wait " + std::to_string(seconds);
}

// What holds the lock, as far as the menus and the quiz tell.
std::string State() {
    std::string state;
    if (MenuController* menus = MenuController::Instance; menus && menus->NextMenu())
        state += ", changing to " + menus->MenuName(menus->NextMenu());
    if (Quiz* quiz = Quiz::Selected())
        state += std::string(", quiz ") + (quiz->IsRunning() ? "running" : "not running") +
                 (quiz->IsAwaitingAnswer() ? " and awaiting an answer" : "") + (quiz->Question() ? " with a question" : "");
    return state;
}

bool ParseCount(const std::string& text, unsigned long& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Back buttons (and the back key) until the start menu shows; false when it never does.
bool WalkBackToStart(ScenarioDriver& driver) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (ScenarioDriver::CurrentMenu() == "StartMenu" && CanClick()) return true;
        engine::Object* back = SceneInspector::FrontMostNamed("BackButton");
        if (back && CanClick()) driver.TapAt(SceneInspector::Centre(*back));
        else driver.PressKey(engine::Key::Escape);
        driver.Wait(1.5f);
    }
    return false;
}

bool Monkey(ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
    unsigned long seed = 0, events = 0;
    if (step.args.size() != 2 || !ParseCount(step.args[0], seed) || !ParseCount(step.args[1], events)) {
        failure = "monkey SEED EVENTS with two whole numbers; seen: monkey " + step.rest;
        return false;
    }
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    // The game's own shuffles follow the seed too, so that a seed replays a whole run.
    Utilities::SeedRandomEngine(static_cast<std::uint32_t>(seed));
    const int stuckFrames = static_cast<int>(MonkeyScenarioAction::StuckSeconds / ScenarioDriver::FrameSeconds);
    // The lock is watched on every frame: a game busy answering taps frees it between them. A quiz
    // answered during each question's display (its options take taps at once) holds the lock from
    // one question to the next: it counts as stuck only while the question stays the same.
    int lockedSince = -1;
    bool newlyLocked = false;
    const void* question = nullptr;
    driver.SetFrameObserver([&] {
        Quiz* quiz = Quiz::Selected();
        const void* shown = quiz ? static_cast<const void*>(quiz->Question()) : nullptr;
        bool moved = shown != question;
        question = shown;
        if (CanClick() || (moved && shown)) lockedSince = -1;
        if (!CanClick() && lockedSince < 0) {
            lockedSince = driver.FrameCount();
            newlyLocked = true;
        }
    });
    // The last events with their menus, and those up to the one during which the lock was taken,
    // for a failure report.
    std::deque<std::string> recent, beforeLock;
    unsigned long lockEvent = 0;
    for (unsigned long event = 0; event < events; ++event) {
        std::string menu = ScenarioDriver::CurrentMenu();
        recent.push_back(std::to_string(event) + " " + menu + ": " + PlayOne(driver, random));
        if (recent.size() > 16) recent.pop_front();
        if (newlyLocked) {
            beforeLock = recent;
            lockEvent = event;
            newlyLocked = false;
        }
        if (lockedSince >= 0 && driver.FrameCount() - lockedSince > stuckFrames) {
            driver.SetFrameObserver({});
            failure = "the click lock free again within " + std::to_string(static_cast<int>(MonkeyScenarioAction::StuckSeconds)) +
                      " s; seen: taken during event " + std::to_string(lockEvent) + " of seed " + std::to_string(seed) +
                      " on " + ScenarioDriver::CurrentMenu() + State() + "; the events up to the lock:";
            for (const std::string& line : beforeLock) failure += "\n  " + line;
            failure += "\nthe last events:";
            for (const std::string& line : recent) failure += "\n  " + line;
            return false;
        }
    }
    driver.SetFrameObserver({});
    if (!WalkBackToStart(driver)) {
        failure = "the start menu reached by the back button after " + std::to_string(events) + " events of seed " +
                  std::to_string(seed) + "; seen: " + ScenarioDriver::CurrentMenu();
        return false;
    }
    return true;
}

}  // namespace

void MonkeyScenarioAction::Register() { ScenarioDriver::RegisterAction("monkey", Monkey); }
