// Lays rich text out in a rectangle: shapes each piece with its font, breaks lines where the
// Unicode rules allow (or only at explicit breaks when wrapping is off), aligns the lines and,
// with automatic sizing, picks the largest font size between the bounds that fits.
// Everything is in canvas units, so measuring needs no renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/text/RichTextMarkup.h"
#include "engine/ui/Text.h"

namespace engine {

class Font;
class Sprite;
struct FontMaterial;

struct TextLayoutSettings {
    Rect rect;  // local units, as Transform::LocalRect gives it
    float fontSize = 36;
    bool autoSize = false;
    float fontSizeMin = 18, fontSizeMax = 72;
    ui::TextAlignment alignment = ui::TextAlignment::Center;
    bool wrapping = true;
    std::string fontName;
    std::string materialName;
    Color color = Color::Black();
    float lineSpacing = 1;
    const std::vector<std::shared_ptr<Sprite>>* sprites = nullptr;
};

struct LaidOutGlyph {
    const Font* font = nullptr;     // null for an inline sprite
    std::uint32_t glyph = 0;
    float size = 0;                 // font size in units
    Vector2 pen;                    // baseline origin, local units
    Color color;
    bool bold = false;
    const FontMaterial* material = nullptr;
    int sprite = -1;                // inline sprite: index in the sprite set
    Rect spriteRect;                // inline sprite: where it is drawn, local units
};

struct TextLine {
    float width = 0;
    float ascent = 0, descent = 0;  // above and below the baseline, units, both positive
    float baseline = 0;             // local y of the baseline
    int firstGlyph = 0, glyphCount = 0;
};

class TextLayout {
public:
    static TextLayout Build(const std::vector<TextPiece>& pieces, const TextLayoutSettings& settings);

    float FontSize() const { return _fontSize; }
    const std::vector<LaidOutGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<TextLine>& Lines() const { return _lines; }
    int LineCount() const { return static_cast<int>(_lines.size()); }
    // Size of the laid-out text (widest line, total line height).
    float Width() const { return _width; }
    float Height() const { return _height; }
    // Whether the text fits the rectangle at the chosen size.
    bool Fits() const { return _fits; }

private:
    struct Prepared;
    static TextLayout Arrange(const Prepared& prepared, const TextLayoutSettings& settings, float size);
    float _fontSize = 0;
    std::vector<LaidOutGlyph> _glyphs;
    std::vector<TextLine> _lines;
    float _width = 0, _height = 0;
    bool _fits = true;
};

}  // namespace engine
