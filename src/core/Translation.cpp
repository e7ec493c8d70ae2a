/*
 * Keeps the strings in a list indexed by language, beside a parallel list of flags that tells a
 * missing string from an empty one. GetString() finds the current language through the controller
 * and hands it to the overload that checks the flags.
 */
#include "core/Translation.h"

#include "core/GameController.h"
#include "core/Language.h"
#include "engine/Log.h"

namespace {
// GetString returns a reference, so the empty fallback must outlive the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}
}  // namespace

Translation::Translation(std::vector<std::string> languageIndexedStrings)
    : _strings(std::move(languageIndexedStrings)), _present(_strings.size(), true) {}

Translation::Translation(const std::map<const Language*, std::string>& languageStringPairs) {
    for (const auto& [language, text] : languageStringPairs) {
        if (!language || language->Index() < 0) continue;
        auto index = static_cast<std::size_t>(language->Index());
        // Both lists grow together and keep the same length. A single pair for index 3 leaves
        // slots 0 to 2 empty and marked absent.
        if (index >= _strings.size()) {
            _strings.resize(index + 1);
            _present.resize(index + 1, false);
        }
        _strings[index] = text;
        _present[index] = true;
    }
}

bool Translation::HasString(const Language& language) const {
    auto index = static_cast<std::size_t>(language.Index());
    return language.Index() >= 0 && index < _present.size() && _present[index];
}

const std::string& Translation::GetString(const Language& language) const {
    if (!HasString(language)) {
        engine::Log::Error("A text has no string in " + language.Name() +
                           (_strings.empty() ? std::string() : " (first string: \"" + _strings.front() + "\")"));
        return Empty();
    }
    return _strings[static_cast<std::size_t>(language.Index())];
}

const std::string& Translation::GetString() const {
    GameController* controller = GameController::Instance;
    if (!controller || !controller->Language()) return Empty();
    return GetString(*controller->Language());
}
