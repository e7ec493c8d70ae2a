// Checks an edition folder the way the game loads it, plus every translation key the game can
// ask for later. Prints every content error with file, row and cell, or one line that sums the
// edition up.
#pragma once

#include <filesystem>
#include <ostream>

#include <string>
#include <vector>

// 0 when the edition is sound (after printing its summary), 1 after printing the errors.
// labelKeys are further translation keys that must be in the table in every language: the ones
// the game's screens ask for (the program finds them by building its screens on the edition).
int CheckEdition(const std::filesystem::path& folder, std::ostream& out, const std::vector<std::string>& labelKeys = {});
