/*
 * Shared helpers for random numbers, text, interface pivots and tables. The bracket helpers cut a
 * name at its first opening bracket and may wrap the rest in rich-text markup. CsvToDictionary
 * builds a keyed dictionary from a table and reports repeated keys through the caller's error
 * list.
 */
#include "core/Utilities.h"

#include "core/CsvText.h"
#include "core/GameController.h"
#include "core/Language.h"
#include "core/Region.h"
#include "engine/Transform.h"

std::mt19937& Utilities::RandomEngine() {
    // Seeded once, on the first call; afterwards all callers advance the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

float Utilities::FloatParseInvariantCulture(std::string_view text) { return CsvText::ParseFloat(text).value_or(0.f); }

std::string Utilities::ConvertSecToMinSec(int seconds) {
    // Negative times round the minutes down, which keeps the rest between 0 and 59: -5 gives
    // minute -1 and rest 55, shown as "-1:55".
    int minutes = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    int rest = seconds - 60 * minutes;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string Utilities::RemoveBracketedText(std::string_view text) {
    std::string trimmed = CsvText::TrimEnd(text);
    if (trimmed.empty() || trimmed.back() != ')') return std::string(text);
    // With a closing bracket but no opening one, find returns npos and the whole trimmed text
    // comes back.
    return trimmed.substr(0, trimmed.find('('));
}

std::string Utilities::ChangeBracketedTextToGrey(std::string_view text, bool isNextLine, bool isSmall) {
    // The text is not trimmed here, so a blank after the closing bracket leaves it unchanged.
    if (text.empty() || text.back() != ')') return std::string(text);
    std::size_t open = text.find('(');
    if (open == std::string_view::npos) return std::string(text);
    std::string result(text.substr(0, open));
    result += isNextLine ? "<line-height=100%>\n" : " ";
    if (isSmall) result += "<voffset=0.1em><size=75%>";
    // No tag is closed, so text appended to the result would take on the same styling.
    result += "<alpha=#66>(";
    result += text.substr(open + 1);
    return result;
}

std::string Utilities::AddAssociatedRegionToRegionNameString(const Region& region, bool isLocationsQuestion, bool isMCQuestion) {
    const std::string& fullName = region.regionName.GetString();
    std::string name = CsvText::TrimEnd(std::string_view(fullName).substr(0, fullName.find('(')));
    std::string country;
    GameController* controller = GameController::Instance;
    if (controller && controller->Language()) {
        auto index = static_cast<std::size_t>(controller->Language()->Index());
        // A negative language index becomes a huge unsigned number and fails this check, just as a
        // list that is too short does; the country then stays empty.
        if (index < region.associatedRegion.size()) country = CsvText::TrimEnd(region.associatedRegion[index]);
    }
    std::string result = name;
    if (isLocationsQuestion || isMCQuestion) result += "<font=\"Barlow Bold TMP\"><color=\"black\">";
    result += "<line-height=100%>\n<voffset=";
    result += isLocationsQuestion ? "0.3" : "0.1";
    result += "em><size=75%><alpha=#66>(" + country + ")";
    return result;
}

void Utilities::SetPivot(engine::Transform& element, engine::Vector2 pivot) {
    engine::Vector2 old = element.Pivot();
    engine::Vector2 size = element.Size();
    engine::Vector3 scale = element.LocalScale();
    engine::Vector3 position = element.LocalPosition();
    // The position shifts by the pivot change times the scaled size. At width 100 and scale 1,
    // moving the pivot from 0 to 0.5 adds 50 to x.
    position.x -= scale.x * (old.x - pivot.x) * size.x;
    position.y -= scale.y * (old.y - pivot.y) * size.y;
    element.SetPivot(pivot);
    element.SetLocalPosition(position);
}

CsvDictionary Utilities::CsvToDictionary(const TextAsset& asset, ContentErrors& errors) {
    CsvDictionary dictionary;
    std::vector<std::string_view> rows = CsvText::SplitRowViews(asset.text);
    std::vector<std::string_view> cells;
    dictionary.Reserve(rows.size());
    // Row 0 is the header. The same zero-based number goes into the dictionary and the error
    // messages.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        CsvText::SplitInto(rows[r], CsvText::Comma, cells);
        cells.back() = CsvText::TrimEndView(cells.back());
        std::string key = CsvText::Trim(cells.front());
        // The cells are views into the table's text, so the values are copied into strings of
        // their own. A row with just a key gives an empty list.
        std::vector<std::string> values(cells.begin() + 1, cells.end());
        int row = static_cast<int>(r);
        if (!dictionary.Add(key, std::move(values), row)) {
            const CsvDictionary::Entry* first = dictionary.FindEntry(key);
            errors.Add(asset.file, row, 0,
                       (key.empty() ? std::string("a second blank row (the empty key)") : "the key \"" + key + "\"") +
                           " is already used in row " + std::to_string(first->row));
        }
    }
    return dictionary;
}
