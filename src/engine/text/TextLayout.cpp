/*
 * Turns styled pieces into placed glyphs and sprites in two stages. Build shapes the text once at
 * size 1 into a flat list of atoms and marks where a line may end; Arrange then scales those atoms
 * to one font size, cuts them into lines, measures the lines and places their contents. Automatic
 * sizing therefore repeats only Arrange on the same Prepared. Local y points up, so baselines are
 * first counted downwards from 0 as negative numbers and moved into the rectangle once the
 * alignment gives the top.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {
// Tolerance in canvas units, so that float rounding neither wraps a line nor rejects a size that
// fits exactly: 100.005 still fits in 100.
constexpr float Slack = 0.01f;

// Decodes one UTF-8 character at i and moves i past it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    // The leading bits of the first byte give the length. The caller must pass i inside the
    // string.
    auto b = static_cast<unsigned char>(s[i]);
    int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Drops the length bits, then adds six bits for each further byte: C2 A0 gives 2, then 2 * 64
    // + 0x20 = 0xA0.
    char32_t c = length == 1 ? b : b & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    return c;
}

// U+00A0 is not counted here, so at a line's end it adds to the width, unlike a plain space.
bool IsWhitespace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
}  // namespace

// One glyph, inline sprite, explicit space or line break, shaped once at unit size.
struct Atom {
    enum class Kind { Glyph, Sprite, Space, Break } kind = Kind::Glyph;
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
    // Multiplied by the atom's size in Arrange: 0.5 at size 36 moves the pen 18 units.
    float unitAdvance = 0;
    Vector2 unitOffset;
    TextStyle style;
    Color color;
    const FontMaterial* material = nullptr;
    int sprite = -1;
    float spriteAspect = 1;
    TextLength space;
    bool whitespace = false;
    bool breakAfter = false;  // a line may end after this atom
};

struct TextLayout::Prepared {
    std::vector<Atom> atoms;
    const Font* baseFont = nullptr;
};

namespace {
// Both alphas are multiplied by the base's, and the style's own alpha replaces that of its colour.
// With a base alpha of 0.5, a colour alpha of 0.8 gives 0.4, but an added style alpha of 0.5 gives
// 0.25.
Color StyledColor(const TextStyle& style, Color base) {
    Color c = base;
    if (style.color) c = {style.color->r, style.color->g, style.color->b, style.color->a * base.a};
    if (style.alpha) c.a = *style.alpha * base.a;
    return c;
}

// The least share of its own advance that letter spacing leaves a glyph.
constexpr float MinAdvanceShare = 0.85f;

// An absolute size ignores the size being tried, so automatic sizing does not shrink such text.
float AtomSize(const Atom& a, float size) { return a.style.absoluteSize ? *a.style.absoluteSize : size * a.style.sizeScale; }
}  // namespace

// Collects the characters of all pieces in visible, so that line breaking sees the whole text
// across style changes, and keeps atomEnds in step with the atoms to map the result back. Each
// push to atoms needs its push to atomEnds.
TextLayout TextLayout::Build(const std::vector<TextPiece>& pieces, const TextLayoutSettings& settings) {
    Prepared prepared;
    Font* baseFont = FontLibrary::Get(settings.fontName);
    Font* fallback = FontLibrary::Fallback();
    prepared.baseFont = baseFont;
    const FontMaterial* baseMaterial = FontLibrary::FindMaterial(settings.materialName);
    std::string visible;
    std::vector<std::size_t> atomEnds;  // byte just after each atom's characters in visible

    for (const TextPiece& piece : pieces) {
        Atom base;
        base.style = piece.style;
        base.color = StyledColor(piece.style, settings.color);
        base.material = piece.style.material.empty() ? baseMaterial : FontLibrary::FindMaterial(piece.style.material);
        Font* font = piece.style.font.empty() ? baseFont : FontLibrary::Get(piece.style.font);
        base.font = font;
        switch (piece.kind) {
            case TextPiece::Kind::LineBreak:
                base.kind = Atom::Kind::Break;
                visible += '\n';
                prepared.atoms.push_back(base);
                atomEnds.push_back(visible.size());
                break;
            case TextPiece::Kind::Space:
                base.kind = Atom::Kind::Space;
                base.space = piece.space;
                // The gap stands in the text as a no-break space, after which the line breaking
                // rules allow no break.
                visible += "\xC2\xA0";
                prepared.atoms.push_back(base);
                atomEnds.push_back(visible.size());
                break;
            case TextPiece::Kind::Sprite: {
                base.kind = Atom::Kind::Sprite;
                base.sprite = piece.sprite;
                // An index outside the set, or a missing sprite, keeps the aspect of 1, so the
                // atom still takes up a square.
                if (settings.sprites && piece.sprite >= 0 && piece.sprite < static_cast<int>(settings.sprites->size())) {
                    const auto& sprite = (*settings.sprites)[piece.sprite];
                    if (sprite && sprite->Height() > 0) base.spriteAspect = static_cast<float>(sprite->Width()) / sprite->Height();
                }
                visible += "\xEF\xBF\xBC";
                prepared.atoms.push_back(base);
                atomEnds.push_back(visible.size());
                break;
            }
            case TextPiece::Kind::Text: {
                // Without a font the piece adds neither atoms nor visible text.
                if (!font) break;
                // Runs of characters the font has, and runs the fallback font draws.
                std::string_view text = piece.text;
                std::size_t i = 0;
                while (i < text.size()) {
                    std::size_t runStart = i;
                    const Font* runFont = nullptr;
                    while (i < text.size()) {
                        std::size_t at = i;
                        char32_t c = NextCodepoint(text, i);
                        // The fallback is used only for a character that it has and the piece's
                        // font lacks. Whitespace, control characters and those neither font has
                        // stay with the piece's font.
                        const Font* f = (font->HasCharacter(c) || IsWhitespace(c) || c < 0x20 || !fallback ||
                                         !fallback->HasCharacter(c)) ? font : fallback;
                        if (!runFont) runFont = f;
                        if (f != runFont) {
                            // Steps back so that this character opens the next run. The first
                            // character of a run always matches its own font, so each pass moves
                            // on.
                            i = at;
                            break;
                        }
                    }
                    std::string_view run = text.substr(runStart, i - runStart);
                    std::size_t offset = visible.size();
                    visible += run;
                    std::vector<ShapedGlyph> shaped = runFont->Shape(run, 1);
                    // A glyph's text ends where the next larger cluster begins, in either direction.
                    std::vector<std::size_t> clusterStarts;
                    // Sorted because right-to-left text yields falling clusters. If two letters
                    // form one glyph in a run of three bytes, the clusters are 0 and 2, and the
                    // glyphs end at bytes 2 and 3.
                    clusterStarts.reserve(shaped.size());
                    for (const ShapedGlyph& glyph : shaped) clusterStarts.push_back(glyph.cluster);
                    std::sort(clusterStarts.begin(), clusterStarts.end());
                    for (std::size_t g = 0; g < shaped.size(); ++g) {
                        Atom atom = base;
                        atom.font = runFont;
                        atom.glyph = shaped[g].glyph;
                        atom.unitAdvance = shaped[g].advance;
                        atom.unitOffset = shaped[g].offset;
                        std::size_t cluster = shaped[g].cluster;
                        auto next = std::upper_bound(clusterStarts.begin(), clusterStarts.end(), cluster);
                        std::size_t end = next != clusterStarts.end() && *next < run.size() ? *next : run.size();
                        // A copy, since NextCodepoint moves the index it is given.
                        std::size_t at = cluster;
                        atom.whitespace = IsWhitespace(NextCodepoint(run, at));
                        prepared.atoms.push_back(atom);
                        atomEnds.push_back(offset + end);
                    }
                }
                break;
            }
        }
    }

    if (!visible.empty()) {
        std::vector<char> breaks(visible.size());
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(visible.data()), visible.size(), "en", breaks.data());
        for (std::size_t a = 0; a < prepared.atoms.size(); ++a) {
            // The break result of a character sits at its last byte, hence the end minus one.
            std::size_t last = atomEnds[a] - 1;
            // Only optional breaks are taken over; Break atoms end their lines in Arrange by
            // themselves.
            prepared.atoms[a].breakAfter = breaks[last] == LINEBREAK_ALLOWBREAK;
        }
    }

    if (!settings.autoSize) return Arrange(prepared, settings, settings.fontSize);
    // The bounds may be given in either order.
    float lo = std::min(settings.fontSizeMin, settings.fontSizeMax), hi = std::max(settings.fontSizeMin, settings.fontSizeMax);
    TextLayout largest = Arrange(prepared, settings, hi);
    if (largest.Fits()) return largest;
    TextLayout best = Arrange(prepared, settings, lo);
    // Even the smallest size is too large: that layout is returned anyway, and its Fits() is
    // false.
    if (!best.Fits()) return best;
    // Fitting grows with the size as line breaks move; bisect to a tenth of a unit.
    while (hi - lo > 0.1f) {
        // On each pass lo fits, hi does not, and best is the layout at lo. From 18 to 72 this
        // takes ten passes.
        float mid = (lo + hi) / 2;
        TextLayout trial = Arrange(prepared, settings, mid);
        if (trial.Fits()) {
            lo = mid;
            best = std::move(trial);
        } else {
            hi = mid;
        }
    }
    return best;
}

// Works in four steps: atom advances, line ranges, line metrics, then placement. It changes
// nothing in prepared, so it can run for one size after another.
TextLayout TextLayout::Arrange(const Prepared& prepared, const TextLayoutSettings& settings, float size) {
    TextLayout layout;
    layout._fontSize = size;
    const auto& atoms = prepared.atoms;
    const Rect& rect = settings.rect;
    // A rectangle without width cannot wrap, and its width is also left out of the fit test at the
    // end.
    bool wrap = settings.wrapping && rect.width > 0;

    auto advanceOf = [&](const Atom& a) {
        float s = AtomSize(a, size);
        switch (a.kind) {
            case Atom::Kind::Glyph: {
                // Tight spacing draws letters closer but never into each other, and leaves the
                // spaces between words as wide as the font makes them.
                float natural = a.unitAdvance * s;
                float spacing = a.whitespace ? std::max(0.f, a.style.cspace.Resolve(s)) : a.style.cspace.Resolve(s);
                // With a natural advance of 10 and a spacing of -3, the glyph moves the pen 8.5
                // instead of 7.
                float advance = std::max(natural + spacing, natural * MinAdvanceShare);
                return advance + (a.style.bold ? s / 24 : 0.f);
            }
            case Atom::Kind::Sprite: {
                const Font* f = a.font ? a.font : prepared.baseFont;
                // Descender is negative below the baseline, so the subtraction gives the font's
                // full height, which the sprite fills.
                float h = f ? (f->Ascender() - f->Descender()) * s : s;
                return h * a.spriteAspect + a.style.cspace.Resolve(s);
            }
            case Atom::Kind::Space: return a.space.Resolve(s);
            case Atom::Kind::Break: return 0.f;
        }
        return 0.f;
    };

    // Lines as ranges of atoms.
    struct Range { int first, last; };  // last exclusive
    std::vector<Range> ranges;
    std::vector<float> advances(atoms.size());
    // Computed once, so that breaking, measuring and placing use the same numbers.
    for (std::size_t i = 0; i < atoms.size(); ++i) advances[i] = advanceOf(atoms[i]);
    int lineStart = 0;
    float x = 0;
    int lastBreak = -1;
    // The index may be one past the end, after a final break, and then there is no margin.
    auto margin = [&](int i) { return i < static_cast<int>(atoms.size()) ? atoms[i].style.marginLeft.Resolve(AtomSize(atoms[i], size)) : 0.f; };
    x = margin(0);
    for (int i = 0; i < static_cast<int>(atoms.size()); ++i) {
        const Atom& a = atoms[i];
        if (a.kind == Atom::Kind::Break) {
            // The break belongs to the line it ends, so a line with nothing else still gets a
            // height from it.
            ranges.push_back({lineStart, i + 1});
            lineStart = i + 1;
            lastBreak = -1;
            x = margin(lineStart);
            continue;
        }
        // Whitespace may hang over the edge instead of opening a new line. The test on lineStart
        // leaves at least one atom on each line, however wide it is.
        if (wrap && !a.whitespace && x + advances[i] > rect.width + Slack && i > lineStart) {
            // Cuts after the last allowed break, or right before this atom when the line has none.
            int cut = lastBreak >= lineStart ? lastBreak + 1 : i;
            ranges.push_back({lineStart, cut});
            lineStart = cut;
            lastBreak = -1;
            x = margin(lineStart);
            // Counts again the atoms that moved down. With letters 20 wide, a space of 10 and a
            // width of 100, "aaa bbb" overflows at the second b (90 + 20); the cut falls after the
            // space, and x restarts at 20 for the first b.
            for (int k = lineStart; k < i; ++k) {
                x += advances[k];
                if (atoms[k].breakAfter) lastBreak = k;
            }
        }
        x += advances[i];
        if (a.breakAfter) lastBreak = i;
    }
    // A final break leaves an empty range behind it, so text ending in one gets an extra line. For
    // empty text ranges.empty() is true, which keeps atoms.back() from being called.
    if (lineStart < static_cast<int>(atoms.size()) || ranges.empty() || atoms.back().kind == Atom::Kind::Break)
        if (!atoms.empty()) ranges.push_back({lineStart, static_cast<int>(atoms.size())});

    // Metrics and positions of each line, top down from y = 0.
    struct LineBox { float width, ascent, descent, height, capHeight; int first, last; };
    std::vector<LineBox> boxes;
    for (const Range& r : ranges) {
        LineBox box{0, 0, 0, 0, 0, r.first, r.last};
        // The margin counts as part of the width. Trimmed follows width only at atoms that are not
        // whitespace, so trailing spaces do not shift centred or right-aligned lines.
        float width = margin(r.first), trimmed = width;
        // An empty last line (after a final break) is as tall as the break before it.
        int metricsFirst = r.first == r.last && r.first > 0 ? r.first - 1 : r.first;
        for (int i = metricsFirst; i < std::max(r.last, metricsFirst + 1) && i < static_cast<int>(atoms.size()); ++i) {
            const Atom& a = atoms[i];
            float s = AtomSize(a, size);
            const Font* f = a.font ? a.font : prepared.baseFont;
            if (f) {
                box.ascent = std::max(box.ascent, f->Ascender() * s);
                box.descent = std::max(box.descent, -f->Descender() * s);
                box.capHeight = std::max(box.capHeight, f->CapHeight() * s);
                // A percentage is taken of the font's line height here, whereas Resolve would take
                // it of the font size.
                float h = a.style.lineHeight
                              ? (a.style.lineHeight->unit == TextLength::Unit::Percent ? f->LineHeight() * s * a.style.lineHeight->value / 100
                                                                                       : a.style.lineHeight->Resolve(s))
                              : f->LineHeight() * s;
                // The tallest atom sets the height of the whole line.
                box.height = std::max(box.height, h * settings.lineSpacing);
            }
            if (a.kind == Atom::Kind::Break || i < r.first) continue;
            width += advances[i];
            if (!a.whitespace) trimmed = width;
        }
        box.width = trimmed;
        boxes.push_back(box);
    }

    std::vector<float> baselines(boxes.size());
    float y = 0;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        // The first line hangs from its ascent, and later ones drop by their own height. An ascent
        // of 30 and a second line of height 40 give baselines at -30 and -70; with a last descent
        // of 10 the total height is 80.
        y -= k == 0 ? boxes[k].ascent : boxes[k].height;
        baselines[k] = y;
    }
    float totalHeight = boxes.empty() ? 0 : -baselines.back() + boxes.back().descent;
    float widest = 0;
    for (const LineBox& b : boxes) widest = std::max(widest, b.width);

    using ui::TextAlignment;
    TextAlignment al = settings.alignment;
    // 0 is left, 2 is right, and the remaining alignments are centred.
    int column = (al == TextAlignment::TopLeft || al == TextAlignment::Left || al == TextAlignment::BottomLeft ||
                  al == TextAlignment::MidlineLeft) ? 0
               : (al == TextAlignment::TopRight || al == TextAlignment::Right || al == TextAlignment::BottomRight ||
                  al == TextAlignment::MidlineRight) ? 2 : 1;
    float top = rect.y + rect.height;
    switch (al) {
        case TextAlignment::TopLeft: case TextAlignment::Top: case TextAlignment::TopRight:
            top = rect.y + rect.height;
            break;
        case TextAlignment::Left: case TextAlignment::Center: case TextAlignment::Right:
            top = rect.y + rect.height / 2 + totalHeight / 2;
            break;
        case TextAlignment::BottomLeft: case TextAlignment::Bottom: case TextAlignment::BottomRight:
            top = rect.y + totalHeight;
            break;
        case TextAlignment::MidlineLeft: case TextAlignment::Midline: case TextAlignment::MidlineRight: {
            // The band from the first line's capitals down to the last baseline sits in the middle.
            float inkTop = boxes.empty() ? 0 : baselines.front() + boxes.front().capHeight;
            float inkBottom = boxes.empty() ? 0 : baselines.back();
            // With capitals 20 high and baselines at -30 and -70, the band runs from -10 to -70.
            // Its middle is -40, so top lies 40 above the rectangle's middle.
            top = rect.y + rect.height / 2 - (inkTop + inkBottom) / 2;
            break;
        }
    }

    for (std::size_t k = 0; k < boxes.size(); ++k) {
        const LineBox& box = boxes[k];
        // A line wider than the rectangle sticks out on both sides when centred and on the left
        // when right-aligned.
        float lineX = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - box.width) / 2 : rect.width - box.width);
        float baseline = top + baselines[k];
        TextLine line;
        line.width = box.width;
        line.ascent = box.ascent;
        line.descent = box.descent;
        line.baseline = baseline;
        line.firstGlyph = static_cast<int>(layout._glyphs.size());
        float pen = lineX + margin(box.first);
        for (int i = box.first; i < box.last; ++i) {
            const Atom& a = atoms[i];
            float s = AtomSize(a, size);
            float voffset = a.style.voffset.Resolve(s);
            if (a.kind == Atom::Kind::Glyph) {
                // Whitespace gives no glyph, but the pen still moves past it below.
                if (!a.whitespace) {
                    LaidOutGlyph g;
                    g.font = a.font;
                    g.glyph = a.glyph;
                    g.size = s;
                    g.pen = {pen + a.unitOffset.x * s, baseline + a.unitOffset.y * s + voffset};
                    g.color = a.color;
                    g.bold = a.style.bold;
                    g.material = a.material;
                    layout._glyphs.push_back(g);
                }
            } else if (a.kind == Atom::Kind::Sprite) {
                const Font* f = a.font ? a.font : prepared.baseFont;
                float descent = f ? -f->Descender() * s : 0;
                float h = f ? (f->Ascender() - f->Descender()) * s : s;
                LaidOutGlyph g;
                g.sprite = a.sprite;
                g.size = s;
                g.pen = {pen, baseline + voffset};
                // Reaches from the descent below the baseline up to the ascender, as wide as the
                // advance assumed before spacing.
                g.spriteRect = {pen, baseline - descent + voffset, h * a.spriteAspect, h};
                // White keeps the picture's own colours; only alpha is taken from the text.
                g.color = a.style.alpha ? Color(1, 1, 1, *a.style.alpha * settings.color.a) : Color(1, 1, 1, settings.color.a);
                layout._glyphs.push_back(g);
            }
            pen += advances[i];
        }
        line.glyphCount = static_cast<int>(layout._glyphs.size()) - line.firstGlyph;
        layout._lines.push_back(line);
    }
    layout._width = widest;
    layout._height = totalHeight;
    // Height is always tested, width only when the rectangle has one. The bisection in Build
    // relies on this result.
    layout._fits = totalHeight <= rect.height + Slack && (!(rect.width > 0) || widest <= rect.width + Slack);
    return layout;
}

}  // namespace engine
