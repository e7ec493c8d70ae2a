// Pictures of rasterised glyphs packed into one large sprite, so a text draws from a single
// texture. Glyphs are added on first use (shelf packing). The atlas starts a few rows of glyphs
// high and doubles its height as it fills, up to a square; a full square starts over. Texts
// notice either through the atlas generation and lay out their quads again.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Font;
class Sprite;

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // pixels from the pen position to the picture's left and top edges
    std::vector<std::uint8_t> coverage;
};

struct AtlasGlyph {
    Rect uv;             // in the atlas, 0..1, origin bottom-left
    int width = 0, height = 0, left = 0, top = 0;  // pixels at the rasterised size
    bool empty = true;   // spaces and the like
    int atlasX = 0, atlasY = 0;  // pixels of the top-left corner in the atlas
};

class GlyphAtlas {
public:
    static GlyphAtlas& Instance();
    explicit GlyphAtlas(int size = 2048, int firstHeight = 256);

    // The glyph's place in the atlas, rasterising it when it is not there yet.
    const AtlasGlyph& Get(const Font& font, std::uint32_t glyph, int pixelSize, bool bold, float strokePixels);

    const std::shared_ptr<Sprite>& Picture() const { return _picture; }
    // Changes whenever the atlas was emptied; quads made before refer to lost places.
    std::uint64_t Generation() const { return _generation; }

private:
    void Reset();
    void Grow();
    struct Key {
        std::uint64_t font;
        std::uint32_t glyph;
        int pixelSize;
        int strokeQuarterPixels;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    int _size;    // width, and the largest height
    int _height;  // as it is now
    std::shared_ptr<Sprite> _picture;
    std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::uint64_t _generation = 1;
    bool _dirty = false;
};

}  // namespace engine
