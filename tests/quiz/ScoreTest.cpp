/*
 * Checks the score value: its colon-separated text form, the strict reading of that text, the
 * ranking used for best results and the round trip through the preference store. The text form
 * ties these together, since what PreferenceValue gives is what the parsing tests and Load take
 * back. Only the store test needs a QuizWorld.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QuizWorld.h"
#include "quiz/Score.h"

TEST(Score, StoresAsCorrectWrongSeconds) {
    Score score(12, 3, 95);
    EXPECT_EQ(score.PreferenceValue(), "12:3:95");
    EXPECT_EQ(score.Total(), 15);
    EXPECT_FLOAT_EQ(score.Fraction(), 0.8f);
    // With no answers given the fraction is NaN, not zero, so callers that compare it must allow
    // for that.
    EXPECT_TRUE(std::isnan(Score().Fraction()));
    Score read("12:3:95");
    EXPECT_EQ(read.Correct, 12);
    EXPECT_EQ(read.Incorrect, 3);
    EXPECT_EQ(read.Time, 95);
}

TEST(Score, StoredTextThatIsNotAScoreReadsAsNoScore) {
    // Each part of 2147483647:1:5 fits a 32-bit int, but the total of correct and wrong does not,
    // so the whole text is refused.
    for (const char* text : {"", "12:3", "12:3:95:", "12::95", "a:b:c", " 1:2:3", "1:2:3 ", "-1:2:3", "1:2:99999999999", "1:2:3:4",
                             "2147483647:1:5", ":::", "0x1:2:3"}) {
        EXPECT_FALSE(Score::Parse(text).has_value()) << text;
        Score fallback(text);
        EXPECT_EQ(fallback.PreferenceValue(), "0:0:0") << text;
    }
    EXPECT_TRUE(Score::Parse("0:0:0").has_value());
}

TEST(Score, RanksByCorrectAnswersThenByTime) {
    struct Case {
        Score a, b;
        bool aHigher;
    } cases[] = {
        {{10, 0, 70}, {10, 0, 80}, true},
        {{10, 0, 70}, {9, 0, 20}, true},
        {{10, 0, 70}, {10, 0, 70}, false},
        {{10, 5, 70}, {10, 0, 70}, false},  // wrong answers do not count
        {{9, 0, 20}, {10, 0, 70}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.IsHigherThan(c.b), c.aHigher) << c.a.PreferenceValue() << " vs " << c.b.PreferenceValue();
    EXPECT_TRUE(Score(0, 3, 900).IsHigherThan(std::nullopt));
}

TEST(Score, LoadsAndSavesThroughThePreferenceStore) {
    QuizWorld world;
    EXPECT_FALSE(Score::Load("k").has_value());
    Score(4, 1, 33).Save("k");
    EXPECT_EQ(world.Store().GetString("k"), "4:1:33");
    EXPECT_EQ(Score::Load("k")->PreferenceValue(), "4:1:33");
}
