/*
 * Looks up capture keys in a dictionary it only points to and turns their cells into whole numbers
 * or regions. Every lookup goes through Get, so a missing dictionary and a missing key look the
 * same. The two checks reuse the parsing and fallback of the lookups, so they judge a key just as
 * it is read.
 */
#include "capture/AutoPlayData.h"

#include <charconv>

#include "core/CsvDictionary.h"
#include "core/CsvText.h"
#include "engine/Log.h"

std::optional<std::vector<std::string>> AutoPlayData::Get(std::string_view key) const {
    if (!_dictionary) return std::nullopt;
    const std::vector<std::string>* values = _dictionary->Find(key);
    if (!values) return std::nullopt;
    return *values;
}

// Only the first cell counts, and all of it must parse: "12" gives 12, while "12a", "+5" and a
// number too large for int give nothing.
std::optional<int> AutoPlayData::Int(std::string_view key) const {
    std::optional<std::vector<std::string>> values = Get(key);
    if (!values || values->empty()) return std::nullopt;
    std::string text = CsvText::Trim((*values)[0]);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string AutoPlayData::LocationFallbackKey(std::string_view key) {
    // substr(1) would throw on an empty key, so that one becomes plain "locations".
    return "locations" + std::string(key.empty() ? key : key.substr(1));
}

// The older form is tried only when the key is absent; a key that is there with too few cells
// still wins, and CheckLocationKeys reports it.
std::optional<std::vector<std::string>> AutoPlayData::LocationValues(std::string_view key) const {
    if (std::optional<std::vector<std::string>> values = Get(key)) return values;
    return Get(LocationFallbackKey(key));
}

std::vector<std::string> AutoPlayData::CheckNumbers(const std::vector<std::string>& keys) const {
    std::vector<std::string> problems;
    for (const std::string& key : keys) {
        std::optional<std::vector<std::string>> values = Get(key);
        if (!values) problems.push_back("the key \"" + key + "\" is missing");
        else if (std::optional<int> value = Int(key); !value || *value < 0)
            problems.push_back("the key \"" + key + "\" holds \"" + (values->empty() ? "" : values->front()) +
                               "\", not a whole number of 0 or more");
    }
    return problems;
}

std::vector<std::string> AutoPlayData::CheckLocationKeys(const std::vector<std::string>& keys) const {
    std::vector<std::string> problems;
    for (const std::string& key : keys) {
        std::optional<std::vector<std::string>> values = LocationValues(key);
        if (!values)
            problems.push_back("the key \"" + key + "\" is missing (nor is there \"" + LocationFallbackKey(key) + "\")");
        else if (values->size() < 2)
            problems.push_back("the key \"" + key + "\" names " + std::to_string(values->size()) +
                               " regions, not the region asked and the region tapped");
    }
    return problems;
}

Region* AutoPlayData::ResolveRegion(const std::string& name, const NameToRegion& nameToRegion) {
    std::string trimmed = CsvText::Trim(name);
    Region* region = nameToRegion ? nameToRegion(trimmed) : nullptr;
    if (!region) engine::Log::Error("Couldn't parse region '" + name + "'");
    return region;
}

// A skipped name leaves no gap, so later regions move up: if the second of three names fails, the
// third region lands at index 1.
std::vector<Region*> AutoPlayData::ResolveRegions(const std::vector<std::string>& names, const NameToRegion& nameToRegion) {
    std::vector<Region*> regions;
    for (const std::string& name : names)
        if (Region* region = ResolveRegion(name, nameToRegion)) regions.push_back(region);
    return regions;
}
