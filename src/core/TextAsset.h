// One text file of an edition, held in memory under its asset name (the file name without its
// extension). The path inside the edition folder names the file in content-error messages.
#pragma once

#include <string>

struct TextAsset {
    std::string name;   // "RegionData_USA"
    std::string file;   // "text/RegionData_USA.txt"
    std::string text;
};
