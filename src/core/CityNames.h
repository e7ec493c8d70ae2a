// The city-names table: for each region its capital, its largest city and the two trap answers,
// taken from rows whose marker says which of them the names are.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ContentError.h"
#include "core/TextAsset.h"

class CityNames {
public:
    using Names = std::unordered_map<std::string, std::vector<std::string>>;
    Names capitalNames;
    Names largestCityNames;
    Names capitalRedHerringNames;
    Names largestCityRedHerringNames;
    std::unordered_map<std::string, int> firstRowOfCode;

    // Reads every row after the header without trimming. A second capital or largest city (or a
    // trap set twice by "C" or "L" rows) is a content error; an "N" row replaces both traps.
    // isKnownCode, when given, rejects codes of no region; a language run longer than
    // languageCount (when not 0) is a content error.
    static CityNames Read(const TextAsset& asset, std::size_t languageCount, const std::function<bool(const std::string&)>& isKnownCode,
                          ContentErrors& errors);
};
