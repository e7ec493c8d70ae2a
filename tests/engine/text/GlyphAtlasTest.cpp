// The glyph atlas starts low and doubles its height as glyphs fill it, keeping every glyph's
// pixels where its place says; a full square starts over.
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

using namespace engine;

namespace {

// The alpha of the atlas at a glyph's place, summed: the same before and after growing.
int CoverageAt(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    const Sprite& picture = *atlas.Picture();
    // From the uv rectangle, as a renderer reads it (origin bottom-left).
    int x0 = static_cast<int>(glyph.uv.x * picture.Width() + 0.5f);
    int y0 = static_cast<int>((1 - glyph.uv.y - glyph.uv.height) * picture.Height() + 0.5f);
    int sum = 0;
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            sum += picture.Pixels()[(static_cast<std::size_t>(y0 + y) * picture.Width() + x0 + x) * 4 + 3];
    return sum;
}

std::uint32_t GlyphOf(const Font& font, const char* letter) { return font.Shape(letter, 20).at(0).glyph; }

TEST(GlyphAtlas, GrowsByDoublingItsHeightAndKeepsTheGlyphsItHolds) {
    const Font* font = FontLibrary::Get("Barlow Bold TMP");
    ASSERT_TRUE(font);
    const std::uint32_t w = GlyphOf(*font, "W"), m = GlyphOf(*font, "M");
    GlyphAtlas atlas(256, 32);
    EXPECT_EQ(atlas.Picture()->Height(), 32);
    AtlasGlyph first = atlas.Get(*font, w, 24, false, 0);
    ASSERT_FALSE(first.empty);
    int firstCoverage = CoverageAt(atlas, first);
    EXPECT_GT(firstCoverage, 0);
    std::uint64_t generation = atlas.Generation();

    // Larger and larger glyphs fill the rows until the atlas must grow
    for (int size = 25; atlas.Picture()->Height() == 32 && size < 60; ++size) atlas.Get(*font, w, size, false, 0);
    EXPECT_EQ(atlas.Picture()->Height(), 64);
    EXPECT_GT(atlas.Generation(), generation) << "texts lay out again";
    const AtlasGlyph& again = atlas.Get(*font, w, 24, false, 0);
    EXPECT_EQ(CoverageAt(atlas, again), firstCoverage) << "the first glyph is where its new place says";

    // Up to the square, then it starts over
    for (int size = 10; size < 200 && atlas.Picture()->Height() < 256; ++size) atlas.Get(*font, m, size, false, 0);
    EXPECT_EQ(atlas.Picture()->Height(), 256);
    EXPECT_EQ(atlas.Picture()->Width(), 256);
}

}  // namespace
