// The edition's capture data ("AutoPlayData"): the keys the store-capture scripts read, looked up
// as the scripts need them (whole numbers, the location keys with their older "locations" form,
// region names resolved), and the list of what a script needs that the data lacks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvDictionary;
class Region;

class AutoPlayData {
public:
    using NameToRegion = std::function<Region*(std::string_view name)>;

    // Null: the edition has no capture data, and every key reads as absent.
    explicit AutoPlayData(const CsvDictionary* dictionary) : _dictionary(dictionary) {}

    bool Exists() const { return _dictionary != nullptr; }
    // The value cells of the key, or none when it is absent.
    std::optional<std::vector<std::string>> Get(std::string_view key) const;
    // The first value cell as a whole number; none when absent, empty or not a number.
    std::optional<int> Int(std::string_view key) const;
    // A location key ("l_Q1"), or when it is absent its older form: "locations" and the key
    // without its first character ("locations_Q1").
    std::optional<std::vector<std::string>> LocationValues(std::string_view key) const;
    static std::string LocationFallbackKey(std::string_view key);

    // What is wrong with the keys a script needs, one message each: absent keys, and numbers that
    // are no whole numbers (or are negative, where a position or count is asked).
    std::vector<std::string> CheckNumbers(const std::vector<std::string>& keys) const;
    std::vector<std::string> CheckLocationKeys(const std::vector<std::string>& keys) const;

    // The regions of the names, in order; a name no region has is logged and skipped.
    static std::vector<Region*> ResolveRegions(const std::vector<std::string>& names, const NameToRegion& nameToRegion);
    static Region* ResolveRegion(const std::string& name, const NameToRegion& nameToRegion);

private:
    const CsvDictionary* _dictionary;
};
