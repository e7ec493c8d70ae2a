/*
 * Splits text into rows, cells and list items and parses numbers, working on views into the
 * caller's text. The string versions run the view versions and copy the result. SplitInto does the
 * work for rows and cells, while lists have their own loop because they drop empty items.
 */
#include "core/CsvText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>

void CsvText::SplitInto(std::string_view text, char separator, std::vector<std::string_view>& parts) {
    parts.clear();
    // There is one part more than there are separators: "a,,b" has two commas and gives three
    // parts, the middle one empty.
    parts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // Empty text ends here too and gives one empty part, so the result never has zero
            // parts.
            parts.push_back(text.substr(start));
            return;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> CsvText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> views;
    SplitInto(text, separator, views);
    return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string_view> CsvText::SplitRowViews(std::string_view text) {
    std::vector<std::string_view> rows;
    SplitInto(text, LineFeed, rows);
    // Takes off one carriage return at most; a row holding nothing else becomes an empty row.
    for (std::string_view& row : rows)
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
    return rows;
}

std::vector<std::string> CsvText::SplitRows(std::string_view text) {
    std::vector<std::string_view> rows = SplitRowViews(text);
    return std::vector<std::string>(rows.begin(), rows.end());
}

std::vector<std::string> CsvText::SplitCells(std::string_view row) { return Split(row, Comma); }

std::vector<std::string_view> CsvText::SplitListViews(std::string_view cell) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    // For "a b" start goes 0, 2, 4 and stops, since 4 is past the size of 3. A trailing blank
    // leaves start equal to the size, which gives one last empty item that is dropped.
    while (start <= cell.size()) {
        std::size_t end = cell.find(Space, start);
        if (end == std::string_view::npos) end = cell.size();
        std::string_view item = TrimView(cell.substr(start, end - start));
        if (!item.empty()) items.push_back(item);
        start = end + 1;
    }
    return items;
}

std::vector<std::string> CsvText::SplitList(std::string_view cell) {
    std::vector<std::string_view> items = SplitListViews(cell);
    return std::vector<std::string>(items.begin(), items.end());
}

// A fixed set, so the result does not depend on the locale as that of std::isspace would.
bool CsvText::IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view CsvText::TrimEndView(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(0, end);
}

std::string_view CsvText::TrimView(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start])) ++start;
    return TrimEndView(text.substr(start));
}

std::string CsvText::TrimEnd(std::string_view text) { return std::string(TrimEndView(text)); }

std::string CsvText::Trim(std::string_view text) { return std::string(TrimView(text)); }

std::optional<float> CsvText::ParseFloat(std::string_view text) {
    std::string_view view = TrimView(text);
    // from_chars takes a minus sign but no plus, so a leading plus is removed first.
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // The whole view must be consumed, so "12x" fails; the finite test turns away "inf" and "nan",
    // which from_chars accepts.
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> CsvText::ParseInt(std::string_view text) {
    std::string_view view = TrimView(text);
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // "3.0" stops at the point and fails, as does a number too large for a 32-bit int, such as
    // 3000000000.
    if (error != std::errc() || end != view.data() + view.size()) return std::nullopt;
    return value;
}

// An empty cell gives an empty list, not a failure; "1.5 x" fails as a whole.
std::optional<std::vector<float>> CsvText::ParseFloatList(std::string_view text) {
    std::vector<float> values;
    for (std::string_view item : SplitListViews(text)) {
        auto value = ParseFloat(item);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}
