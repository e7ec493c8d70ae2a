/*
 * Reads edition folders from disk and checks what comes back: the content errors, the languages
 * and the assets. The damage test works on a temporary copy that the base fixture deletes
 * afterwards, so the shared fixtures stay whole. Every read gets its own ContentErrors, so a case
 * sees just the errors of that read.
 */
#include "core/Edition.h"

#include <gtest/gtest.h>

#include "EditionTestSupport.h"

namespace {

using coretest::HasError;

class EditionTest : public coretest::CoreTest {};

// Damaged bytes are reported with their file and row, every one at once, and the file is left out.
TEST_F(EditionTest, NulBytesInvalidUtf8AndOverlongRowsAreContentErrors) {
    std::filesystem::path folder = CopyOf("single");
    std::filesystem::path text = folder / "text";
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(text))
        if (entry.path().filename().string().starts_with("RegionNames_")) names = entry.path().filename().string();
    ASSERT_FALSE(names.empty());
    std::string content = coretest::ReadText(text / names);
    // Start of the second row. Errors count rows from 0, so damage put in here is expected at row
    // 1, with cell -1 because the row as a whole is at fault.
    std::size_t second = content.find('\n') + 1;

    struct Case {
        std::string damage;
        std::string words;
    };
    // The length 3 keeps the bytes after the NUL; built from the bare literal, the string would
    // end at "A".
    const Case cases[] = {
        {std::string("A\0B", 3), "NUL byte"},
        {"Caf\xC3", "is not UTF-8"},
        {"\xED\xA0\x80", "is not UTF-8"},  // a surrogate
        {std::string(20000, 'x'), "rows hold at most 16384"},
    };
    for (const Case& c : cases) {
        std::string damaged = content;
        damaged.insert(second, c.damage);
        coretest::WriteText(text / names, damaged);
        ContentErrors errors;
        Edition edition = Edition::Read(folder, errors);
        EXPECT_TRUE(HasError(errors, names, 1, -1, c.words)) << c.words << "\n" << errors.Report();
        for (const EditionAsset& asset : edition.assets) EXPECT_NE(asset.name + ".txt", names);
    }
}

TEST_F(EditionTest, TheLanguagesAreEditionJsonsListElseTheRegionNamesHeader) {
    struct Case {
        const char* fixture;
        std::vector<std::string> languages;
    };
    const Case cases[] = {{"rich", {"English", "French"}}, {"single", {"German", "French", "Italian"}}};
    for (const Case& c : cases) {
        ContentErrors errors;
        EXPECT_EQ(Edition::Read(std::filesystem::path(GEOQUIZ_FIXTURES) / c.fixture, errors).LanguageNames(), c.languages)
            << c.fixture;
    }
    // A folder that is not there gives an edition without languages instead of an exception.
    ContentErrors errors;
    EXPECT_TRUE(Edition::Read(CopyOf("single") / "no-such-folder", errors).LanguageNames().empty());
}

TEST_F(EditionTest, TheShippedEditionsAreSoundText) {
    for (const char* name : {"editions/usa"}) {
        ContentErrors errors;
        Edition::Read(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / name, errors);
        EXPECT_TRUE(errors.Empty()) << errors.Report();
    }
}

}  // namespace
