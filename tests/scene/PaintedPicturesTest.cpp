// Pictures painted by code: one picture per set of parameters, shared, painted only when read,
// with the shape painted where it belongs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Sprite.h"
#include "scene/LevelSprites.h"
#include "scene/PaintedPictures.h"
#include "scene/ResultSprites.h"
#include "scene/SceneSprites.h"

namespace {

// Row y starts at pixel y * Width, and a pixel takes four bytes with alpha last: in a picture 40
// wide, (20, 1) is pixel 60 and its alpha is byte 243. x and y must lie inside the picture.
int AlphaAt(const engine::Sprite& sprite, int x, int y) {
    return sprite.Pixels()[(static_cast<std::size_t>(y) * sprite.Width() + x) * 4 + 3];
}

TEST(PaintedPictures, TheSameParametersShareOnePictureAndOthersGetTheirOwn) {
    auto panel = SceneSprites::RoundedPanel(96, 64, 20);
    EXPECT_EQ(SceneSprites::RoundedPanel(96, 64, 20), panel);
    EXPECT_NE(SceneSprites::RoundedPanel(96, 64, 21), panel);
    // The two frames differ in the last parameter alone, so the fractions have to count as part of
    // what identifies a picture.
    EXPECT_NE(SceneSprites::RoundedFrame(96, 64, 20, 4, 0.1f), SceneSprites::RoundedFrame(96, 64, 20, 4, 0.2f));
    EXPECT_EQ(LevelSprites::Check(32, {0, 1, 0, 1}), LevelSprites::Check(32, {0, 1, 0, 1}));
    EXPECT_NE(LevelSprites::Check(32, {0, 1, 0, 1}), LevelSprites::Check(32, {1, 0, 0, 1}));
    EXPECT_NE(ResultSprites::Panel(40, 40, 8, 0.5f), ResultSprites::Panel(40, 40, 8, 0.6f));
    // The 96 by 64 panel with radius 20 was made above, so asking for it again has to leave this
    // count as it is.
    std::size_t count = PaintedPictures::Count();
    SceneSprites::RoundedPanel(96, 64, 20);
    EXPECT_EQ(PaintedPictures::Count(), count) << "nothing painted twice";
}

TEST(PaintedPictures, APictureIsPaintedWhenFirstReadAndAlikeAfterItsPixelsAreFreed) {
    // Pictures are shared within the process, and one that another test had read would already be
    // decoded. These sizes appear in no other test here.
    auto frame = SceneSprites::RoundedFrame(97, 61, 17, 3, 0.25f);
    auto tick = ResultSprites::Tick(48);
    for (const auto& picture : {frame, tick}) {
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->IsDecoded()) << picture->Name() << " is not painted when made";
    }
    EXPECT_EQ(frame->Width(), 97);
    EXPECT_EQ(frame->Height(), 61);
    EXPECT_EQ(frame->Name(), "ui_frame");
    EXPECT_FALSE(frame->IsDecoded()) << "the size needs no painting";

    // This has to be a copy: a reference would name the very bytes that ReleasePixels frees.
    std::vector<std::uint8_t> painted = frame->Pixels();
    std::uint64_t version = frame->Version();
    frame->ReleasePixels();
    EXPECT_FALSE(frame->IsDecoded());
    // The fill's 0.25 becomes a byte: 0.25 * 255 = 63.75, rounded to 64.
    EXPECT_FLOAT_EQ(frame->AlphaAt(0.5f, 0.5f), 64 / 255.f) << "hit tests read a freed picture: the faint fill";
    EXPECT_EQ(frame->Pixels(), painted);
    EXPECT_EQ(frame->Version(), version) << "painted again, not changed";
}

TEST(PaintedPictures, ShapesCoverTheirInsideWithSmoothEdges) {
    auto disc = SceneSprites::Disc(40);
    EXPECT_EQ(AlphaAt(*disc, 20, 20), 255);
    EXPECT_EQ(AlphaAt(*disc, 0, 0), 0);
    EXPECT_EQ(AlphaAt(*disc, 20, 0), 0) << "one pixel in from the edge";
    int edge = AlphaAt(*disc, 20, 1);
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);

    auto panel = SceneSprites::RoundedPanel(96, 64, 20);
    EXPECT_EQ(AlphaAt(*panel, 48, 32), 255);
    // The corners take 20 pixels at each end, so x 48 lies on the straight part between 20 and 76.
    EXPECT_EQ(AlphaAt(*panel, 48, 2), 255) << "the straight edge is filled";
    EXPECT_EQ(AlphaAt(*panel, 1, 1), 0) << "the rounded corner is cut";
}

}  // namespace
