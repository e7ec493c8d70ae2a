// One text in every language of the edition. It answers in the current language on every read,
// so nothing needs rebuilding when the player switches languages.
#pragma once

#include <map>
#include <string>
#include <vector>

class Language;

class Translation {
public:
    Translation() = default;
    // String i belongs to the language whose Index is i.
    explicit Translation(std::vector<std::string> languageIndexedStrings);
    explicit Translation(const std::map<const Language*, std::string>& languageStringPairs);

    // The string of that language; a language the record lacks reads as empty and is logged.
    const std::string& GetString(const Language& language) const;
    // In the current language (GameController::Language); empty before a language is chosen.
    const std::string& GetString() const;

    bool HasString(const Language& language) const;
    const std::vector<std::string>& Strings() const { return _strings; }

private:
    std::vector<std::string> _strings;
    std::vector<bool> _present;
};
