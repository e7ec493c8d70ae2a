#include "core/CityNames.h"

#include "core/CsvText.h"

namespace {
void ReplacePlusWithComma(std::vector<std::string>& names) {
    for (std::string& name : names)
        for (char& c : name)
            if (c == '+') c = ',';
}
}  // namespace

CityNames CityNames::Read(const TextAsset& asset, std::size_t languageCount, const std::function<bool(const std::string&)>& isKnownCode,
                          ContentErrors& errors) {
    CityNames result;
    std::vector<std::string> rows = CsvText::SplitRows(asset.text);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        int row = static_cast<int>(r);
        if (rows[r].empty() && r == rows.size() - 1) break;  // the line feed that ends the file
        std::vector<std::string> cells = CsvText::SplitCells(rows[r]);
        if (cells.size() < 3) {
            errors.Add(asset.file, row, static_cast<int>(cells.size()), "too few cells: a row needs a region code, a marker and names");
            continue;
        }
        const std::string& code = cells[0];
        const std::string& marker = cells[1];
        if (isKnownCode && !isKnownCode(code)) {
            errors.Add(asset.file, row, 0, "no region has the code \"" + code + "\"");
            continue;
        }
        std::vector<std::string> names(cells.begin() + 2, cells.end());
        if (languageCount > 0 && names.size() > languageCount) {
            errors.Add(asset.file, row, static_cast<int>(languageCount + 2),
                       "the names run over " + std::to_string(names.size()) + " cells but the edition has " +
                           std::to_string(languageCount) + " languages");
            continue;
        }
        if (code == "ZA" && marker == "C*") ReplacePlusWithComma(names);
        result.firstRowOfCode.emplace(code, row);

        auto put = [&](Names& into, const char* what) {
            if (!into.emplace(code, names).second)
                errors.Add(asset.file, row, 1, "a second " + std::string(what) + " for \"" + code + "\" (marker \"" + marker + "\")");
        };
        if (marker == "C") {
            put(result.capitalNames, "capital");
            put(result.largestCityRedHerringNames, "largest-city trap answer");
        } else if (marker == "L") {
            put(result.largestCityNames, "largest city");
            put(result.capitalRedHerringNames, "capital trap answer");
        } else if (marker == "B") {
            put(result.capitalNames, "capital");
            put(result.largestCityNames, "largest city");
        } else if (marker == "N") {
            result.capitalRedHerringNames[code] = names;
            result.largestCityRedHerringNames[code] = names;
        } else if (marker == "C*") {
            put(result.capitalNames, "capital");
        } else if (marker == "L*") {
            put(result.largestCityNames, "largest city");
        }
    }
    return result;
}
