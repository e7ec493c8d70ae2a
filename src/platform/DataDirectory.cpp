/*
 * Works out the folder that holds the player's files and carries files over from an older folder.
 * Both paths start at the data home, and a product name passes through SafeFolderName before it
 * joins it, while an override directory is used as given. A rename that fails or a data folder
 * that cannot be created is logged.
 */
#include "platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {

// Only absolute values count, because a relative one would make the folder depend on the working
// directory. The password database is asked next, and the temporary folder is the last resort.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir == '/') return entry->pw_dir;
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

std::filesystem::path DataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    return xdg && *xdg == '/' ? std::filesystem::path(xdg) : HomeDirectory() / ".local" / "share";
}

}  // namespace

// Bad characters are replaced first, then the ends are trimmed: "../My Quiz. " becomes "._My Quiz.
// " and leaves as "_My Quiz". A name of only dots and spaces ends up empty and takes the fixed
// name.
std::string SafeFolderName(std::string_view productName) {
    std::string name;
    for (char c : productName) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
        // Runs of dots collapse so that no ".." survives anywhere in the name.
        if (c == '.' && !name.empty() && name.back() == '.') continue;
        name.push_back(c);
    }
    std::size_t start = name.find_first_not_of(". ");
    name = start == std::string::npos ? std::string{} : name.substr(start);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    return name.empty() ? "geoquiz" : name;
}

bool AdoptLegacyDataFolder(std::string_view legacyName, const std::filesystem::path& directory) {
    if (legacyName.empty()) return false;
    std::filesystem::path legacy = DataHome() / SafeFolderName(legacyName);
    std::error_code error;
    if (std::filesystem::equivalent(legacy, directory, error)) return false;
    // A store already in the target wins, so newer progress is not overwritten by the old folder's
    // files.
    if (std::filesystem::exists(directory / PreferenceFileName, error) ||
        !std::filesystem::exists(legacy / PreferenceFileName, error))
        return false;
    std::filesystem::create_directories(directory, error);
    bool moved = false;
    for (const auto& entry : std::filesystem::directory_iterator(legacy, error)) {
        std::filesystem::rename(entry.path(), directory / entry.path().filename(), error);
        if (error) {
            engine::Log::Error("Could not move " + entry.path().string() + " into " + directory.string() + ": " + error.message());
            // One entry that cannot move does not hold back the others; a single success makes the
            // result true.
            continue;
        }
        moved = true;
    }
    if (moved) engine::Log::Info("The player's files moved from " + legacy.string() + " to " + directory.string());
    return moved;
}

std::filesystem::path DataDirectory(std::string_view productName, const std::filesystem::path& overrideDir) {
    std::filesystem::path directory = overrideDir.empty() ? DataHome() / SafeFolderName(productName) : overrideDir;
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) engine::Log::Error("Data folder " + directory.string() + " could not be created: " + error.message());
    return directory;
}

}  // namespace platform
