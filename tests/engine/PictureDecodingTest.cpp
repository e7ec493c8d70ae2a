// Pictures are decoded row by row into their halved sizes; what comes out must be what SDL's
// image library decodes whole and then halves, for every kind of PNG, and a sprite must give the
// same pixels whether they were decoded ahead on a worker, now, or again after being freed.
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PictureDecoding.h"
#include "engine/Sprite.h"

namespace picture = engine::picture;
using engine::Sprite;

namespace {
const std::filesystem::path Pictures = std::filesystem::path(GEOQUIZ_FIXTURES) / "pictures";

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EveryKindOfPng : public testing::TestWithParam<const char*> {};

TEST_P(EveryKindOfPng, DecodesAsTheImageLibraryDoesAtEveryLevel) {
    std::string file = (Pictures / GetParam()).string();
    for (int level = 0; level <= picture::MaxLevel; ++level) {
        std::string error;
        picture::Pixels rows = picture::Decode(file, nullptr, level, &error);
        picture::Pixels whole = picture::DecodeWhole(file, nullptr, level);
        ASSERT_FALSE(rows.Empty()) << "level " << level << ": " << error;
        EXPECT_EQ(rows.width, picture::HalvedSide(37, level));
        EXPECT_EQ(rows.height, picture::HalvedSide(23, level));
        EXPECT_EQ(rows.width, whole.width);
        EXPECT_EQ(rows.height, whole.height);
        EXPECT_TRUE(rows.rgba == whole.rgba) << "level " << level;
        // From bytes in memory the same as from the file
        std::vector<std::uint8_t> bytes = Bytes(file);
        EXPECT_TRUE(picture::Decode({}, &bytes, level).rgba == rows.rgba) << "level " << level;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindOfPng,
                         testing::Values("rgba8.png", "rgba8_interlaced.png", "rgb8.png", "gray8.png", "grayalpha8.png",
                                         "rgba16.png", "palette4_transparent.png", "gray1.png"));

TEST(PictureDecoding, AHalvedPixelIsTheAlphaWeightedMeanOfItsBlock) {
    // A 3×1 picture: opaque red, clear green (lends no colour), half-clear blue.
    std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 128};
    picture::Pixels halved = picture::Downscaled(rgba, 3, 1, 1);
    ASSERT_EQ(halved.width, 2);
    ASSERT_EQ(halved.height, 1);
    EXPECT_EQ((std::vector<std::uint8_t>(halved.rgba.begin(), halved.rgba.begin() + 4)), (std::vector<std::uint8_t>{255, 0, 0, 128}));
    // the block cut short at the right edge holds the blue pixel alone
    EXPECT_EQ((std::vector<std::uint8_t>(halved.rgba.begin() + 4, halved.rgba.end())), (std::vector<std::uint8_t>{0, 0, 255, 128}));
}

TEST(PictureDecoding, BrokenFilesGiveNoPixelsAndAReason) {
    engine::Log::SetEcho(false);
    std::vector<std::uint8_t> good = Bytes(Pictures / "rgba8.png");
    std::vector<std::vector<std::uint8_t>> broken = {
        {},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 8),                   // the signature alone
        std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),     // cut in its data
        std::vector<std::uint8_t>(good.begin(), good.begin() + 33),                  // its header only
    };
    std::vector<std::uint8_t> garbled = good;
    for (std::size_t i = 40; i < garbled.size(); i += 7) garbled[i] ^= 0x5A;
    broken.push_back(garbled);
    for (std::size_t i = 0; i < broken.size(); ++i)
        for (int level : {0, 2}) {
            std::string error;
            picture::Pixels pixels = picture::Decode({}, &broken[i], level, &error);
            EXPECT_TRUE(pixels.Empty()) << "case " << i << " level " << level;
            EXPECT_FALSE(error.empty()) << "case " << i;
        }
    std::string error;
    EXPECT_TRUE(picture::Decode((Pictures / "no-such.png").string(), nullptr, 1, &error).Empty());
    EXPECT_FALSE(error.empty());
    engine::Log::SetEcho(true);
}

TEST(SpriteLevels, PixelsAreTheSameDecodedAheadNowOrAgainAfterBeingFreed) {
    std::string file = (Pictures / "rgba8.png").string();
    picture::Pixels expected = picture::Downscaled(picture::DecodeWhole(file, nullptr, 0).rgba, 37, 23, 2);
    auto view = [](const Sprite::View& v) { return std::vector<std::uint8_t>(v.rgba, v.rgba + static_cast<std::size_t>(v.width) * v.height * 4); };

    // Decoded now, without the whole picture
    auto now = Sprite::FromFile(file);
    Sprite::View v = now->PixelsAtLevel(2);
    EXPECT_EQ(v.width, 10);
    EXPECT_EQ(v.height, 6);
    EXPECT_EQ(view(v), expected.rgba);
    EXPECT_FALSE(now->IsDecoded());
    // a coarser level comes from the pixels at hand
    EXPECT_TRUE(now->ReadyAtLevel(3));
    EXPECT_EQ(view(now->PixelsAtLevel(3)), picture::Downscaled(expected.rgba, 10, 6, 1).rgba);

    // Decoded ahead on a worker, taken (or waited for) when asked
    auto ahead = Sprite::FromFile(file);
    ahead->DecodeAhead(2);
    EXPECT_TRUE(ahead->DecodingAhead());
    EXPECT_EQ(view(ahead->PixelsAtLevel(2)), expected.rgba);
    EXPECT_FALSE(ahead->DecodingAhead());
    // a finer level than the one decoded ahead is decoded anew
    EXPECT_FALSE(ahead->ReadyAtLevel(1));
    EXPECT_EQ(ahead->PixelsAtLevel(0).width, 37);

    // Freed once a renderer holds them, and decoded again when asked
    ahead->ReleasePixels();
    EXPECT_FALSE(ahead->ReadyAtLevel(3));
    EXPECT_EQ(view(ahead->PixelsAtLevel(2)), expected.rgba);

    // The whole picture decoded ahead serves Pixels too
    auto whole = Sprite::FromFile(file);
    whole->DecodeAhead(0);
    EXPECT_EQ(whole->Pixels(), picture::DecodeWhole(file, nullptr, 0).rgba);
}

TEST(PictureDecoding, AJobNoWorkerHasBegunRunsOnTheThreadThatWaitsForIt) {
    std::string file = (Pictures / "rgb8.png").string();
    auto job = std::make_shared<picture::DecodeJob>(file, std::vector<std::uint8_t>{}, 1);
    job->Wait();  // never queued: waiting for it must not hang
    ASSERT_TRUE(job->Done());
    EXPECT_TRUE(job->Result().rgba == picture::DecodeWhole(file, nullptr, 1).rgba);
    EXPECT_FALSE(job->Claim()) << "a worker that finds it later leaves it";
    // Queued behind many others, it is still waited for without the queue
    std::vector<std::shared_ptr<picture::DecodeJob>> queue;
    for (int i = 0; i < 40; ++i) {
        queue.push_back(std::make_shared<picture::DecodeJob>((Pictures / "rgba16.png").string(), std::vector<std::uint8_t>{}, 0));
        picture::DecodeLater(queue.back());
    }
    auto last = std::make_shared<picture::DecodeJob>(file, std::vector<std::uint8_t>{}, 2);
    picture::DecodeLater(last);
    last->Wait();
    EXPECT_TRUE(last->Result().rgba == picture::DecodeWhole(file, nullptr, 2).rgba);
    for (auto& job : queue) job->Wait();
}

TEST(SpriteLevels, PaintedPicturesArePaintedOnFirstUseAndAgainOnceFreed) {
    int painted = 0;
    auto sprite = Sprite::FromPainter(4, 2, "painted", [&painted] {
        ++painted;
        return std::vector<std::uint8_t>(4 * 2 * 4, 200);
    });
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Width(), 4);
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(sprite->PixelsAtLevel(1).width, 2);
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(sprite->CanDecodeAgain());
    EXPECT_FALSE(sprite->IsPng());
    sprite->DecodeAhead(1);  // painters run on the main thread only
    EXPECT_FALSE(sprite->DecodingAhead());
    sprite->ReleasePixels();
    EXPECT_EQ(sprite->AlphaAt(0.5f, 0.5f), 200 / 255.f);
    EXPECT_EQ(painted, 2);
    // A painter that paints the wrong size gives no pixels rather than a short buffer
    engine::Log::SetEcho(false);
    auto wrong = Sprite::FromPainter(4, 4, "wrong", [] { return std::vector<std::uint8_t>(3); });
    EXPECT_TRUE(wrong->Pixels().empty());
    engine::Log::SetEcho(true);
    EXPECT_FALSE(Sprite::FromPainter(0, 4, "empty", [] { return std::vector<std::uint8_t>(); }));
}
}  // namespace
