/*
 * Carries out the "tap-key" scenario step. TapKey turns the key into its translation record, walks
 * the scene's clickables in the order the inspector lists them and taps the centre of the first
 * one that shows the record. When the step can't be done, it returns false with a text of what was
 * expected and what was seen.
 */
#include "core/TapKeyAction.h"

#include <string>

#include "core/GameTranslations.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Selectable.h"

namespace {

// Whether the element shows the record: through a translated text below it, or, for texts set
// from the table's string directly, by showing that string.
bool ShowsTranslation(const engine::Clickable& clickable, const Translation& record) {
    const engine::Object& object = clickable.selectable->GetObject();
    // Records are compared by address, so a text whose callback altered the string still matches.
    for (TranslatedText* text : object.GetComponentsInChildren<TranslatedText>())
        if (text->GetTranslation() == &record) return true;
    const std::string& shown = record.GetString();
    // An empty string is found in every text, so without the first test a record with no words
    // would match the first clickable.
    return !shown.empty() && clickable.text.find(shown) != std::string::npos;
}

bool TapKey(engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
    if (step.args.size() != 1) {
        failure = "tap-key with one translation key";
        return false;
    }
    const std::string& key = step.args[0];
    GameTranslations& translations = GameTranslations::Get();
    // Checked before the lookup so that a mistyped key gets its own failure text.
    if (!translations.HasKey(key)) {
        failure = "a translation key \"" + key + "\"; seen: the edition has no such key";
        return false;
    }
    const Translation& record = translations.GetTranslation(key);
    std::vector<engine::Clickable> clickables = engine::SceneInspector::Clickables();
    for (const engine::Clickable& clickable : clickables) {
        if (!ShowsTranslation(clickable, record)) continue;
        driver.TapAt(clickable.centre);
        return true;
    }
    // Lists the quoted texts of the clickables, as in "Play", "Menu", leaving out those without
    // text.
    std::string seen;
    for (const engine::Clickable& clickable : clickables) {
        if (clickable.text.empty()) continue;
        if (!seen.empty()) seen += ", ";
        seen += "\"" + clickable.text + "\"";
    }
    failure = "a visible button showing the key \"" + key + "\" (\"" + record.GetString() + "\"); seen: " +
              (seen.empty() ? std::string("no button with a text") : seen);
    return false;
}

}  // namespace

void TapKeyAction::Register() { engine::ScenarioDriver::RegisterAction("tap-key", TapKey); }
