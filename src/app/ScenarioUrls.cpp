/*
 * Ties a scenario action to this object's lifetime; the action compares the newest recorded
 * address with the step's text.
 */
#include "app/ScenarioUrls.h"

#include <string>

#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioScript.h"

ScenarioUrls::ScenarioUrls() {
    engine::ScenarioDriver::RegisterAction(
        "expect-opened", [this](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            const auto& opened = _recorder.Opened();
            // The whole address must match: after A and then B are opened, expecting A fails.
            if (!opened.empty() && opened.back() == step.rest) return true;
            failure = "the address " + step.rest + " opened; seen: " + (opened.empty() ? std::string("none") : opened.back());
            return false;
        });
}

// The action holds this object's pointer, so it goes before the recorder is destroyed.
ScenarioUrls::~ScenarioUrls() { engine::ScenarioDriver::UnregisterAction("expect-opened"); }
