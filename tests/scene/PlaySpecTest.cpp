/*
 * Runs a table of texts through PlaySpec::Parse and compares each result with the fields its row
 * expects, or with a refusal that explains itself.
 */
#include "scene/PlaySpec.h"

#include <gtest/gtest.h>

TEST(PlaySpec, TheThreeFormsAndWhatIsRefused) {
    struct Case {
        const char* text;
        bool valid;
        bool isLocation = false;
        bool isCustom = false;
        const char* question = "";
        const char* answer = "";
        int level = 1;
    };
    // Rows of the map and custom forms also pin the values that the text leaves out: "map:3" asks
    // from name to mapLocation, and a custom text, which has no place for a level, gets level 1.
    // Among the refused are levels below 1, trailing characters as in "1x", and empty or surplus
    // parts.
    for (const Case& c : {Case{"mc:capitalName:1", true, false, false, "capitalName", "name", 1},
                          Case{"mc:flagImg:12", true, false, false, "flagImg", "name", 12},
                          Case{"map:3", true, true, false, "name", "mapLocation", 3},
                          Case{"custom:name:capitalName", true, false, true, "name", "capitalName", 1},
                          Case{"mc:name:capitalName:1", false}, Case{"custom:name", false}, Case{"custom::name", false},
                          Case{"map:0", false}, Case{"map:-1", false}, Case{"map:1x", false}, Case{"map:", false},
                          Case{"map:1:2", false}, Case{"mc::1", false}, Case{"mc:capitalName:", false},
                          Case{"quiz:1", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        std::optional<PlaySpec> spec = PlaySpec::Parse(c.text, error);
        // This must stop the test on a mismatch, because the checks below dereference the
        // optional.
        ASSERT_EQ(spec.has_value(), c.valid);
        if (!c.valid) {
            EXPECT_NE(error.find("--play"), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(spec->isLocation, c.isLocation);
        EXPECT_EQ(spec->isCustom, c.isCustom);
        EXPECT_EQ(spec->questionTopic, c.question);
        EXPECT_EQ(spec->answerTopic, c.answer);
        EXPECT_EQ(spec->level, c.level);
    }
}
