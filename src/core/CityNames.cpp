/*
 * Turns the city-names text into four tables keyed by region code. Read splits the text into rows
 * and cells as views, checks each row and only then copies the names out; the row's marker picks
 * the tables they go to. A row that fails a check is reported and skipped, so the rows after it
 * are still read.
 */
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
    std::vector<std::string_view> rows = CsvText::SplitRowViews(asset.text);
    std::vector<std::string_view> cells;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        int row = static_cast<int>(r);
        // Only an empty last row ends the loop quietly; an empty row further up splits into one
        // cell and is reported as too short.
        if (rows[r].empty() && r == rows.size() - 1) break;  // the line feed that ends the file
        CsvText::SplitInto(rows[r], CsvText::Comma, cells);
        if (cells.size() < 3) {
            errors.Add(asset.file, row, static_cast<int>(cells.size()), "too few cells: a row needs a region code, a marker and names");
            continue;
        }
        const std::string code(cells[0]);
        const std::string_view marker = cells[1];
        if (isKnownCode && !isKnownCode(code)) {
            errors.Add(asset.file, row, 0, "no region has the code \"" + code + "\"");
            continue;
        }
        // With 3 languages a row of 6 cells carries 4 names, so the error points at cell 5, the
        // first one too many.
        if (languageCount > 0 && cells.size() - 2 > languageCount) {
            errors.Add(asset.file, row, static_cast<int>(languageCount + 2),
                       "the names run over " + std::to_string(cells.size() - 2) + " cells but the edition has " +
                           std::to_string(languageCount) + " languages");
            continue;
        }
        std::vector<std::string> names(cells.begin() + 2, cells.end());
        // Cells split at every comma, so a name cannot hold one; these names write a plus instead,
        // and "A+ B" becomes "A, B".
        if (code == "ZA" && marker == "C*") ReplacePlusWithComma(names);
        result.firstRowOfCode.emplace(code, row);

        // The last table a row fills takes its names; the others copy them.
        auto put = [&](Names& into, const char* what, bool last) {
            // try_emplace leaves its argument unmoved when the code is already present, so the
            // first names stay and the later ones are only reported.
            bool added = last ? into.try_emplace(code, std::move(names)).second : into.try_emplace(code, names).second;
            if (!added)
                errors.Add(asset.file, row, 1, "a second " + std::string(what) + " for \"" + code + "\" (marker \"" + std::string(marker) + "\")");
        };
        if (marker == "C") {
            put(result.capitalNames, "capital", false);
            put(result.largestCityRedHerringNames, "largest-city trap answer", true);
        } else if (marker == "L") {
            put(result.largestCityNames, "largest city", false);
            put(result.capitalRedHerringNames, "capital trap answer", true);
        } else if (marker == "B") {
            put(result.capitalNames, "capital", false);
            put(result.largestCityNames, "largest city", true);
        } else if (marker == "N") {
            // Copy first, move second: the other way round this table would get an emptied list.
            result.capitalRedHerringNames[code] = names;
            result.largestCityRedHerringNames[code] = std::move(names);
        } else if (marker == "C*") {
            put(result.capitalNames, "capital", true);
        } else if (marker == "L*") {
            put(result.largestCityNames, "largest city", true);
        }
    }
    return result;
}
