/*
 * Matches language names and codes against one fixed table of six. Exact-case lookups tell whether
 * a name is known and give its code. FindName ignores case and builds on Code, so a listed name
 * outside the table can be found by name but not by code.
 */
#include "core/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {
struct Known {
    std::string_view name;
    std::string_view code;  // ISO 639-1
};
constexpr std::array<Known, 6> KnownLanguages = {{
    {"English", "en"}, {"French", "fr"}, {"German", "de"}, {"Spanish", "es"}, {"Portuguese", "pt"}, {"Italian", "it"},
}};

// The size test comes first because equal reads b for as far as a is long.
bool SameLetters(std::string_view a, std::string_view b) {
    // Iterator form: the web build's standard library has no ranges algorithms.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

bool Language::IsKnownName(const std::string& name) {
    for (const Known& known : KnownLanguages)
        if (name == known.name) return true;
    return false;
}

std::string Language::Code(std::string_view name) {
    for (const Known& known : KnownLanguages)
        if (name == known.name) return std::string(known.code);
    return {};
}

std::string Language::FindName(std::string_view requested, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (SameLetters(name, requested)) return name;
    // A code alone or as a locale gives it: "de", "DE", "de_CH", "pt-BR", "fr_FR.UTF-8".
    std::string_view code = requested.substr(0, requested.find_first_of("_-.@"));
    // An unknown name has an empty code, which would otherwise match a request that is empty or
    // starts with a separator.
    for (const std::string& name : names)
        if (std::string known = Code(name); !known.empty() && SameLetters(known, code)) return name;
    return {};
}
