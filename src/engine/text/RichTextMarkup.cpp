/*
 * Parse walks the markup once, looking for a '<' whose '>' comes before the next '<'. ApplyTag
 * gets the characters between them and either changes StyleState or produces a piece; AddText then
 * stores the text before the tag in the style that held there. StyleState builds a full TextStyle
 * on demand, so each piece carries its complete style and can be read without its neighbours. A
 * refused tag must leave the state alone, because its characters are shown as ordinary text.
 */
#include "engine/text/RichTextMarkup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/text/ColorPalette.h"

namespace engine {
namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Strips one pair of matching quotes; a quote on one side only stays part of the value.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    s = Trim(s);
    // from_chars accepts a minus sign but no plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string has to be a number: 12x and an empty value both give nothing.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// The suffix picks the unit: 1.5em is 1.5 Em, 50% is 50 Percent, and 20px and 20 are both 20
// Units. ParseNumber trims, so a space before the suffix does no harm.
std::optional<TextLength> ParseLength(std::string_view s) {
    s = Unquote(s);
    TextLength length;
    if (s.ends_with("em")) {
        length.unit = TextLength::Unit::Em;
        s.remove_suffix(2);
    } else if (s.ends_with("%")) {
        length.unit = TextLength::Unit::Percent;
        s.remove_suffix(1);
    } else if (s.ends_with("px")) {
        s.remove_suffix(2);
    }
    auto number = ParseNumber(s);
    if (!number) return std::nullopt;
    length.value = *number;
    return length;
}

// The style stacks that closing tags pop; the style in force is rebuilt from their tops.
struct StyleState {
    // Each entry has only the fields of its own tag filled in; Current picks those and ignores the
    // rest.
    std::vector<TextStyle> sizes, colors, fonts, materials;
    // Counts open bold tags, so text stays bold until the outermost one is closed.
    int bold = 0;
    // From here down there is no stack: an opening tag overwrites the value, and a closing tag
    // goes back to the default, not to an outer tag's value.
    std::optional<float> alpha;
    std::optional<TextLength> lineHeight;
    TextLength voffset, cspace, marginLeft;

    TextStyle Current() const {
        TextStyle s;
        if (!sizes.empty()) {
            // Only the innermost size counts: 50% inside 50% is still half the element's size, not
            // a quarter.
            s.sizeScale = sizes.back().sizeScale;
            s.absoluteSize = sizes.back().absoluteSize;
        }
        if (!colors.empty()) s.color = colors.back().color;
        if (!fonts.empty()) {
            s.font = fonts.back().font;
            s.material = fonts.back().material;
        }
        // An open material tag wins over the material of a font tag, even when the font tag was
        // opened later.
        if (!materials.empty()) s.material = materials.back().material;
        s.bold = bold > 0;
        s.alpha = alpha;
        s.lineHeight = lineHeight;
        s.voffset = voffset;
        s.cspace = cspace;
        s.marginLeft = marginLeft;
        return s;
    }
};

template <typename T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// Applies one tag; false when it is not a tag this markup knows (it is then shown as text).
bool ApplyTag(std::string_view tag, StyleState& state, std::vector<TextPiece>& pieces) {
    // "a < b > c" is a comparison, not a tag.
    if (tag.empty() || std::isspace(static_cast<unsigned char>(tag.front())) ||
        std::isspace(static_cast<unsigned char>(tag.back())))
        return false;
    if (tag.front() == '/') {
        std::string_view name = Trim(tag.substr(1));
        // The comma drops Pop's result: a closing tag with nothing to close is still a tag and
        // disappears from the text.
        if (name == "size") return Pop(state.sizes), true;
        if (name == "color") return Pop(state.colors), true;
        if (name == "font") return Pop(state.fonts), true;
        if (name == "material") return Pop(state.materials), true;
        if (name == "b") { if (state.bold > 0) --state.bold; return true; }
        if (name == "alpha") { state.alpha.reset(); return true; }
        if (name == "line-height") { state.lineHeight.reset(); return true; }
        if (name == "voffset") { state.voffset = {}; return true; }
        if (name == "cspace") { state.cspace = {}; return true; }
        if (name == "margin" || name == "margin-left") { state.marginLeft = {}; return true; }
        return false;
    }
    std::string_view name = tag, value;
    bool hasValue = false;
    // Only the first '=' splits, so the value may contain another, as in sprite=index=5.
    if (auto eq = tag.find('='); eq != std::string_view::npos) {
        name = Trim(tag.substr(0, eq));
        value = Trim(tag.substr(eq + 1));
        hasValue = true;
    }
    if (!hasValue) {
        if (name == "b") { ++state.bold; return true; }
        if (name == "br") {
            TextPiece piece;
            piece.kind = TextPiece::Kind::LineBreak;
            piece.style = state.Current();
            pieces.push_back(piece);
            return true;
        }
        return false;
    }
    if (name == "sprite") {
        std::string_view v = Unquote(value);
        if (v.starts_with("index=")) v.remove_prefix(6);
        auto number = ParseNumber(v);
        // Written so that NaN, which from_chars can read, is refused too; the upper bound keeps
        // the cast to int in range.
        if (!number || !(*number >= 0 && *number <= 1e6f)) return false;
        TextPiece piece;
        piece.kind = TextPiece::Kind::Sprite;
        piece.sprite = static_cast<int>(*number);
        piece.style = state.Current();
        pieces.push_back(piece);
        return true;
    }
    if (name == "space") {
        auto length = ParseLength(value);
        if (!length) return false;
        TextPiece piece;
        piece.kind = TextPiece::Kind::Space;
        piece.space = *length;
        piece.style = state.Current();
        pieces.push_back(piece);
        return true;
    }
    if (name == "size") {
        auto length = ParseLength(value);
        constexpr float MaxUnits = 5000, MaxScale = 50;
        if (!length || !(length->value >= 0)) return false;
        TextStyle s;
        // Large sizes are clamped, not refused. The percent limit is 50 * 100 = 5000, which is the
        // same scale of 50 that em gets below; 150% becomes 1.5.
        length->value = std::min(length->value, length->unit == TextLength::Unit::Units ? MaxUnits : MaxScale * 100);
        if (length->unit == TextLength::Unit::Percent) s.sizeScale = length->value / 100;
        else if (length->unit == TextLength::Unit::Em) s.sizeScale = std::min(length->value, MaxScale);
        else s.absoluteSize = length->value;
        state.sizes.push_back(s);
        return true;
    }
    if (name == "color") {
        std::string_view v = Unquote(value);
        auto color = v.starts_with('#') ? ColorPalette::ParseHex(v) : ColorPalette::Find(v);
        if (!color) return false;
        TextStyle s;
        s.color = color;
        state.colors.push_back(s);
        // A colour comes with its own alpha: an earlier <alpha> no longer applies.
        state.alpha.reset();
        return true;
    }
    if (name == "alpha") {
        std::string_view v = Unquote(value);
        if (v.starts_with('#')) v.remove_prefix(1);
        int byte = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), byte, 16);
        // The value must be two characters, both used up by the hex parse: 80 is 128, and 128 /
        // 255 is about 0.5.
        if (v.size() != 2 || ec != std::errc() || end != v.data() + v.size()) return false;
        state.alpha = byte / 255.f;
        return true;
    }
    if (name == "font" || name == "material") {
        std::string_view v = value, fontMaterial;
        // <font="name" material="name">: a font drawn with one of its materials.
        if (auto at = v.find(" material="); name == "font" && at != std::string_view::npos) {
            // Skips the ten characters of the separator. The split comes before Unquote because
            // each name has its own quotes.
            fontMaterial = Unquote(v.substr(at + 10));
            v = v.substr(0, at);
        }
        v = Unquote(v);
        if (v.empty()) return false;
        TextStyle s;
        (name == "font" ? s.font : s.material) = std::string(v);
        // Without a material part this is empty, so the material of an outer font tag does not
        // carry over.
        if (name == "font") s.material = std::string(fontMaterial);
        (name == "font" ? state.fonts : state.materials).push_back(s);
        return true;
    }
    if (name == "line-height" || name == "voffset" || name == "cspace" || name == "margin-left" || name == "margin") {
        auto length = ParseLength(value);
        if (!length) return false;
        if (name == "line-height") state.lineHeight = length;
        else if (name == "voffset") state.voffset = *length;
        else if (name == "cspace") state.cspace = *length;
        else state.marginLeft = *length;
        return true;
    }
    return false;
}

// Splits text at newlines into text and break pieces: a, newline, newline, b gives four pieces,
// two of them breaks. Text joins the last piece when the styles match, so a tag that changes
// nothing does not cut a run that should be shaped as a whole.
void AddText(std::vector<TextPiece>& pieces, std::string_view text, const TextStyle& style) {
    while (!text.empty()) {
        auto newline = text.find('\n');
        std::string_view part = text.substr(0, newline);
        if (!part.empty()) {
            if (!pieces.empty() && pieces.back().kind == TextPiece::Kind::Text &&
                RichTextMarkup::SameStyle(pieces.back().style, style)) {
                pieces.back().text += part;
            } else {
                TextPiece piece;
                piece.text = std::string(part);
                piece.style = style;
                pieces.push_back(std::move(piece));
            }
        }
        if (newline == std::string_view::npos) break;
        TextPiece lineBreak;
        lineBreak.kind = TextPiece::Kind::LineBreak;
        lineBreak.style = style;
        pieces.push_back(std::move(lineBreak));
        text.remove_prefix(newline + 1);
    }
}
}  // namespace

bool RichTextMarkup::SameStyle(const TextStyle& a, const TextStyle& b) {
    auto same = [](const TextLength& x, const TextLength& y) { return x.value == y.value && x.unit == y.unit; };
    // Two unset line heights count as the same; the lengths are compared only when both are set.
    bool lineHeightSame = a.lineHeight.has_value() == b.lineHeight.has_value() &&
                          (!a.lineHeight || same(*a.lineHeight, *b.lineHeight));
    return a.sizeScale == b.sizeScale && a.absoluteSize == b.absoluteSize && a.color == b.color && a.alpha == b.alpha &&
           a.font == b.font && a.material == b.material && a.bold == b.bold && lineHeightSame &&
           same(a.voffset, b.voffset) && same(a.cspace, b.cspace) && same(a.marginLeft, b.marginLeft);
}

std::vector<TextPiece> RichTextMarkup::Parse(std::string_view markup) {
    std::vector<TextPiece> pieces;
    StyleState state;
    std::size_t textStart = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        std::size_t close = markup.find('>', i + 1);
        std::size_t nextOpen = markup.find('<', i + 1);
        // This '<' is plain text. The search goes on right behind it, so that a real tag further
        // along is still found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        // The text before the tag keeps the style in force before it.
        TextStyle before = state.Current();
        std::vector<TextPiece> produced;
        if (ApplyTag(markup.substr(i + 1, close - i - 1), state, produced)) {
            // The text goes in ahead of what the tag produced, which keeps the reading order.
            AddText(pieces, markup.substr(textStart, i - textStart), before);
            for (auto& p : produced) pieces.push_back(std::move(p));
            textStart = close + 1;
            i = close + 1;
        } else {
            // textStart does not move, so the next text stored includes the tag's own characters.
            i = close + 1;  // unknown: stays in the text
        }
    }
    AddText(pieces, markup.substr(textStart), state.Current());
    return pieces;
}

std::string RichTextMarkup::VisibleText(const std::vector<TextPiece>& pieces) {
    std::string out;
    for (const TextPiece& p : pieces) {
        switch (p.kind) {
            case TextPiece::Kind::Text: out += p.text; break;
            case TextPiece::Kind::Sprite: out += "\xEF\xBF\xBC"; break;
            case TextPiece::Kind::Space: out += ' '; break;
            case TextPiece::Kind::LineBreak: out += '\n'; break;
        }
    }
    return out;
}

}  // namespace engine
