// Reads rich-text markup into a list of pieces, each with the style in force where it stands:
// sizes, colours, alpha, font and material, bold, line height, vertical offset, character and
// explicit spacing, left margin, inline sprites and line breaks. Tags it does not know stay text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A length in markup: em (of the font size), a percentage, or canvas units.
struct TextLength {
    enum class Unit { Units, Em, Percent };
    float value = 0;
    Unit unit = Unit::Units;
    // In canvas units for a font size; percentages are of the size too.
    float Resolve(float fontSize) const {
        return unit == Unit::Units ? value : (unit == Unit::Em ? value * fontSize : value / 100 * fontSize);
    }
};

struct TextStyle {
    float sizeScale = 1;                // of the element's font size
    std::optional<float> absoluteSize;  // <size=N>, in units
    std::optional<Color> color;         // replaces the element's colour (its alpha kept unless set)
    std::optional<float> alpha;
    std::string font;                   // empty: the element's
    std::string material;               // empty: the element's
    bool bold = false;
    std::optional<TextLength> lineHeight; // percentages are of the font's own line height
    TextLength voffset;
    TextLength cspace;
    TextLength marginLeft;
};

struct TextPiece {
    enum class Kind { Text, Sprite, Space, LineBreak };
    Kind kind = Kind::Text;
    std::string text;  // Text: UTF-8
    int sprite = -1;   // Sprite: index in the sprite set
    TextLength space;  // Space
    TextStyle style;
};

class RichTextMarkup {
public:
    static std::vector<TextPiece> Parse(std::string_view markup);
    // The text as shown, markup removed (sprites as U+FFFC, breaks as "\n").
    static std::string VisibleText(const std::vector<TextPiece>& pieces);
    static bool SameStyle(const TextStyle& a, const TextStyle& b);
};

}  // namespace engine
