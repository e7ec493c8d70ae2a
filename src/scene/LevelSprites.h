// The pictures of the level and region group menus that no edition ships: a trophy, a lock and
// a check mark, drawn once with smooth edges at the size they are shown at on a phone.
#pragma once

#include <memory>

#include "engine/Math.h"

namespace engine {
class Sprite;
}

class LevelSprites {
public:
    static std::shared_ptr<engine::Sprite> Trophy(int size);
    static std::shared_ptr<engine::Sprite> Lock(int size);
    // Rich-text sprites keep their own colour.
    static std::shared_ptr<engine::Sprite> Check(int size, engine::Color color);
};
