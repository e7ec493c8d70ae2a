#include "scene/MonkeyScenarioAction.h"

#include <charconv>
#include <random>
#include <string>

#include "core/Utilities.h"
#include "engine/input/Key.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/scenario/ScenarioDriver.h"
#include "menus/MenuController.h"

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

void PlayOne(ScenarioDriver& driver, std::mt19937& random) {
    unsigned kind = random() % 100;
    if (kind < 35) {
        std::vector<engine::Clickable> clickables = SceneInspector::Clickables();
        if (!clickables.empty()) {
            driver.TapAt(clickables[random() % clickables.size()].centre);
            return;
        }
    }
    if (kind < 65) {
        driver.TapAt(World(AnyPoint(random)));
    } else if (kind < 80) {
        const float durations[] = {0, 0.05f, 0.2f, 0.5f};
        driver.Drag(World(AnyPoint(random)), World(AnyPoint(random)), durations[random() % 4]);
    } else if (kind < 87) {
        driver.Pinch(World(AnyPoint(random)), Uniform(random, 0.3f, 3), Uniform(random, 0.05f, 0.5f));
    } else if (kind < 92) {
        driver.PressKey(engine::Key::Escape);
    } else {
        driver.Wait(Uniform(random, 0, 1.5f));
    }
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
    int lockedSince = -1;
    for (unsigned long event = 0; event < events; ++event) {
        PlayOne(driver, random);
        if (CanClick()) {
            lockedSince = -1;
        } else if (lockedSince < 0) {
            lockedSince = driver.FrameCount();
        } else if (driver.FrameCount() - lockedSince > stuckFrames) {
            failure = "the click lock free again within " + std::to_string(static_cast<int>(MonkeyScenarioAction::StuckSeconds)) +
                      " s; seen: taken since before event " + std::to_string(event) + " of seed " + std::to_string(seed) +
                      " on " + ScenarioDriver::CurrentMenu();
            return false;
        }
    }
    if (!WalkBackToStart(driver)) {
        failure = "the start menu reached by the back button after " + std::to_string(events) + " events of seed " +
                  std::to_string(seed) + "; seen: " + ScenarioDriver::CurrentMenu();
        return false;
    }
    return true;
}

}  // namespace

void MonkeyScenarioAction::Register() { ScenarioDriver::RegisterAction("monkey", Monkey); }
