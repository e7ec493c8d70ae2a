/*
 * Works out the folder for the player's files and creates it before returning its path. An
 * override is used as given; otherwise the cleaned product name is placed below a base folder
 * taken from the environment or the user's home.
 */
#include "platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {

std::filesystem::path HomeDirectory() {
    // Only absolute paths count, so a relative HOME cannot tie the data to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir == '/') return entry->pw_dir;
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

}  // namespace

// For example, "../My Game." leaves the loop as "._My Game." and the trimming as "_My Game". A
// name with nothing left becomes the fixed fallback.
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

std::filesystem::path DataDirectory(std::string_view productName, const std::filesystem::path& overrideDir) {
    std::filesystem::path directory;
    if (!overrideDir.empty()) {
        directory = overrideDir;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        std::filesystem::path base = xdg && *xdg == '/' ? std::filesystem::path(xdg)
                                                        : HomeDirectory() / ".local" / "share";
        directory = base / SafeFolderName(productName);
    }
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // The path is returned even after a failure, so callers cannot take it as proof that the
    // folder exists.
    if (error) engine::Log::Error("Data folder " + directory.string() + " could not be created: " + error.message());
    return directory;
}

}  // namespace platform
