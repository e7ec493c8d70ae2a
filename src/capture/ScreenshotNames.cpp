/*
 * Builds the names and folders of the saved pictures. A key's number comes from the table made by
 * Indexes, a counter per key tells repeats apart, and each text used in a path passes through
 * SafePathPart first.
 */
#include "capture/ScreenshotNames.h"

std::map<std::string, int> ScreenshotNames::Indexes(bool containsShields, bool containsBirds) {
    std::map<std::string, int> indexes = {{"FindOnMapQuiz", 1},       {"SelectRegionsMenu", 2}, {"SelectDifficultyMenu", 3},
                                          {"MC_Flag_Question", 4},    {"MC_Capital_Question", 6}, {"MoreInfoMenu", 7},
                                          {"MC_Shield_Question", 8},  {"MC_MapImg_Answer", 9}};
    if (containsShields) {
        indexes["MC_Flag_Answer"] = 8;
        // Moves to 0 because the flag question takes over number 1 below.
        indexes["FindOnMapQuiz"] = 0;
        indexes["MC_Flag_Question"] = 1;
    }
    if (containsBirds) indexes["MC_Bird_Answer"] = 5;
    return indexes;
}

std::optional<std::string> ScreenshotNames::NextFileName(const std::string& key, std::string_view languageName) {
    auto index = _indexes.find(key);
    if (index == _indexes.end()) return std::nullopt;
    // Starts from 0 for a new key: "German" with number 2 gives "German_2.png", then
    // "German_2_2.png". Unknown keys return earlier and are not counted.
    int count = ++_numbers[key];
    std::string name = SafePathPart(languageName);
    name += '_';
    name += std::to_string(index->second);
    if (count > 1) {
        name += '_';
        name += std::to_string(count);
    }
    name += ".png";
    return name;
}

std::filesystem::path ScreenshotNames::Folder(const std::filesystem::path& output, std::string_view kind, std::string_view productName,
                                              int width, int height) {
    return output / SafePathPart(kind) / SafePathPart(productName) / (std::to_string(width) + "x" + std::to_string(height));
}

std::string ScreenshotNames::SafePathPart(std::string_view text) {
    std::string kept;
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        // Compared as unsigned, since the bytes of "ü" could be negative as plain char and would
        // be dropped as control characters.
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) continue;
        kept += c;
    }
    // "..." holds "..", and so does what is left once one is taken out of "....".
    for (std::size_t at = kept.find(".."); at != std::string::npos; at = kept.find("..")) kept.erase(at, 2);
    // A lone "." would mean the current folder and lose a level of the path.
    if (kept.empty() || kept == ".") return "_";
    return kept;
}
