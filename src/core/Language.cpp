/*
 * Accepts a language name only on an exact, case-sensitive match with a fixed list; "english"
 * fails.
 */
#include "core/Language.h"

#include <array>
#include <string_view>

bool Language::IsKnownName(const std::string& name) {
    static constexpr std::array<std::string_view, 6> names = {"English", "French", "German", "Spanish", "Portuguese", "Italian"};
    for (std::string_view known : names)
        if (name == known) return true;
    return false;
}
