/*
 * Keeps one table of colour names for the whole program and separately decodes hex colours. Add
 * and Find both lower the name first, so the keys stay in lower case.
 */
#include "engine/text/ColorPalette.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: tolower is undefined for negative values, which a plain char
    // may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::map<std::string, Color>& Names() {
    static std::map<std::string, Color> names{
        {"white", Color::White()},
        {"black", Color::Black()},
        {"red", Color::FromBytes(255, 0, 0)},
        {"green", Color::FromBytes(0, 255, 0)},
        {"blue", Color::FromBytes(0, 0, 255)},
        {"yellow", Color::FromBytes(255, 255, 0)},
        {"orange", Color::FromBytes(255, 128, 0)},
        {"purple", Color::FromBytes(160, 32, 240)},
        {"grey", Color::FromBytes(128, 128, 128)},
        {"gray", Color::FromBytes(128, 128, 128)},
    };
    return names;
}

// Returns -1 for a character that is not a hex digit, which ParseHex takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ColorPalette::Find(std::string_view name) {
    auto it = Names().find(Lower(name));
    if (it == Names().end()) return std::nullopt;
    return it->second;
}

// An existing name is overwritten, the built-in ones included.
void ColorPalette::Add(std::string name, Color color) { Names()[Lower(name)] = color; }

std::optional<Color> ColorPalette::ParseHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    int digits[8];
    // This check also keeps the loop below within the eight digits.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((digits[i] = HexDigit(text[i])) < 0) return std::nullopt;
    if (text.size() <= 4) {
        // Multiplying by 17 doubles the digit: f becomes 15 * 17 = 255, so "#f80" gives 255, 136,
        // 0.
        auto c = [&](int i) { return digits[i] * 17; };
        return Color::FromBytes(c(0), c(1), c(2), text.size() == 4 ? c(3) : 255);
    }
    // Joins two digits into a byte, "80" giving 128. Without alpha digits the colour is opaque.
    auto c = [&](int i) { return digits[2 * i] * 16 + digits[2 * i + 1]; };
    return Color::FromBytes(c(0), c(1), c(2), text.size() == 8 ? c(3) : 255);
}

}  // namespace engine
