#include "core/CsvText.h"

#include <cerrno>
#include <charconv>
#include <cmath>

std::vector<std::string> CsvText::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> CsvText::SplitRows(std::string_view text) {
    std::vector<std::string> rows = Split(text, LineFeed);
    for (std::string& row : rows)
        if (!row.empty() && row.back() == '\r') row.pop_back();
    return rows;
}

std::vector<std::string> CsvText::SplitCells(std::string_view row) { return Split(row, Comma); }

std::vector<std::string> CsvText::SplitList(std::string_view cell) {
    std::vector<std::string> items;
    for (std::string& part : Split(cell, Space)) {
        std::string item = Trim(part);
        if (!item.empty()) items.push_back(std::move(item));
    }
    return items;
}

bool CsvText::IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string CsvText::TrimEnd(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsWhiteSpace(text[end - 1])) --end;
    return std::string(text.substr(0, end));
}

std::string CsvText::Trim(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsWhiteSpace(text[start])) ++start;
    return TrimEnd(text.substr(start));
}

std::optional<float> CsvText::ParseFloat(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view view = trimmed;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return std::nullopt;
    float value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> CsvText::ParseInt(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view view = trimmed;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size()) return std::nullopt;
    return value;
}

std::optional<std::vector<float>> CsvText::ParseFloatList(std::string_view text) {
    std::vector<float> values;
    for (const std::string& item : SplitList(text)) {
        auto value = ParseFloat(item);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}
