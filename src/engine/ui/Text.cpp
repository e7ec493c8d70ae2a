/*
 * Keeps two caches, one built on the other. Layout() holds the laid out text in the object's local
 * units and rebuilds it only when a setter marked it dirty or the rectangle or drawn colour
 * changed. Draw turns that layout into textured quads in canvas units and reuses them while the
 * layout version, atlas generation, pixel scale and matrix stay the same. Most measuring methods
 * read the same layout, so calling one before drawing costs no second build.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichTextMarkup.h"
#include "engine/text/TextLayout.h"

namespace engine::ui {

Text::Text(const Text& o)
    : Cloneable<Text, Graphic>(o), _text(o._text), _fontSize(o._fontSize), _autoSize(o._autoSize),
      _fontSizeMin(o._fontSizeMin), _fontSizeMax(o._fontSizeMax), _alignment(o._alignment), _wrapping(o._wrapping),
      _fontName(o._fontName), _materialName(o._materialName), _spriteSet(o._spriteSet), _lineSpacing(o._lineSpacing) {}

Text::Text() {
    _color = Color::Black();
    _raycastTarget = false;
}

// Defined here because the unique_ptr needs the complete TextLayout to delete it, and the header
// only declares that type.
Text::~Text() = default;

bool Text::DrawnKey::operator==(const DrawnKey& o) const {
    // The comparison is exact, so even the slightest move of the object rebuilds the quads.
    return layoutVersion == o.layoutVersion && atlasGeneration == o.atlasGeneration && pixelsPerUnit == o.pixelsPerUnit &&
           std::equal(std::begin(localToWorld.m), std::end(localToWorld.m), std::begin(o.localToWorld.m));
}

const TextLayout& Text::Layout() {
    Rect rect = GetObject().Transform().LocalRect();
    // The rectangle and the drawn colour can change without a setter of this class, so they are
    // compared rather than tracked by the dirty flag. The colour is part of the layout, so
    // recolouring builds a new one.
    if (!_layout || _dirty || !(_layoutRect == rect) || !(_layoutColor == DrawnColor())) {
        TextLayoutSettings settings;
        settings.rect = rect;
        settings.fontSize = _fontSize;
        settings.autoSize = _autoSize;
        settings.fontSizeMin = _fontSizeMin;
        settings.fontSizeMax = _fontSizeMax;
        settings.alignment = _alignment;
        settings.wrapping = _wrapping;
        settings.fontName = _fontName;
        settings.materialName = _materialName;
        settings.color = DrawnColor();
        settings.lineSpacing = _lineSpacing;
        settings.sprites = &_spriteSet;
        _layout = std::make_unique<TextLayout>(TextLayout::Build(RichTextMarkup::Parse(_text), settings));
        _layoutRect = rect;
        _layoutColor = DrawnColor();
        // Tells Draw that quads made from the earlier layout are stale.
        ++_layoutVersion;
        _dirty = false;
    }
    return *_layout;
}

float Text::AppliedFontSize() { return Layout().FontSize(); }

// Builds a separate unwrapped layout on each call, at the size the wrapped one settled on, so
// callers that need the width often should keep it.
float Text::PreferredWidth() {
    TextLayoutSettings settings;
    settings.fontSize = AppliedFontSize();
    settings.wrapping = false;
    settings.fontName = _fontName;
    settings.materialName = _materialName;
    settings.sprites = &_spriteSet;
    settings.lineSpacing = _lineSpacing;
    return TextLayout::Build(RichTextMarkup::Parse(_text), settings).Width();
}

float Text::PreferredHeight() { return Layout().Height(); }

int Text::LineCount() { return Layout().LineCount(); }

std::string Text::VisibleText() { return RichTextMarkup::VisibleText(RichTextMarkup::Parse(_text)); }

bool Text::HitTest(Vector2 worldPoint) const { return Graphic::HitTest(worldPoint); }

void Text::Draw(Renderer& renderer) {
    if (_text.empty()) return;
    const TextLayout& layout = Layout();
    const engine::Transform& t = GetObject().Transform();
    Matrix4x4 m = t.LocalToWorld();
    Vector3 lossy = t.LossyScale();
    float objectScale = std::max(std::fabs(lossy.x), std::fabs(lossy.y));
    // A unit scale of 2 and an object scale of (1.5, 1) give 3 pixels per unit; an object scaled
    // to zero counts as 1.
    float pixelsPerUnit = renderer.UnitScale() * (objectScale > 0 ? objectScale : 1);
    auto world = [&](float x, float y) { return m.MultiplyPoint({x, y, 0}).XY(); };
    auto quad = [&](Mesh& mesh, Rect r, Rect uv, Color color) {
        const Vector2 corners[4] = {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
                                    world(r.x + r.width, r.y)};
        mesh.AddQuad(corners, uv, color);
    };

    GlyphAtlas& atlas = GlyphAtlas::Instance();
    DrawnKey key{_layoutVersion, atlas.Generation(), pixelsPerUnit, m};
    if (key == _drawnKey && !_drawnMeshes.empty()) {
        if (renderer.Alpha() >= 1) {
            DrawMeshes(renderer, _drawnMeshes);
        } else {
            // A copy is passed so that the cached quads stay as built, whatever drawing does to
            // its argument for the fade.
            std::vector<Mesh> faded = _drawnMeshes;
            DrawMeshes(renderer, faded);
        }
        return;
    }
    std::vector<Mesh> meshes;
    // When the atlas grows or starts over midway, the quads made before point at moved or lost
    // glyphs: lay them out again (it grows a few times at most before it starts over).
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::uint64_t generation = atlas.Generation();
        // Outlines go to the first mesh and letters to the second, which keeps an outline from
        // covering a neighbouring letter. Sprites append meshes of their own, which may move the
        // vector, so no reference into it is kept from one glyph to the next.
        meshes.assign(2, Mesh{});
        meshes[0].texture.sprite = atlas.Picture().get();
        meshes[1].texture.sprite = atlas.Picture().get();
        for (const LaidOutGlyph& g : layout.Glyphs()) {
            if (g.sprite >= 0) {
                if (g.sprite >= static_cast<int>(_spriteSet.size()) || !_spriteSet[g.sprite]) continue;
                Mesh& mesh = meshes.emplace_back();
                mesh.texture.sprite = _spriteSet[g.sprite].get();
                quad(mesh, g.spriteRect, Rect{0, 0, 1, 1}, g.color);
                continue;
            }
            if (!g.font) continue;
            // Huge glyphs are rasterised at a bounded size and stretched, so markup cannot ask for
            // a picture of gigabytes.
            constexpr float MaxPixelSize = 400, MaxDrawnPixelSize = 1200;
            // Written as a negation so that a size that is not a number is skipped too.
            if (!(g.size * pixelsPerUnit <= MaxDrawnPixelSize)) continue;  // taller than any screen shows
            // With 2 pixels per unit, size 36 is rasterised at 72 pixels, 0.5 units each. Size 300
            // would need 600, so it gets 400 pixels of 0.75 units and still covers 300 units.
            int pixelSize = std::max(1, static_cast<int>(std::lround(std::min(g.size * pixelsPerUnit, MaxPixelSize))));
            float unitsPerPixel = g.size / pixelSize;
            auto place = [&](Mesh& mesh, float stroke, Color color) {
                const AtlasGlyph& a = atlas.Get(*g.font, g.glyph, pixelSize, g.bold, stroke);
                if (a.empty) return;
                // The rectangle starts at its bottom edge: with top 50, height 60 and 0.5 units
                // per pixel, it begins 5 units below the pen.
                Rect r{g.pen.x + a.left * unitsPerPixel, g.pen.y + (a.top - a.height) * unitsPerPixel,
                       a.width * unitsPerPixel, a.height * unitsPerPixel};
                quad(mesh, r, a.uv, color);
            };
            if (g.material && g.material->outlineEm > 0) {
                Color outline = g.material->outlineColor;
                // The stroke grows with the glyph, 0.1 em at 72 pixels being 7.2, and the outline
                // fades along with the letter's alpha.
                place(meshes[0], g.material->outlineEm * pixelSize, outline.WithAlpha(outline.a * g.color.a));
            }
            place(meshes[1], 0, g.color);
        }
        // An unchanged generation means that the uvs collected in this pass still point at their
        // glyphs.
        if (atlas.Generation() == generation) break;
    }
    _drawnKey = {_layoutVersion, atlas.Generation(), pixelsPerUnit, m};
    // Stored before drawing, so the cache holds the quads as built.
    _drawnMeshes = meshes;
    DrawMeshes(renderer, meshes);
}

}  // namespace engine::ui
