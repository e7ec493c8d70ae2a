// Checks an edition folder the way the game loads it, plus every translation key the game can
// ask for later. Prints every content error with file, row and cell, or one line that sums the
// edition up.
#pragma once

#include <filesystem>
#include <ostream>

// 0 when the edition is sound (after printing its summary), 1 after printing the errors.
int CheckEdition(const std::filesystem::path& folder, std::ostream& out);
