// The rules every comma-separated text asset follows: rows split at line feeds, cells at commas
// (no quoting, no escaping), lists inside a cell at single blanks, numbers in the invariant form
// with a point as decimal separator. A carriage return before a line feed belongs to the line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CsvText {
public:
    static constexpr char LineFeed = '\n';
    static constexpr char Comma = ',';
    static constexpr char Underscore = '_';
    static constexpr char Space = ' ';

    // Every row, the header included; a final empty row (text ending in a line feed) is kept.
    static std::vector<std::string> SplitRows(std::string_view text);
    static std::vector<std::string> SplitCells(std::string_view row);
    static std::vector<std::string> Split(std::string_view text, char separator);
    // Space-separated list of a cell; empty entries (double blanks) are dropped.
    static std::vector<std::string> SplitList(std::string_view cell);

    // The same splits as views into the text, which must outlive them: readers copy only the
    // cells they keep. SplitInto refills parts, so a loop over rows reuses one vector.
    static std::vector<std::string_view> SplitRowViews(std::string_view text);
    static std::vector<std::string_view> SplitListViews(std::string_view cell);
    static void SplitInto(std::string_view text, char separator, std::vector<std::string_view>& parts);

    static bool IsWhiteSpace(char c);
    static std::string TrimEnd(std::string_view text);
    static std::string Trim(std::string_view text);
    static std::string_view TrimEndView(std::string_view text);
    static std::string_view TrimView(std::string_view text);

    // Invariant-culture numbers; surrounding white space is accepted, anything else is not.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    // Several space-separated decimals; none when any of them does not parse.
    static std::optional<std::vector<float>> ParseFloatList(std::string_view text);
};
