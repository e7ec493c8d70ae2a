/*
 * Finds the folder with the game's assets by trying an override, then the installed layout, then
 * the folders above the program. The first match wins, and foundBy records which rule matched; an
 * empty result means none did.
 */
#include "platform/GameFiles.h"

#include <cstdlib>
#include <system_error>

namespace platform {
namespace {

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Relative names in the variable are taken from the working directory once, here, so every
// message names the folder the game really read.
std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal();
}

}  // namespace

std::string GameFiles::DefaultEditionName() { return "usa"; }

std::filesystem::path GameFiles::ProgramFolder() {
    std::error_code error;
    // Linux keeps a link to the running executable here, so the answer does not depend on how the
    // program was started.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

GameFiles GameFiles::Find() {
    const char* variable = std::getenv(GameFilesVariable);
    return Find(ProgramFolder(), variable ? std::filesystem::path(variable) : std::filesystem::path());
}

GameFiles GameFiles::Find(const std::filesystem::path& programFolder, const std::filesystem::path& overrideFolder) {
    // An override is accepted without looking for assets in it, so a wrong one is not replaced by
    // another folder.
    if (!overrideFolder.empty()) return {Absolute(overrideFolder), GameFilesVariable};
    if (programFolder.empty()) return {};
    // A program in /usr/bin gives /usr/share/geoquiz.
    std::filesystem::path installed = (programFolder.parent_path() / "share" / "geoquiz").lexically_normal();
    if (IsFolder(installed / "assets")) return {installed, "installation"};
    std::filesystem::path folder = programFolder;
    // Looks at eight folders at most, the program's own included. The root is its own parent,
    // which ends the climb early.
    for (int up = 0; up < 8; ++up) {
        if (IsFolder(folder / "assets") && IsFolder(folder / "editions")) return {folder, "source tree"};
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

}  // namespace platform
