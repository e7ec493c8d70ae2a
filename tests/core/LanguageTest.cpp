/*
 * Runs a table of requested spellings against one three-language edition, then looks up language
 * codes by English name.
 */
#include "core/Language.h"

#include <gtest/gtest.h>

TEST(Language, ANameIsFoundInAnyCaseOrByItsCode) {
    const std::vector<std::string> edition = {"English", "French", "German"};
    struct Case {
        const char* requested;
        const char* found;
    };
    // A region or encoding suffix is ignored, so "de_CH" finds German, while a mere prefix such as
    // "germ" or "d" finds nothing.
    const Case cases[] = {
        {"German", "German"}, {"german", "German"}, {"GERMAN", "German"}, {"de", "German"},  {"DE", "German"},
        {"de_CH", "German"},  {"fr-CA", "French"},  {"en_GB.UTF-8", "English"},             {"it", ""},
        {"Italian", ""},      {"Deutsch", ""},      {"germ", ""},          {"", ""},        {"d", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Language::FindName(c.requested, edition), c.found) << c.requested;
    EXPECT_EQ(Language::Code("Portuguese"), "pt");
    EXPECT_EQ(Language::Code("Klingon"), "");
}
