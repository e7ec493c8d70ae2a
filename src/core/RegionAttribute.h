// One thing a quiz can ask about a region: a capital or largest city (names and a trap name), a
// flag or shield (picture, outline overlay, credit), or an official bird or flower, which is shared
// by every region that has it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Attribution.h"
#include "core/Translation.h"

namespace engine {
class Sprite;
}
class Region;

class RegionAttribute {
public:
    std::optional<Translation> name;
    std::shared_ptr<engine::Sprite> image;
    std::shared_ptr<engine::Sprite> overlay;
    std::optional<Translation> redHerring;
    std::optional<Attribution> attribution;
    std::vector<Region*> Regions;  // birds and flowers only
};
