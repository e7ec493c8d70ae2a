// The core components on one scene object, as the game's scene has them: the game controller,
// the loader, the translations, the topic registry and the picture credits. The edition checker,
// tests and benchmarks load an edition through it without building any screen.
#pragma once

#include <filesystem>

#include "core/ContentError.h"
#include "core/Edition.h"

namespace engine {
class Object;
}
class AttributionController;
class GameController;
class GameTranslations;
class RegionsGenerator;
class TopicController;

class CoreServices {
public:
    // Creates the object in the current scene, with the eleven standard topics.
    CoreServices();

    engine::Object* object = nullptr;
    GameController* gameController = nullptr;
    RegionsGenerator* regionsGenerator = nullptr;
    GameTranslations* gameTranslations = nullptr;
    TopicController* topicController = nullptr;
    AttributionController* attributionController = nullptr;
    Edition edition;

    // Reads the folder, makes the device report the edition's product name and identifier, and
    // runs the whole load. Faults of the folder and of the content come back together.
    ContentErrors Load(const std::filesystem::path& folder);
};
