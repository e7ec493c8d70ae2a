// Sprites tell renderers which rows changed, so a growing glyph atlas is uploaded in strips; a
// sprite of a file reads the file only when its size or pixels are wanted.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/Sprite.h"

using engine::Sprite;

TEST(Sprite, ReportsTheRowsChangedSinceAVersion) {
    auto sprite = Sprite::FromPixels(4, 100, std::vector<std::uint8_t>(4 * 100 * 4), "atlas");
    std::uint64_t uploaded = sprite->Version();
    int first = 0, last = 0;

    // Given two strips written after the upload
    sprite->MarkChanged(10, 19);
    sprite->MarkChanged(40, 44);
    ASSERT_TRUE(sprite->ChangedRowsSince(uploaded, first, last));
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 44);
    // only the later strip is news to a copy taken in between
    ASSERT_TRUE(sprite->ChangedRowsSince(uploaded + 1, first, last));
    EXPECT_EQ(first, 40);
    // rows beyond the picture are clamped
    sprite->MarkChanged(95, 200);
    ASSERT_TRUE(sprite->ChangedRowsSince(uploaded + 2, first, last));
    EXPECT_EQ(last, 99);

    // When the whole picture changes, everything must go up again
    sprite->MarkChanged();
    EXPECT_FALSE(sprite->ChangedRowsSince(uploaded, first, last));
    // and a copy older than the kept history is not patched either
    std::uint64_t old = sprite->Version();
    for (int i = 0; i < 300; ++i) sprite->MarkChanged(i % 100, i % 100);
    EXPECT_FALSE(sprite->ChangedRowsSince(old, first, last));
    EXPECT_TRUE(sprite->ChangedRowsSince(sprite->Version() - 1, first, last));
}

namespace {
// A 3x2 RGBA picture of half-transparent red, and a 4x4 RGB one.
const std::vector<std::uint8_t> png3x2 = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x03,
    0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x9d, 0x74, 0x66, 0x1a, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41,
    0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xd0, 0x00, 0xc3, 0x0c, 0xc8, 0x1c, 0x00, 0x79, 0x43, 0x08, 0xfb, 0x59, 0xdc,
    0x27, 0x68, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const std::vector<std::uint8_t> png4x4 = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x04,
    0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0x26, 0x93, 0x09, 0x29, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41,
    0x54, 0x78, 0x9c, 0x63, 0xd0, 0x88, 0x5a, 0x00, 0x47, 0x0c, 0xc4, 0x71, 0x00, 0xd0, 0x03, 0x12, 0x21, 0x49, 0x2d, 0x9d,
    0x3e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class SpriteFile : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        _folder = std::filesystem::temp_directory_path() / ("geoquiz-sprite-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(_folder);
        engine::Log::SetEcho(true);
    }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(_folder / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return _folder / name;
    }
    std::filesystem::path _folder;
};

TEST_F(SpriteFile, IsOpenedOnlyWhenItsSizeIsAskedFor) {
    // Given a sprite made before its file exists
    auto sprite = Sprite::FromFile(_folder / "flags_XX_flag.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "flags_XX_flag");

    // When the file appears and the size is asked for, then the header is read then
    Write("flags_XX_flag.png", png3x2);
    EXPECT_TRUE(sprite->IsReadable());
    EXPECT_EQ(sprite->Size(), (engine::Vector2{3, 2}));
    EXPECT_FALSE(sprite->IsDecoded());

    // and the pixels decode to that size
    ASSERT_EQ(sprite->Pixels().size(), 3u * 2 * 4);
    EXPECT_NEAR(sprite->AlphaAt(0.5f, 0.5f), 128 / 255.f, 1e-3f);
}

TEST_F(SpriteFile, AMissingOrBrokenFileHasNoSizeAndNoPixels) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool write;
    } cases[] = {
        {"missing", {}, false},
        {"empty", {}, true},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e', ' ', 'a', 't', ' ', 'a', 'l', 'l', '.', '.', '.', '.'}, true},
        {"header cut short", std::vector<std::uint8_t>(png3x2.begin(), png3x2.begin() + 20), true},
        {"header without pixels", std::vector<std::uint8_t>(png3x2.begin(), png3x2.begin() + 33), true},
    };
    for (const Case& c : cases) {
        std::string name = std::string(c.what) + ".png";
        if (c.write) Write(name, c.bytes);
        auto sprite = Sprite::FromFile(_folder / name);
        ASSERT_NE(sprite, nullptr) << c.what;
        bool headerOnly = std::string(c.what) == "header without pixels";
        EXPECT_EQ(sprite->IsReadable(), headerOnly) << c.what;
        EXPECT_EQ(sprite->Width(), headerOnly ? 3 : 0) << c.what;
        EXPECT_TRUE(sprite->Pixels().empty()) << c.what;
        EXPECT_EQ(sprite->AlphaAt(0.5f, 0.5f), 1.f) << c.what;
    }
    EXPECT_EQ(Sprite::FromFile({}), nullptr);
}

TEST_F(SpriteFile, APictureReplacedAfterItsSizeWasReadTakesTheSizeOfItsPixels) {
    auto sprite = Sprite::FromFile(Write("map.png", png3x2));
    ASSERT_EQ(sprite->Width(), 3);

    Write("map.png", png4x4);
    ASSERT_EQ(sprite->Pixels().size(), 4u * 4 * 4);
    EXPECT_EQ(sprite->Size(), (engine::Vector2{4, 4}));
}
}  // namespace
