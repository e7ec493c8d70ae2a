// Where the game's own files are: its fonts and sounds (assets/) and its editions (editions/),
// found from where the program itself lies, never from the working directory. An installed game
// keeps them in share/geoquiz/ beside its bin/ folder; a program built inside the source tree
// finds the source folder above it. GEOQUIZ_DATA_DIR names the folder outright.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

inline constexpr const char* GameFilesVariable = "GEOQUIZ_DATA_DIR";

struct GameFiles {
    std::filesystem::path folder;  // holds assets/ and editions/; empty when none was found
    std::string foundBy;           // how: "GEOQUIZ_DATA_DIR", "installation" or "source tree"

    std::filesystem::path Fonts() const { return folder / "assets" / "fonts"; }
    std::filesystem::path Sounds() const { return folder / "assets" / "sounds"; }
    std::filesystem::path Editions() const { return folder / "editions"; }
    // The edition a plain start plays.
    std::filesystem::path DefaultEdition() const { return Editions() / DefaultEditionName(); }
    static std::string DefaultEditionName();

    // From $GEOQUIZ_DATA_DIR, else from the running program's folder.
    static GameFiles Find();
    // From overrideFolder when it is not empty, else: programFolder/../share/geoquiz when it holds
    // the assets, else the first folder from programFolder upwards that holds both assets/ and
    // editions/.
    static GameFiles Find(const std::filesystem::path& programFolder, const std::filesystem::path& overrideFolder);
    // The folder of the running program; empty when the system does not say.
    static std::filesystem::path ProgramFolder();
};

}  // namespace platform
