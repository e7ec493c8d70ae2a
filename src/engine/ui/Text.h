// A text element of the interface: rich text (see RichTextMarkup) laid out in its rectangle with
// automatic sizing between a minimum and a maximum font size, alignment and wrapping. Setting the
// text is cheap; layout and glyphs are produced when the text is drawn or measured.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Sprite;
class TextLayout;
}

namespace engine::ui {

enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    MidlineLeft, Midline, MidlineRight,  // vertically centred on the band from the capitals to the baseline
};

class Text : public Cloneable<Text, Graphic> {
public:
    Text();
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        _dirty = true;
    }

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; _dirty = true; }
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize) { _autoSize = autoSize; _dirty = true; }
    float FontSizeMin() const { return _fontSizeMin; }
    float FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeRange(float min, float max) { _fontSizeMin = min; _fontSizeMax = max; _dirty = true; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; _dirty = true; }
    bool Wrapping() const { return _wrapping; }
    void SetWrapping(bool wrapping) { _wrapping = wrapping; _dirty = true; }
    const std::string& FontName() const { return _fontName; }
    void SetFontName(std::string name) { _fontName = std::move(name); _dirty = true; }
    const std::string& MaterialName() const { return _materialName; }
    void SetMaterialName(std::string name) { _materialName = std::move(name); _dirty = true; }

    // Pictures for <sprite=N>, by index.
    const std::vector<std::shared_ptr<Sprite>>& SpriteSet() const { return _spriteSet; }
    void SetSpriteSet(std::vector<std::shared_ptr<Sprite>> sprites) { _spriteSet = std::move(sprites); _dirty = true; }
    // Spacing between lines, as a share of the font's line height (1 = the font's own).
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; _dirty = true; }

    // Measuring without drawing: the layout for the current text, size and rectangle.
    const TextLayout& Layout();
    // The font size used: FontSize, or the size automatic sizing chose.
    float AppliedFontSize();
    // Width of the text on unwrapped lines, and height of it wrapped in the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();
    int LineCount();
    // The text with markup removed, as shown.
    std::string VisibleText();

    bool HitTest(Vector2 worldPoint) const override;
    void Draw(Renderer& renderer) override;

    Text(const Text& other);
    ~Text() override;

protected:
    std::string _text;
    float _fontSize = 36;
    bool _autoSize = false;
    float _fontSizeMin = 18;
    float _fontSizeMax = 72;
    TextAlignment _alignment = TextAlignment::Center;
    bool _wrapping = true;
    std::string _fontName = "Barlow Bold TMP";
    std::string _materialName;
    std::vector<std::shared_ptr<Sprite>> _spriteSet;
    float _lineSpacing = 1;
    bool _dirty = true;

private:
    std::unique_ptr<TextLayout> _layout;
    Rect _layoutRect;
    Color _layoutColor;
    std::uint64_t _layoutVersion = 0;
    // The triangles of the last draw, reused while nothing that shapes them changed.
    struct DrawnKey {
        std::uint64_t layoutVersion = 0, atlasGeneration = 0;
        float pixelsPerUnit = 0;
        Matrix4x4 localToWorld;
        bool operator==(const DrawnKey& o) const;
    };
    DrawnKey _drawnKey;
    std::vector<Mesh> _drawnMeshes;
};

}  // namespace engine::ui
