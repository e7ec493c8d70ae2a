// The files of the store screenshots: each screenshot key's number in this edition, how often a
// key was captured in the current language, and where a capture goes:
// <out>/Screenshots/<product>/<width>x<height>/<language>_<number>[_<count>].png. The product and
// language names come from the edition, so they become path parts only without separators and
// "..": no edition can write outside the output folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class ScreenshotNames {
public:
    // The numbers: "FindOnMapQuiz" 1, "SelectRegionsMenu" 2, "SelectDifficultyMenu" 3,
    // "MC_Flag_Question" 4, "MC_Capital_Question" 6, "MoreInfoMenu" 7, "MC_Shield_Question" 8,
    // "MC_MapImg_Answer" 9; with shields also "MC_Flag_Answer" 8, and "FindOnMapQuiz" 0 and
    // "MC_Flag_Question" 1; with birds also "MC_Bird_Answer" 5.
    static std::map<std::string, int> Indexes(bool containsShields, bool containsBirds);

    explicit ScreenshotNames(std::map<std::string, int> indexes = Indexes(false, false)) : _indexes(std::move(indexes)) {}

    // Counts a capture of the key and gives its file name: the first capture of a key in a
    // language has no suffix, the next ones "_2", "_3", ...; none for a key without a number.
    std::optional<std::string> NextFileName(const std::string& key, std::string_view languageName);
    // A new language starts its counts again.
    void ResetCounts() { _numbers.clear(); }
    bool HasNumber(const std::string& key) const { return _indexes.count(key) > 0; }

    // <output>/<kind>/<product>/<width>x<height>; kind is "Screenshots" or "Recordings".
    static std::filesystem::path Folder(const std::filesystem::path& output, std::string_view kind, std::string_view productName,
                                        int width, int height);
    // The text without path separators, control characters and "..", and never empty.
    static std::string SafePathPart(std::string_view text);

private:
    std::map<std::string, int> _indexes;
    std::map<std::string, int> _numbers;  // captures per key in the current language
};
