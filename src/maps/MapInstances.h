// Makes the seven maps of the game from the edition's map template or globe: the information
// panel's, the four answer options', the question box's and the location quiz's, each under its
// role's holder, each given its role, and the location map's touch controller switched off until
// the location quiz needs it.
#pragma once

#include <filesystem>
#include <string>

#include "core/ContentError.h"

namespace engine {
class Object;
}
class FlatMapController;
class GlobeContent;
class MapTemplate;

class MapInstances {
public:
    // The map identifiers in the order the instances are made.
    static constexpr const char* MapIds[] = {"m", "o1", "o2", "o3", "o4", "q", "l"};

    // Reads the template and makes the seven maps; faults of the template go into errors and no map
    // is made then. Maps whose holder does not exist wait under a hidden object of their own.
    static void InstantiateMap(const std::filesystem::path& templateFolder, ContentErrors& errors);
    // One map from a template already read, under a holder.
    static FlatMapController* Instantiate(const MapTemplate& mapTemplate, const std::string& id, engine::Object* holder);
    // The seven globes from a globe template folder (its globe.bin); faults of the file go into
    // errors and no globe is made then.
    static void InstantiateGlobe(const std::filesystem::path& templateFolder, ContentErrors& errors);
    // The file name the errors of a globe template give.
    static std::string GlobeFileName(const std::filesystem::path& templateFolder);
};
