// The store screenshots' names: numbers per edition, a suffix for each capture after the first of
// a key in a language, and folder names that no edition can steer outside the output folder.
#include <gtest/gtest.h>

#include "capture/ScreenshotNames.h"

namespace {

TEST(ScreenshotNames, EditionsWithShieldsOrBirdsRenumber) {
    struct Case {
        bool shields, birds;
        std::map<std::string, int> expected;  // the keys that differ between editions
    };
    // Shields move numbers that exist without them: FindOnMapQuiz goes from 1 to 0 and
    // MC_Flag_Question from 4 to 1. Birds leave FindOnMapQuiz at 1.
    const Case cases[] = {
        {false, false, {{"FindOnMapQuiz", 1}, {"MC_Flag_Question", 4}, {"MC_Shield_Question", 8}}},
        {true, false, {{"FindOnMapQuiz", 0}, {"MC_Flag_Question", 1}, {"MC_Flag_Answer", 8}, {"MC_Shield_Question", 8}}},
        {false, true, {{"FindOnMapQuiz", 1}, {"MC_Bird_Answer", 5}}},
    };
    for (const Case& c : cases) {
        std::map<std::string, int> indexes = ScreenshotNames::Indexes(c.shields, c.birds);
        // A key that is missing makes at() throw and the test fail. Indexing with [] would add a
        // 0, which is a number that FindOnMapQuiz can really have.
        for (const auto& [key, number] : c.expected) EXPECT_EQ(indexes.at(key), number) << key << " shields " << c.shields;
        EXPECT_EQ(indexes.at("SelectRegionsMenu"), 2);
        EXPECT_EQ(indexes.at("MC_MapImg_Answer"), 9);
        EXPECT_EQ(indexes.count("MC_Flag_Answer"), c.shields ? 1u : 0u);
        EXPECT_EQ(indexes.count("MC_Bird_Answer"), c.birds ? 1u : 0u);
        EXPECT_EQ(indexes.count("MC_Map_Question"), 0u);  // captured, but never numbered
    }
}

TEST(ScreenshotNames, FurtherCapturesOfAKeyCountOnAndANewLanguageStartsAgain) {
    // The counts live in the object and belong to a key: MoreInfoMenu between two captures of
    // SelectDifficultyMenu starts without a suffix, and the third of the latter still gets "_3".
    ScreenshotNames names;
    EXPECT_EQ(names.NextFileName("SelectDifficultyMenu", "English"), "English_3.png");
    EXPECT_EQ(names.NextFileName("SelectDifficultyMenu", "English"), "English_3_2.png");
    EXPECT_EQ(names.NextFileName("MoreInfoMenu", "English"), "English_7.png");
    EXPECT_EQ(names.NextFileName("SelectDifficultyMenu", "English"), "English_3_3.png");
    EXPECT_FALSE(names.NextFileName("MC_Map_Question", "English"));
    // After the reset the next capture of the key is a first one again and gets no suffix. Whoever
    // names pictures calls this between two languages.
    names.ResetCounts();
    EXPECT_EQ(names.NextFileName("SelectDifficultyMenu", "German"), "German_3.png");
}

TEST(ScreenshotNames, PathPartsLoseSeparatorsAndParentSteps) {
    // "../../etc" without its separators and leading dots is "etc". A name of which nothing is
    // left becomes "_", so the part is not empty and the folder keeps its depth. Line breaks and
    // tabs go, while blanks, a colon and letters outside ASCII stay.
    const std::pair<std::string, std::string> cases[] = {
        {"Tarnovelle", "Tarnovelle"},
        {"Geography Quiz: USA", "Geography Quiz: USA"},
        {"../../etc", "etc"},
        {"a/b\\c", "abc"},
        {"..", "_"},
        {"....", "_"},
        {".", "_"},
        {"", "_"},
        {"x\ny\tz", "xyz"},
        {"Español", "Español"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ScreenshotNames::SafePathPart(text), expected) << text;
}

TEST(ScreenshotNames, AHostileProductNameStaysInsideTheOutputFolder) {
    std::filesystem::path out = "/tmp/out";
    for (const char* product : {"../../../root", "/etc", "..\\..\\x", "a/../../b"}) {
        // Normalizing resolves any parent step in the text of the path alone, so the folder need
        // not exist. A step that had survived would shorten the path and fail the checks below.
        std::filesystem::path folder = ScreenshotNames::Folder(out, "Screenshots", product, 1080, 2340).lexically_normal();
        EXPECT_EQ(folder.string().rfind("/tmp/out/Screenshots/", 0), 0u) << folder;
        EXPECT_EQ(folder.filename(), "1080x2340");
        // Six elements mean that the product added exactly one, neither none nor a nested folder.
        EXPECT_EQ(std::distance(folder.begin(), folder.end()), 6) << folder;  // /, tmp, out, Screenshots, product, size
    }
}

}  // namespace
