// Sprites tell renderers which rows changed, so a growing glyph atlas is uploaded in strips.
#include <gtest/gtest.h>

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
