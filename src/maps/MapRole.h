// Which place a map instance fills: the question box, one of the four answer options, the
// information panel of the region selection menu or the tappable map of the location quiz. Two
// values are only size classes that no instance takes.
#pragma once

#include <cstdint>

enum class MapRole : std::int32_t {
    question = 0,
    option = 1,
    option1 = 2,
    option2 = 3,
    option3 = 4,
    option4 = 5,
    info = 6,
    locations = 7,
    levelMenuOption = 8,
};

const char* ToString(MapRole role);
