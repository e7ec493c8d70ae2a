/*
 * Offers a scenario action while the object lives, which searches the newest recorded address for
 * the step's text.
 */
#include "app/ScriptUrls.h"

#include <string>

#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioScript.h"

ScriptUrls::ScriptUrls() {
    engine::ScenarioDriver::RegisterAction(
        "expect-url", [this](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            const std::vector<std::string>& opened = _recorder.Opened();
            std::string latest = opened.empty() ? std::string("none") : opened.back();
            // Refused first, because an empty text is found in any string and the step would pass.
            if (step.rest.empty()) {
                failure = "expect-url TEXT; seen: expect-url";
                return false;
            }
            // "none" tests the list, not the text, so an opened address containing "none" still
            // fails it.
            if (step.rest == "none" ? opened.empty() : latest.find(step.rest) != std::string::npos) return true;
            failure = (step.rest == "none" ? std::string("no address opened") : "an address containing \"" + step.rest + "\"") +
                      "; seen: " + latest;
            return false;
        });
}

ScriptUrls::~ScriptUrls() { engine::ScenarioDriver::UnregisterAction("expect-url"); }
