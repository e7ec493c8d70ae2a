/*
 * Serves glyph places from a cache and fills it on a miss: Get looks up the key, rasterises the
 * glyph, finds room on the current shelf and writes its coverage into the alpha of the shared
 * sprite. When a shelf would pass the bottom, Grow keeps the pixel places and recomputes the uvs,
 * while Reset forgets every glyph. Both raise the generation, because uvs copied before then no
 * longer match the picture.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/text/Font.h"

namespace engine {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.font);
    for (std::size_t v : {std::size_t(k.glyph), std::size_t(k.pixelSize), std::size_t(k.strokeQuarterPixels), std::size_t(k.bold)})
        h = h * 1000003u ^ v;
    return h;
}

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

namespace {
// White with coverage in alpha, so the vertex colour tints the glyphs.
std::vector<std::uint8_t> ClearPixels(int width, int height) {
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 0; i < clear.size(); i += 4) clear[i] = clear[i + 1] = clear[i + 2] = 255;
    return clear;
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size, int firstHeight) : _size(size), _height(std::clamp(firstHeight, 1, size)) {
    _picture = Sprite::FromPixels(size, _height, ClearPixels(size, _height), "glyph atlas");
}

void GlyphAtlas::Grow() {
    int height = std::min(_size, _height * 2);
    std::vector<std::uint8_t> pixels = ClearPixels(_size, height);
    const auto& old = _picture->Pixels();
    // The width never changes, so the old pixels are exactly the first rows of the new buffer.
    // They have to be copied before Resize replaces them.
    std::copy(old.begin(), old.end(), pixels.begin());  // the rows so far, at the top
    _height = height;
    _picture->Resize(_size, _height, std::move(pixels));
    float w = static_cast<float>(_size), h = static_cast<float>(_height);
    // Pixel places stay, but v is a share of the height: a glyph 32 pixels high at atlasY 0 has
    // its bottom at v 0.875 in a picture 256 high and at 0.9375 in one 512 high.
    for (auto& [key, glyph] : _glyphs)
        if (!glyph.empty)
            glyph.uv = {glyph.atlasX / w, 1 - (glyph.atlasY + glyph.height) / h, glyph.width / w, glyph.height / h};
    ++_generation;
}

void GlyphAtlas::Reset() {
    _glyphs.clear();
    auto& pixels = _picture->EditPixels();
    // Clearing alpha is enough, since the colour bytes stay white.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    _picture->MarkChanged();
    _shelfX = _shelfY = _shelfHeight = 0;
    ++_generation;
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, std::uint32_t glyph, int pixelSize, bool bold, float strokePixels) {
    // Strokes are rounded to quarter pixels so that close widths share one entry: 1.3 becomes 5
    // quarters and is rasterised at 1.25.
    Key key{font.Id(), glyph, pixelSize, static_cast<int>(std::lround(strokePixels * 4)), bold};
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    GlyphBitmap bitmap;
    AtlasGlyph placed;
    // A glyph that fails or has no pixels is stored too, with empty set, so it is not rasterised
    // again on each call.
    if (font.Rasterize(glyph, pixelSize, bold, key.strokeQuarterPixels / 4.f, bitmap) && bitmap.width > 0 && bitmap.height > 0) {
        const int pad = 1;
        int w = bitmap.width + pad, h = bitmap.height + pad;
        if (w > _size || h > _size) return _glyphs[key] = placed;  // too large to keep: drawn as nothing
        // The next shelf starts below the tallest glyph of this one, padding included.
        if (_shelfX + w > _size) {
            _shelfY += _shelfHeight;
            _shelfX = 0;
            _shelfHeight = 0;
        }
        while (_shelfY + h > _height && _height < _size) Grow();
        // Reached only at full height. As h is at most _size, the glyph fits at the top after the
        // reset.
        if (_shelfY + h > _height) {
            Log::Info("Glyph atlas full; starting it over");
            Reset();
        }
        auto& pixels = _picture->EditPixels();
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                pixels[(static_cast<std::size_t>(_shelfY + y) * _size + _shelfX + x) * 4 + 3] =
                    bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width + x];
        _picture->MarkChanged(_shelfY, _shelfY + bitmap.height - 1);
        float s = static_cast<float>(_size), t = static_cast<float>(_height);
        // uv origin bottom-left: the picture's top row is v = 1.
        placed.uv = {_shelfX / s, 1 - (_shelfY + bitmap.height) / t, bitmap.width / s, bitmap.height / t};
        placed.atlasX = _shelfX;
        placed.atlasY = _shelfY;
        placed.width = bitmap.width;
        placed.height = bitmap.height;
        placed.left = bitmap.left;
        placed.top = bitmap.top;
        placed.empty = false;
        _shelfX += w;
        _shelfHeight = std::max(_shelfHeight, h);
    }
    return _glyphs[key] = placed;
}

}  // namespace engine
