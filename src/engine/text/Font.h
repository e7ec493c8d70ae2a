// One font file, opened with FreeType and shaped with HarfBuzz. Shaping works in font units and
// scales linearly, so layout is the same at every screen size; glyph pictures are rasterised at
// the pixel size they are drawn at and kept in the glyph atlas.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // byte offset of its character in the shaped text
    float advance = 0;          // in units of the size asked for
    Vector2 offset;
};

struct GlyphBitmap;  // see GlyphAtlas

class Font {
public:
    // Null when the file cannot be read as a font.
    static std::unique_ptr<Font> Open(const std::filesystem::path& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& FamilyName() const { return _family; }
    std::uint64_t Id() const { return _id; }

    // Metrics as shares of the font size (em).
    float Ascender() const { return _ascender; }
    float Descender() const { return _descender; }  // negative
    float LineHeight() const { return _lineHeight; }
    float CapHeight() const { return _capHeight; }

    bool HasCharacter(char32_t c) const;
    // Shapes UTF-8 text at a size; advances and offsets come out in the same units as size.
    std::vector<ShapedGlyph> Shape(std::string_view utf8, float size) const;

    // Renders one glyph at a pixel size (optionally emboldened, optionally as its outline stroke
    // of the given width in pixels); rows top to bottom, 8-bit coverage.
    bool Rasterize(std::uint32_t glyph, int pixelSize, bool bold, float strokePixels, GlyphBitmap& out) const;

private:
    Font() = default;
    struct Faces;
    std::unique_ptr<Faces> _faces;
    std::string _family;
    std::uint64_t _id = 0;
    float _ascender = 0.8f, _descender = -0.2f, _lineHeight = 1.2f, _capHeight = 0.7f;
};

}  // namespace engine
