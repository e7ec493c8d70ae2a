// The capture scripts' arithmetic: scaled results, history fractions, option pools, the scripted
// find-on-map level's regions and the made-up results of the level menu.
#include <gtest/gtest.h>

#include "../quiz/QuizWorld.h"
#include "capture/AutoPlayScript.h"
#include "quiz/StandardLevel.h"

namespace {

TEST(AutoPlayScript, ResultsAreScaledToEditionsOfFewerRegions) {
    struct Case {
        int correct, incorrect, regions;
        int expectCorrect, expectIncorrect;
    };
    // Results written for 25 regions shrink with the edition and are cut to whole numbers: at 10
    // regions 17 * 10 / 25 = 6.8 gives 6, and 7 * 10 / 25 = 2.8 gives 2. They do not grow, so 51
    // regions keep 5 and 2. No regions, or a negative count, give zeros.
    const Case cases[] = {
        {5, 2, 51, 5, 2}, {24, 0, 25, 24, 0}, {17, 7, 10, 6, 2}, {5, 2, 0, 0, 0}, {12, 4, -3, 0, 0},
    };
    for (const Case& c : cases) {
        Score score = AutoPlayScript::NormalizedScore(c.correct, c.incorrect, 25, c.regions);
        EXPECT_EQ(score.Correct, c.expectCorrect) << c.regions;
        EXPECT_EQ(score.Incorrect, c.expectIncorrect) << c.regions;
        // The time is six seconds for each answer left after scaling, so it follows the cut
        // numbers: 6 and 2 make 48.
        EXPECT_EQ(score.Time, 6 * (c.expectCorrect + c.expectIncorrect));
    }
    std::vector<Score> scripted = AutoPlayScript::ScriptedResults(51);
    ASSERT_EQ(scripted.size(), 5u);
    // The value joins right, wrong and seconds: 17 + 7 = 24 answers, times 6, make 144.
    EXPECT_EQ(scripted[3].PreferenceValue(), "17:7:144");
}

TEST(AutoPlayScript, HistoryFractionCountsOnlyRightAndWrongEntries) {
    // Entries other than 0 and 1 drop out of both sides of the fraction: "1::0:" is one right of
    // two. Without a single countable entry the result is -1, which keeps "nothing known" apart
    // from the 0 of a history that is all wrong.
    const std::pair<const char*, float> cases[] = {
        {"1:1:0:", 2.f / 3}, {"1:1:1:0:1", 0.8f}, {"0:0:", 0.f}, {"", -1.f}, {"x:2:", -1.f}, {"1::0:", 0.5f},
    };
    for (const auto& [history, expected] : cases) EXPECT_FLOAT_EQ(AutoPlayScript::HistoryFraction(history), expected) << history;
}

TEST(AutoPlayScript, MadeUpResultsHaveTheirShareRightAndPlausibleTimes) {
    // The seed is set, so a failure comes back on the next run. The twenty rounds draw different
    // times, and the bounds have to hold for each.
    std::mt19937 random(7);
    for (int run = 0; run < 20; ++run) {
        Score perfect = AutoPlayScript::FakeResult(10, 1.f, random);
        EXPECT_EQ(perfect.Correct, 10);
        EXPECT_EQ(perfect.Incorrect, 0);
        EXPECT_GE(perfect.Time, 30);
        EXPECT_LE(perfect.Time, 40);
        Score partial = AutoPlayScript::FakeResult(10, 0.7f, random);
        EXPECT_EQ(partial.Correct, 7);  // 0.7 has no exact binary form
        EXPECT_EQ(partial.Incorrect, 3);
        EXPECT_GE(partial.Time, 40);
        EXPECT_LE(partial.Time, 50);
    }
    // The share is cut and not rounded to the nearest: 3 * 0.6 = 1.8 gives 1. The 7 of 10 above
    // therefore cannot be had by simply rounding up.
    EXPECT_EQ(AutoPlayScript::FakeResult(3, 0.6f, random).Correct, 1);
}

// Twenty regions with names of four to nine characters, plus one country part, added in an order
// that is not sorted by length. A pool that forgot to sort or to leave out the part would show it.
class CapturePools : public ::testing::Test {
protected:
    // The codes are the first two letters of the names, so some are shared, as "Te" by Texas and
    // Tennessee. The tests therefore find their regions by name.
    CapturePools() {
        for (const char* name : {"Oklahoma", "Texas", "Iowa", "Ohio", "Utah", "Maine", "Idaho", "Alaska", "Nevada", "Kansas",
                                 "Georgia", "Florida", "Vermont", "Montana", "Virginia", "Maryland", "Colorado", "Minnesota",
                                 "Tennessee", "Wisconsin"})
            byName[name] = world.AddRegion({std::string(name).substr(0, 2), name});
        part = world.AddRegion({"PT", "Pr", {}, 0, 0, true});
        // The regions are published after the last one is added and before a test asks the
        // controller for its list.
        world.PublishRegions();
    }
    QuizWorld world;
    std::map<std::string, Region*> byName;
    Region* part = nullptr;
};

TEST_F(CapturePools, NameOptionsTakeShortNamesUntilALongOneOnceNineAreIn) {
    // Texas stands before Oklahoma in the key but was added after it, so the result shows that the
    // key's own order is kept.
    std::vector<Region*> pool = AutoPlayScript::MultipleChoicePool({byName["Texas"], byName["Oklahoma"]}, world.controller->Regions(),
                                                                   *world.TopicNamed("name"));
    std::vector<std::string> names;
    for (Region* region : pool) names.push_back(region->RegionNameString());
    // The key's regions first, then by length (stable), never the country part, no repeats, and
    // everything up to eight characters, as the pool is full before "Minnesota".
    std::vector<std::string> expected = {"Texas",  "Oklahoma", "Iowa",    "Ohio",    "Utah",    "Maine",    "Idaho",   "Alaska",
                                         "Nevada", "Kansas",   "Georgia", "Florida", "Vermont", "Montana", "Virginia", "Maryland",
                                         "Colorado"};
    EXPECT_EQ(names, expected);
}

TEST_F(CapturePools, PictureOptionsAreTheKeysOwnRegions) {
    Topic* maps = world.TopicNamed("mapImg");
    ASSERT_TRUE(maps);
    std::vector<Region*> key = {byName["Texas"], byName["Oklahoma"], byName["Kansas"], byName["Colorado"]};
    // Four regions are enough for picture options: the key comes back in its order with nothing
    // added.
    EXPECT_EQ(AutoPlayScript::MultipleChoicePool(key, world.controller->Regions(), *maps), key);
    // A short key is filled up to the option count.
    std::vector<Region*> filled = AutoPlayScript::MultipleChoicePool({byName["Texas"]}, world.controller->Regions(), *maps);
    EXPECT_EQ(static_cast<int>(filled.size()), maps->NumOfMultipleChoiceOptions());
    EXPECT_EQ(filled.front(), byName["Texas"]);
}

TEST_F(CapturePools, TheScriptedLocationLevelNeverOffersAnAskedRegion) {
    Region* a = byName["Texas"];
    Region* b = byName["Ohio"];
    Region* c = byName["Utah"];
    Region* d = byName["Iowa"];
    RegionGroup* group = world.MakeGroup("all", world.controller->Regions(), true);
    StandardLevel base(3, 4, group, {a, c}, {b, d}, std::nullopt);
    // With a and b asked, {a, d} leaves d, {a, c} leaves c and {b, d} leaves d. The repeated d
    // stays, as the result is a list by position and not a set.
    std::vector<Region*> variable = AutoPlayScript::LocationVariableRegions(base, {a, b}, {a, d});
    EXPECT_EQ(variable, (std::vector<Region*>{d, c, d}));
}

}  // namespace
