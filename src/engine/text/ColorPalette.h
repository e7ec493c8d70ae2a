// Colour names that rich text understands in <color="name">: a few basic ones built in, and any
// the game adds (its own palette). Names are compared without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class ColorPalette {
public:
    static std::optional<Color> Find(std::string_view name);
    static void Add(std::string name, Color color);
    // "#RRGGBB" or "#RRGGBBAA" (the hash optional); nothing when it is not such a value.
    static std::optional<Color> ParseHex(std::string_view text);
};

}  // namespace engine
