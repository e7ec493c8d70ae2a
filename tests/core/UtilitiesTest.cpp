/*
 * Checks small helpers for text, time, colour and shuffling, mostly with tables of inputs and
 * expected results. Only the shuffle depends on chance, so its test seeds the shared random engine
 * first.
 */
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/Utilities.h"

namespace {

// The brackets must be a single pair that closes at the end of the text, blanks after it aside.
// Two pairs, an unclosed one or none give an empty string.
TEST(Utilities, ReturnBracketedText) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Guadeloupe (France)", "France"},
        {"Guadeloupe (France) \r", "France"},
        {"France", ""},
        {"A (B) (C)", ""},
        {"Open (end", ""},
        {"", ""},
        {"()", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameController::ReturnBracketedText(c.text), c.expected) << c.text;
}

TEST(Utilities, RemoveAndGreyBracketedText) {
    // The blank before the bracket stays, while the one after it goes.
    EXPECT_EQ(Utilities::RemoveBracketedText("Guadeloupe (France) "), "Guadeloupe ");
    EXPECT_EQ(Utilities::RemoveBracketedText("Texas"), "Texas");
    EXPECT_EQ(Utilities::ChangeBracketedTextToGrey("GP (FR)", true, true), "GP <line-height=100%>\n<voffset=0.1em><size=75%><alpha=#66>(FR)");
    EXPECT_EQ(Utilities::ChangeBracketedTextToGrey("GP (FR)", false, false), "GP  <alpha=#66>(FR)");
    EXPECT_EQ(Utilities::ChangeBracketedTextToGrey("GP", true, true), "GP");
}

TEST(Utilities, ConvertSecToMinSec) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {59, "0:59"}, {60, "1:00"}, {125, "2:05"}, {3600, "60:00"}};
    // Minutes are not turned into hours, so 3600 seconds read 60:00. For 125 the split is 2 * 60 +
    // 5.
    for (const Case& c : cases) EXPECT_EQ(Utilities::ConvertSecToMinSec(c.seconds), c.text) << c.seconds;
}

// Yellow sits at 0.5. Below it red stays at 1 and green rises, above it green stays at 1 and red
// falls, so 0.25 and 0.75 mirror each other with 0.875. Not-a-number, the result of 0 / 0, has a
// colour of its own.
TEST(GameColorTest, ScoreColorGoesFromRedThroughYellowToGreen) {
    struct Case {
        float fraction;
        engine::Color color;
    } cases[] = {
        {0, GameColor::LightRed},
        {1, GameColor::LightGreen},
        {0.25f, {1, 0.875f, 0.5f, 1}},
        {0.75f, {0.875f, 1, 0.5f, 1}},
        {0.5f, {1, 1, 0.5f, 1}},
        {std::nanf(""), GameColor::Active},
    };
    for (const Case& c : cases) {
        engine::Color got = GameColor::ScoreColor(c.fraction);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.fraction;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.fraction;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.fraction;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.fraction;
    }
}

TEST(Utilities, ShuffleListKeepsTheElementsAndReachesEveryOrder) {
    std::vector<int> empty;
    Utilities::ShuffleList(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    Utilities::ShuffleList(one);
    EXPECT_EQ(one, std::vector<int>{7});

    // A fixed seed makes the counts the same on every run with the same library.
    Utilities::RandomEngine().seed(12345);
    std::map<std::vector<int>, int> seen;
    for (int run = 0; run < 6000; ++run) {
        std::vector<int> list{1, 2, 3};
        Utilities::ShuffleList(list);
        ++seen[list];
    }
    // All six orders, each near a sixth of the runs: a biased shuffle shows up here.
    ASSERT_EQ(seen.size(), 6u);
    // 6000 runs over six orders give 1000 each. The usual spread is about 29, so 150 leaves room
    // for chance but not for a clear bias.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace
