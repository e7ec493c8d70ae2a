// Where the game keeps the player's files: one folder per product under the XDG data home
// (~/.local/share by default), or a folder the command line names. The product name becomes a
// single path component, so no product name can point the store elsewhere.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* PreferenceFileName = "preferences.sqlite";

// The data folder, created when missing: overrideDir when it is not empty, otherwise
// $XDG_DATA_HOME/<product>/ (an absolute XDG_DATA_HOME only) or ~/.local/share/<product>/.
std::filesystem::path DataDirectory(std::string_view productName, const std::filesystem::path& overrideDir = {});

// Moves the player's files from an older data folder of the same edition (a name under the same
// data home) into directory, when directory holds no store yet and the older one does. False when
// nothing was moved.
bool AdoptLegacyDataFolder(std::string_view legacyName, const std::filesystem::path& directory);

// The product name as one harmless folder name: no separators, control characters or leading dots.
std::string SafeFolderName(std::string_view productName);

}  // namespace platform
