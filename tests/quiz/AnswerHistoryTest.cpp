/*
 * Tests how answers to quiz questions are kept as text, newest first, and turned into fractions
 * that colour and sort the regions. Each answer rewrites the history under a key made of both
 * topics and the region code, along with the fraction over all kept answers and the one over the
 * newest five. RegionScore reads the overall fraction from the store and caches it, so a change
 * shows only after a reset. The last test sorts a group by these fractions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QuizWorld.h"
#include "core/GameColor.h"
#include "quiz/AnswerHistory.h"
#include "quiz/Question.h"
#include "quiz/RegionScore.h"

namespace {
struct HistoryWorld {
    HistoryWorld() : region(world.AddRegion({"CA", "California", "Sacramento"})) {}
    void Answer(bool correct) {
        Question question(region, nullptr, world.TopicNamed("capitalName"), world.TopicNamed("name"), 0);
        AnswerHistory::UpdatePreviousAnswersScores(question, *region, correct);
    }
    // Must stay declared before region: members are built in this order, and region is obtained
    // from world.
    QuizWorld world;
    Region* region;
};
}  // namespace

TEST(AnswerHistory, KeysNameBothTopicsAndTheCode) {
    HistoryWorld h;
    EXPECT_EQ(AnswerHistory::GetPreviousAnsKey(*h.region, "capitalName", "name"), "capitalName:name:CA:Ans");
}

TEST(AnswerHistory, ASampleHistoryGainsACorrectAnswer) {
    // Given the stored answers 1:1:0:0:0:0:
    HistoryWorld h;
    h.world.Store().SetString("capitalName:name:CA:Ans", "1:1:0:0:0:0:");
    // When the player answers rightly
    h.Answer(true);
    // Then the newest answer comes first and both fractions follow
    EXPECT_EQ(h.world.Store().GetString("capitalName:name:CA:Ans"), "1:1:1:0:0:0:0:");
    // The default of -9 cannot be a real fraction, so a missing key fails the test. Three of the
    // seven answers are right; the newest five are 1, 1, 1, 0, 0, which gives 3/5.
    EXPECT_FLOAT_EQ(h.world.Store().GetFloat("capitalName:name:CA:Ans~float", -9), 3.f / 7.f);
    EXPECT_FLOAT_EQ(h.world.Store().GetFloat("capitalName:name:CA:Ans~float~5", -9), 3.f / 5.f);
    // and the other direction of the pair keeps its own history
    EXPECT_FALSE(h.world.Store().HasKey("name:capitalName:CA:Ans"));
}

TEST(AnswerHistory, ElevenAnswersKeepTheNewestTen) {
    HistoryWorld h;
    // Oldest first: right, then five wrong, then five right
    h.Answer(true);
    // The eleventh answer pushes out the first, right one. That leaves five right of ten, or 0.5,
    // and the newest five are all right, or 1.
    for (int i = 0; i < 5; ++i) h.Answer(false);
    for (int i = 0; i < 5; ++i) h.Answer(true);
    EXPECT_EQ(h.world.Store().GetString("capitalName:name:CA:Ans"), "1:1:1:1:1:0:0:0:0:0:");
    EXPECT_FLOAT_EQ(h.world.Store().GetFloat("capitalName:name:CA:Ans~float"), 0.5f);
    EXPECT_FLOAT_EQ(h.world.Store().GetFloat("capitalName:name:CA:Ans~float~5"), 1.f);
}

TEST(AnswerHistory, FewerThanFiveAnswersAreTheirOwnLastFive) {
    HistoryWorld h;
    h.Answer(false);
    h.Answer(true);
    EXPECT_EQ(h.world.Store().GetString("capitalName:name:CA:Ans"), "1:0:");
    // One right of two: the sum is divided by the answers there are, not by five, which would give
    // 0.2.
    EXPECT_FLOAT_EQ(h.world.Store().GetFloat("capitalName:name:CA:Ans~float~5"), 0.5f);
}

TEST(AnswerHistory, ADamagedHistoryStartsAgain) {
    // Each text breaks the pattern of a 0 or 1 followed by a colon. A single bad entry discards
    // the whole history, so only the new answer remains.
    for (const char* damaged : {"1:x:0:", "2:1:", "11:", "1;0;", "garbage"}) {
        HistoryWorld h;
        h.world.Store().SetString("capitalName:name:CA:Ans", damaged);
        h.Answer(false);
        EXPECT_EQ(h.world.Store().GetString("capitalName:name:CA:Ans"), "0:") << damaged;
        EXPECT_FLOAT_EQ(h.world.Store().GetFloat("capitalName:name:CA:Ans~float", -9), 0.f) << damaged;
    }
    EXPECT_EQ(AnswerHistory::ParseAnswers("1:0:1:"), (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(AnswerHistory::ParseAnswers("1:5:").has_value());
}

TEST(AnswerHistory, ARegionNeverAskedReadsMinusOneOrMinusTwoForACountryPart) {
    HistoryWorld h;
    // Both values are negative, so they cannot be mistaken for a fraction of 0, which means asked
    // and always wrong.
    EXPECT_EQ(AnswerHistory::GetPreviousAnswersPercent("capitalName:name:CA:Ans", false), -1.f);
    EXPECT_EQ(AnswerHistory::GetPreviousAnswersPercent("capitalName:name:CA:Ans", true), -2.f);
    // A stored NaN must not be passed on, since it compares false with every number and would
    // upset any sorting.
    h.world.Store().SetFloat("capitalName:name:CA:Ans~float", std::nanf(""));
    EXPECT_FALSE(std::isnan(AnswerHistory::GetPreviousAnswersPercent("capitalName:name:CA:Ans", false)));
}

TEST(RegionScore, ReadsItsFractionOnceUntilTheNextRun) {
    // Given a region score that has been read
    HistoryWorld h;
    h.region->ReplaceRegionScore(h.world.TopicNamed("capitalName"), h.world.TopicNamed("name"));
    RegionScore& score = *h.region->RegionScore;
    EXPECT_EQ(score.AnswerKey(), "capitalName:name:CA:Ans");
    EXPECT_EQ(score.FractionCorrect(), -1.f);
    EXPECT_EQ(score.Color(), GameColor::ScoreColor(-1.f));

    // When a run stores answers, the cached values stay until the quiz menu shows again
    h.Answer(true);
    // The store already holds 1 here, but the score still returns the -1 it read first.
    EXPECT_EQ(score.FractionCorrect(), -1.f);
    RegionScore::ResetAll();
    EXPECT_EQ(score.FractionCorrect(), 1.f);
    EXPECT_EQ(score.Color(), GameColor::ScoreColor(1.f));
    h.Answer(false);
    // Resets this score alone, where ResetAll above reaches it without naming it. One right of two
    // answers then reads as 0.5.
    score.ResetProperties();
    EXPECT_EQ(score.FractionCorrect(), 0.5f);
}

TEST(RegionGroup, SortsRegionsBestKnownFirstThenRegionsBeforeCountryPartsThenByCode) {
    QuizWorld world;
    Region* strong = world.AddRegion({"ZZ", "Strong", "", 0, 0});
    Region* partB = world.AddRegion({"PB", "Part B", "", 0, 0, true});
    Region* plainB = world.AddRegion({"BB", "Plain B", "", 0, 0});
    Region* plainA = world.AddRegion({"AA", "Plain A", "", 0, 0});
    Region* partA = world.AddRegion({"PA", "Part A", "", 0, 0, true});
    Region* never = world.AddRegion({"NN", "Never", "", 0, 0});
    RegionGroup* group = world.MakeGroup("All", {partB, plainB, never, strong, plainA, partA}, true);
    // The scores must use the same two topics as the keys written below, or the sort would not
    // find the fractions.
    for (Region* region : group->Regions()) region->ReplaceRegionScore(world.TopicNamed("name"), world.TopicNamed("flagImg"));
    auto store = [&](Region* region, float fraction) { world.Store().SetFloat("name:flagImg:" + region->Code() + ":Ans~float", fraction); };
    store(strong, 0.9f);
    // These four tie, so the other rules decide: whole regions before country parts, then AA
    // before BB and PA before PB. ZZ leads by its fraction despite its code, and the region
    // without one comes last, even behind the parts.
    for (Region* region : {partB, plainB, plainA, partA}) store(region, 0.5f);

    group->SortRegionsByFractionCorrect();
    EXPECT_EQ(group->Regions(), (std::vector<Region*>{strong, plainA, plainB, partA, partB, never}));
}
