#include "engine/ui/Text.h"

#include "engine/Sprite.h"
#include "engine/text/TextLayout.h"

namespace engine::ui {

Text::Text(const Text& o)
    : Cloneable<Text, Graphic>(o), _text(o._text), _fontSize(o._fontSize), _autoSize(o._autoSize),
      _fontSizeMin(o._fontSizeMin), _fontSizeMax(o._fontSizeMax), _alignment(o._alignment), _wrapping(o._wrapping),
      _fontName(o._fontName), _materialName(o._materialName), _spriteSet(o._spriteSet), _lineSpacing(o._lineSpacing) {}
Text::~Text() = default;

const TextLayout& Text::Layout() {
    if (!_layout) _layout = std::make_unique<TextLayout>();
    return *_layout;
}
float Text::AppliedFontSize() { return _fontSize; }
float Text::PreferredWidth() { return 0; }
float Text::PreferredHeight() { return 0; }
int Text::LineCount() { return 0; }
std::string Text::VisibleText() { return _text; }
bool Text::HitTest(Vector2 worldPoint) const { return Graphic::HitTest(worldPoint); }
void Text::Draw(Renderer&) {}

}  // namespace engine::ui
