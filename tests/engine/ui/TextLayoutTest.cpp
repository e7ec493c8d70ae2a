// Rich-text layout measured without drawing: automatic sizing, wrapping, relative sizes,
// alignment, and the shipped fonts' coverage of the accented letters the game's languages use.
#include <gtest/gtest.h>

#include "engine/SteppedScene.h"
#include "engine/Object.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichTextMarkup.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::ui::TextAlignment;

namespace {
TextLayoutSettings Settings(Rect rect, float size = 40) {
    TextLayoutSettings s;
    s.rect = rect;
    s.fontSize = size;
    s.fontName = "Barlow Bold TMP";
    s.alignment = TextAlignment::TopLeft;
    return s;
}

TextLayout Lay(std::string_view markup, const TextLayoutSettings& settings) {
    return TextLayout::Build(RichTextMarkup::Parse(markup), settings);
}
}  // namespace

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    // Given a text with automatic sizing in a rectangle too small for the maximum size
    TextLayoutSettings s = Settings({0, 0, 400, 120});
    s.autoSize = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 300;
    TextLayout fitted = Lay("Hello wide world", s);

    // Then the chosen size fits, and a slightly larger one does not
    EXPECT_TRUE(fitted.Fits());
    EXPECT_GT(fitted.FontSize(), 10);
    EXPECT_LT(fitted.FontSize(), 300);
    TextLayoutSettings larger = s;
    larger.autoSize = false;
    larger.fontSize = fitted.FontSize() + 0.5f;
    EXPECT_FALSE(Lay("Hello wide world", larger).Fits());

    // and a short text in a large box gets the maximum; one that never fits gets the minimum
    s.rect = {0, 0, 5000, 5000};
    EXPECT_FLOAT_EQ(Lay("Hi", s).FontSize(), 300);
    s.rect = {0, 0, 20, 5};
    EXPECT_FLOAT_EQ(Lay("Far too long for this", s).FontSize(), 10);
}

TEST(TextLayout, WrappingBreaksAtSpacesAndOnlyWhereAllowed) {
    TextLayoutSettings s = Settings({0, 0, 0, 1000});
    float oneWord = Lay("alpha", s).Width();
    float twoWords = Lay("alpha beta", s).Width();
    s.rect.width = twoWords + 5;

    // Given room for two words a line, three words wrap into two lines at the space
    TextLayout wrapped = Lay("alpha beta gamma", s);
    ASSERT_EQ(wrapped.LineCount(), 2);
    EXPECT_NEAR(wrapped.Lines()[0].width, twoWords, 0.5f) << "the trailing space does not count";
    EXPECT_EQ(wrapped.Lines()[0].glyphCount, 9) << "alpha + beta, no glyph for the space";
    for (const TextLine& line : wrapped.Lines()) EXPECT_LE(line.width, s.rect.width);

    // without wrapping it stays one line, wider than the rectangle
    s.wrapping = false;
    TextLayout single = Lay("alpha beta gamma", s);
    EXPECT_EQ(single.LineCount(), 1);
    EXPECT_GT(single.Width(), s.rect.width);
    EXPECT_FALSE(single.Fits());

    // explicit breaks always break, and a final one adds an empty line of full height
    EXPECT_EQ(Lay("a\nb<br>c", s).LineCount(), 3);
    TextLayout trailing = Lay("a\n", s);
    ASSERT_EQ(trailing.LineCount(), 2);
    EXPECT_NEAR(trailing.Height(), Lay("a\nb", s).Height(), 0.01f);
    EXPECT_EQ(Lay("", s).LineCount(), 0);

    // a word longer than the line is split rather than run over the edge
    s.wrapping = true;
    s.rect.width = oneWord * 0.6f;
    TextLayout split = Lay("alpha", s);
    EXPECT_GE(split.LineCount(), 2);
    for (const TextLine& line : split.Lines()) EXPECT_LE(line.width, s.rect.width + 0.01f);
}

TEST(TextLayout, RelativeSizeHalvesTheGlyphs) {
    TextLayoutSettings s = Settings({0, 0, 2000, 500}, 100);
    TextLayout layout = Lay("H<size=50%>H</size>H<size=30>H", s);
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].size, 100);
    EXPECT_FLOAT_EQ(layout.Glyphs()[1].size, 50);
    EXPECT_FLOAT_EQ(layout.Glyphs()[2].size, 100) << "closed tags restore the size";
    EXPECT_FLOAT_EQ(layout.Glyphs()[3].size, 30);

    // the rasterised capital is half as tall
    const Font& font = *layout.Glyphs()[0].font;
    auto& atlas = GlyphAtlas::Instance();
    float full = static_cast<float>(atlas.Get(font, layout.Glyphs()[0].glyph, 100, false, 0).height);
    float half = static_cast<float>(atlas.Get(font, layout.Glyphs()[1].glyph, 50, false, 0).height);
    EXPECT_NEAR(half / full, 0.5f, 0.03f);
}

TEST(TextLayout, AlignmentPlacesLinesInTheRectangle) {
    struct Case { TextAlignment alignment; bool right, bottom; };
    const Case cases[] = {{TextAlignment::TopRight, true, false}, {TextAlignment::BottomRight, true, true},
                          {TextAlignment::BottomLeft, false, true}};
    const Rect rect{-200, -100, 400, 200};
    for (const Case& c : cases) {
        TextLayoutSettings s = Settings(rect);
        s.alignment = c.alignment;
        TextLayout layout = Lay("Mid", s);
        const TextLine& line = layout.Lines()[0];
        float left = layout.Glyphs()[0].pen.x;
        if (c.right) EXPECT_NEAR(left + line.width, rect.x + rect.width, 3);
        else EXPECT_NEAR(left, rect.x, 3);
        if (c.bottom) EXPECT_NEAR(line.baseline - line.descent, rect.y, 0.01f);
        else EXPECT_NEAR(line.baseline + line.ascent, rect.y + rect.height, 0.01f);
    }
    // midline centres the capitals on the rectangle's middle
    TextLayoutSettings s = Settings(rect, 100);
    s.alignment = TextAlignment::Midline;
    TextLayout layout = Lay("HH", s);
    const Font& font = *FontLibrary::Get("Barlow Bold TMP");
    float capsMiddle = layout.Lines()[0].baseline + font.CapHeight() * 100 / 2;
    EXPECT_NEAR(capsMiddle, 0, 0.5f);
}

TEST(TextLayout, SpacingTagsMoveTheGlyphs) {
    TextLayoutSettings s = Settings({0, 0, 2000, 500}, 100);
    float plain = Lay("AB", s).Glyphs()[1].pen.x;
    EXPECT_NEAR(Lay("<cspace=0.5em>A</cspace>B", s).Glyphs()[1].pen.x - plain, 50, 0.01f);
    EXPECT_NEAR(Lay("A<space=1em>B", s).Glyphs()[1].pen.x - plain, 100, 0.01f);
    EXPECT_NEAR(Lay("<margin-left=0.2em>AB", s).Glyphs()[0].pen.x - Lay("AB", s).Glyphs()[0].pen.x, 20, 0.01f);
    EXPECT_NEAR(Lay("A<voffset=0.3em>B", s).Glyphs()[1].pen.y - Lay("AB", s).Glyphs()[1].pen.y, 30, 0.01f);
    TextLayout tall = Lay("A\n<line-height=200%>B", s);
    TextLayout normal = Lay("A\nB", s);
    EXPECT_NEAR(tall.Lines()[0].baseline - tall.Lines()[1].baseline,
                2 * (normal.Lines()[0].baseline - normal.Lines()[1].baseline), 0.01f);
}

TEST(TextLayout, ShippedFontsHaveEveryAccentOfTheGamesLanguages) {
    // French, German, Spanish, Portuguese and Italian letters beyond ASCII
    const std::u32string accents =
        U"àâæçéèêëîïôœùûüÿÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸäöüßÄÖÜẞáíóúñÁÍÓÚÑ¿¡ãõÃÕìòÌÒºª«»€";
    for (const char* name : {"Barlow Bold TMP", "Cambay Bold TMP"}) {
        ASSERT_TRUE(FontLibrary::HasFont(name));
        const Font* font = FontLibrary::Get(name);
        ASSERT_NE(font, FontLibrary::Fallback()) << name << " did not load";
        std::string missing;
        for (char32_t c : accents)
            if (!font->HasCharacter(c) && !FontLibrary::Fallback()->HasCharacter(c)) missing += std::to_string(c) + " ";
        EXPECT_EQ(missing, "") << name;
    }
}

TEST(TextLayout, UnknownFontDrawsWithTheFallback) {
    TextLayoutSettings s = Settings({0, 0, 1000, 200});
    s.fontName = "No Such Font";
    TextLayout layout = Lay("Ab", s);
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    EXPECT_EQ(layout.Glyphs()[0].font, FontLibrary::Fallback());
}

class TextElement : public SteppedScene {};

TEST_F(TextElement, MeasuresAgainAfterItsTextOrRectangleChanges) {
    // Given a text element with a wrapping rectangle
    Object* o = Object::CreateRect("Label");
    o->Transform().SetSizeDelta({2000, 400});
    auto* text = o->AddComponent<ui::Text>();
    text->SetFontSize(50);
    text->SetText("one two three four");
    EXPECT_EQ(text->LineCount(), 1);
    float width = text->PreferredWidth();

    // When the rectangle narrows, the same text wraps
    o->Transform().SetSizeDelta({width * 0.6f, 400});
    EXPECT_EQ(text->LineCount(), 2);
    // and a new text is measured anew
    text->SetText("one");
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_LT(text->PreferredWidth(), width / 3);
    EXPECT_EQ(text->VisibleText(), "one");
}

TEST(TextLayout, TightSpacingInASmallerSizeKeepsWordsApartAndLettersWhole) {
    // The end menu's note: a negative letter spacing in em of the reduced size in force.
    TextLayoutSettings s = Settings({0, 0, 0, 1000}, 200);
    float plain = Lay("<size=40%>Level up!", s).Width();
    float tight = Lay("<size=40%><cspace=-0.165em>Level up!", s).Width();
    float plainWord = Lay("<size=40%>Levelup!", s).Width();
    float tightWord = Lay("<size=40%><cspace=-0.165em>Levelup!", s).Width();
    // The space keeps its width, and no letter loses more than 15 % of its advance.
    EXPECT_NEAR(tight - tightWord, plain - plainWord, 0.5f);
    EXPECT_LT(tight, plain);
    EXPECT_GE(tightWord, plainWord * 0.85f - 0.5f);
    // A slight spacing applies in full: 0.01 em of the 80-unit size per letter.
    float slight = Lay("<size=40%><cspace=-0.01em>Levelup!", s).Width();
    EXPECT_NEAR(plainWord - slight, 8 * 0.01f * 80, 0.5f);
}
