// The rich-text markup reader: which tags it understands, what they set, and that anything else
// stays visible as text.
#include <gtest/gtest.h>

#include "engine/text/ColorPalette.h"
#include "engine/text/RichTextMarkup.h"

using namespace engine;

// Each markup is parsed and its visible text read back, so an understood tag disappears while a
// rejected one returns character for character.
TEST(RichTextMarkup, UnknownOrMalformedTagsStayText) {
    struct Case { const char* markup; const char* visible; };
    // A sprite shows up in the visible text as U+FFFC, the object replacement character, written
    // here as its three UTF-8 bytes. A br tag and a plain newline both give a newline.
    const Case cases[] = {
        {"<foo>bar</foo>", "<foo>bar</foo>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<color=\"nocolour\">x", "<color=\"nocolour\">x"},
        {"a < b > c", "a < b > c"},
        {"open <b without end", "open <b without end"},
        {"<b>bold</b> plain", "bold plain"},
        {"<sprite=2>x", "\xEF\xBF\xBCx"},
        {"a<br>b\nc", "a\nb\nc"},
        {"<size=50%><color=#ff0000>x</color></size>", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichTextMarkup::VisibleText(RichTextMarkup::Parse(c.markup)), c.visible) << c.markup;
}

TEST(RichTextMarkup, TagsSetTheStyleUntilClosed) {
    // The seven pieces are a, b, c, d, e, f and the sprite. The colour closes before the alpha
    // opened inside it, so a closing tag must end its own setting only: c loses the red but keeps
    // the alpha.
    auto pieces = RichTextMarkup::Parse(
        "a<color=\"Red\"><alpha=#80>b</color>c</alpha><font=\"Cambay Bold TMP\"><material=\"M\"><b>d</b></material></font>"
        "<size=20>e</size><voffset=0.5em>f</voffset><sprite=3>");
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_FALSE(pieces[0].style.color);
    EXPECT_EQ(*pieces[1].style.color, Color::FromBytes(255, 0, 0));
    EXPECT_NEAR(*pieces[1].style.alpha, 128 / 255.f, 1e-6);
    EXPECT_FALSE(pieces[2].style.color);
    EXPECT_TRUE(pieces[2].style.alpha);
    EXPECT_EQ(pieces[3].style.font, "Cambay Bold TMP");
    EXPECT_EQ(pieces[3].style.material, "M");
    EXPECT_TRUE(pieces[3].style.bold);
    EXPECT_EQ(*pieces[4].style.absoluteSize, 20);
    EXPECT_FALSE(pieces[5].style.absoluteSize);
    EXPECT_EQ(pieces[5].style.voffset.unit, TextLength::Unit::Em);
    EXPECT_FLOAT_EQ(pieces[5].style.voffset.value, 0.5f);
    EXPECT_EQ(pieces[6].kind, TextPiece::Kind::Sprite);
    EXPECT_EQ(pieces[6].sprite, 3);
    // The closed voffset is back to zero, so it does not carry over from f to the sprite.
    EXPECT_EQ(pieces[6].style.voffset.value, 0);
}

TEST(ColorPalette, NamesHexAndGameColours) {
    EXPECT_EQ(*ColorPalette::Find("GREY"), *ColorPalette::Find("gray"));
    for (const char* name : {"white", "black", "red", "green", "blue", "yellow", "orange", "purple"})
        EXPECT_TRUE(ColorPalette::Find(name)) << name;
    // This has to run before Add, because the added name stays in the palette for later lookups.
    EXPECT_FALSE(ColorPalette::Find("LightBlueFaded"));
    ColorPalette::Add("LightBlueFaded", Color(0.5f, 0.7f, 1, 0.4f));
    EXPECT_EQ(*ColorPalette::Find("lightbluefaded"), Color(0.5f, 0.7f, 1, 0.4f));

    // Eight digits carry the alpha last, here hex 80 = 128. Six digits leave it out, and five
    // digits or a non-hex letter give no colour.
    EXPECT_EQ(*ColorPalette::ParseHex("#00FF0080"), Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(*ColorPalette::ParseHex("#0000ff"), Color::FromBytes(0, 0, 255));
    EXPECT_FALSE(ColorPalette::ParseHex("#12345"));
    EXPECT_FALSE(ColorPalette::ParseHex("#GG0000"));
}
