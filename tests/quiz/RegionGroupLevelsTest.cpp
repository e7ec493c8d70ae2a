#include <gtest/gtest.h>

#include <set>

#include "QuizWorld.h"
#include "core/ContentError.h"
#include "quiz/LevelSeries.h"
#include "quiz/Question.h"
#include "quiz/StandardLevel.h"

namespace {
std::vector<std::size_t> SizesOf(const RegionGroup::Buckets& buckets) {
    std::vector<std::size_t> sizes;
    for (const auto& bucket : buckets) sizes.push_back(bucket.size());
    return sizes;
}

struct SeriesShape {
    int regions;
    bool isAllRegions;
    std::vector<std::size_t> buckets;        // automatic buckets
    std::vector<int> questionsPerLevel;      // of the series by difficulty
};

class AutomaticBuckets : public testing::TestWithParam<SeriesShape> {};
}  // namespace

TEST_P(AutomaticBuckets, FallIntoLevelsOfFive) {
    // Given a continent-like group (automatic buckets) of n regions
    const SeriesShape& shape = GetParam();
    QuizWorld world;
    RegionGroup* group = world.MakeGroup("G", world.AddRegions(shape.regions), shape.isAllRegions, 1);

    // When it builds its buckets and series, then they have the expected sizes
    EXPECT_EQ(SizesOf(group->GenerateRegionsByDifficulty()), shape.buckets);
    LevelSeries& series = *group->LevelSeries();
    ASSERT_EQ(series.NumberOfLevels(), static_cast<int>(shape.questionsPerLevel.size()));
    for (int level = 1; level <= series.NumberOfLevels(); ++level)
        EXPECT_EQ(series.GetLevel(level)->NumberOfQuestions(), shape.questionsPerLevel[level - 1]) << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(
    RegionGroup, AutomaticBuckets,
    testing::Values(SeriesShape{5, false, {5}, {5}},                                        // additive
                    SeriesShape{6, false, {5, 1}, {5, 6}},                                  // a lone region is not joined to the first bucket
                    SeriesShape{11, false, {5, 6}, {5, 11}},                                // the last region joins a full bucket
                    SeriesShape{23, false, {5, 5, 5, 5, 3}, {5, 10, 15, 20, 23}},           // additive, F = 5
                    SeriesShape{27, false, {5, 5, 5, 5, 5, 2}, {5, 10, 15, 20, 25, 27}},    // the largest additive group
                    SeriesShape{28, false, {10, 5, 5, 5, 3}, {10, 10, 10, 10, 8, 28}},      // not additive: review and a final level
                    SeriesShape{0, false, {0}, {0}}));

TEST(RegionGroupLevels, TwentyThreeRegionsWithFirstBucketOfTenMakeTenFiveFiveThree) {
    // Given a group of more than 27 regions of which 23 have a difficulty (F = 10 applies)
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(23);
    for (Region* hidden : world.AddRegions(5, -1, "X")) regions.push_back(hidden);
    RegionGroup* group = world.MakeGroup("G", regions, false, 1);

    // Then the buckets hold 10, 5, 5 and 3 and the negative regions are in no level
    EXPECT_EQ(SizesOf(group->GenerateRegionsByDifficulty()), (std::vector<std::size_t>{10, 5, 5, 3}));
    StandardLevel* last = group->LevelSeries()->GetLevel(group->LevelSeries()->NumberOfLevels());
    EXPECT_EQ(last->SelectableRegions().size(), 23u);
    EXPECT_EQ(group->Regions().size(), 28u);
    for (int level = 1; level <= group->RandomLevelSeries()->NumberOfLevels(); ++level)
        EXPECT_EQ(group->RandomLevelSeries()->GetLevel(level)->SelectableRegions().size(), 23u);
}

TEST(RegionGroupLevels, NonAdditiveLevelTwoAsksItsNewRegionsAndFiveReviews) {
    // Given a group of 28 regions
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(28);
    RegionGroup* group = world.MakeGroup("G", regions, false, 1);
    StandardLevel& second = *group->LevelSeries()->GetLevel(2);

    // Then level 2 fixes its 5 new regions and reviews 5 of the 10 before
    EXPECT_FALSE(group->AreLevelsAdditive());
    EXPECT_EQ(second.FixedRegions(), std::vector<Region*>(regions.begin() + 10, regions.begin() + 15));
    EXPECT_EQ(second.VariableRegions(), std::vector<Region*>(regions.begin(), regions.begin() + 10));
    EXPECT_EQ(second.NumberOfQuestions(), 10);
    EXPECT_EQ(second.NumberOfNewRegions, 5);
    // and the final level asks all 28 once, with nothing to review
    StandardLevel& final = *group->LevelSeries()->GetLevel(6);
    EXPECT_EQ(final.FixedRegions().size(), 28u);
    EXPECT_TRUE(final.VariableRegions().empty());
    EXPECT_TRUE(final.IsFinalLevel());
}

TEST(RegionGroupLevels, AdditiveLevelsAddTheirNewRegionsToThePrevious) {
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(27);
    RegionGroup* group = world.MakeGroup("G", regions, false, 1);
    StandardLevel& third = *group->LevelSeries()->GetLevel(3);
    EXPECT_TRUE(group->AreLevelsAdditive());
    EXPECT_EQ(third.FixedRegions(), std::vector<Region*>(regions.begin(), regions.begin() + 15));
    EXPECT_EQ(third.VariableRegions().size(), 10u);
    EXPECT_EQ(third.NumberOfNewRegions, 5);
    EXPECT_EQ(group->LevelSeries()->GetLevel(6)->NumberOfQuestions(), 27);
}

TEST(RegionGroupLevels, PopulationOrdersAutomaticBucketsAndDifficultyBreaksTies) {
    QuizWorld world;
    Region* small = world.AddRegion({"SM", "Small", "", 10, 0});
    Region* hardUnknown = world.AddRegion({"HU", "Hard unknown", "", 0, 2});
    Region* big = world.AddRegion({"BG", "Big", "", 500, 1});
    Region* easyUnknown = world.AddRegion({"EU", "Easy unknown", "", 0, 0});
    RegionGroup* group = world.MakeGroup("G", {small, hardUnknown, big, easyUnknown}, false, 1);
    EXPECT_EQ(group->GenerateRegionsByDifficulty().front(), (std::vector<Region*>{big, small, easyUnknown, hardUnknown}));
}

TEST(RegionGroupLevels, HandDefinedBucketsFollowTheDifficultyColumn) {
    // Given the group of all regions with difficulties 0, 0, 1, 2 and one hidden region
    QuizWorld world;
    Region* a = world.AddRegion({"AA", "A", "", 0, 1});
    Region* b = world.AddRegion({"BB", "B", "", 0, 0});
    Region* c = world.AddRegion({"CC", "C", "", 0, 2});
    Region* d = world.AddRegion({"DD", "D", "", 0, 0});
    Region* hidden = world.AddRegion({"HH", "H", "", 0, -1});
    RegionGroup* group = world.MakeGroup("All", {a, b, c, d, hidden}, true);

    std::vector<ContentError> errors;
    EXPECT_EQ(group->GenerateAllRegionsByDifficulty(&errors), (RegionGroup::Buckets{{b, d}, {a}, {c}}));
    EXPECT_TRUE(errors.empty());
    // Then the additive series asks 2, 3 and 4 regions
    ASSERT_EQ(group->LevelSeries()->NumberOfLevels(), 3);
    EXPECT_EQ(group->LevelSeries()->GetLevel(3)->NumberOfQuestions(), 4);
}

TEST(RegionGroupLevels, AGapInHandDefinedDifficultiesIsReportedAndTheRegionsStillGetLevels) {
    // Given difficulties 0 and 2 with no region of difficulty 1
    QuizWorld world;
    Region* a = world.AddRegion({"AA", "A", "", 0, 0});
    Region* c = world.AddRegion({"CC", "C", "", 0, 2});
    RegionGroup* group = world.MakeGroup("All", {a, c}, true);

    std::vector<ContentError> errors;
    RegionGroup::Buckets buckets = group->GenerateAllRegionsByDifficulty(&errors);
    // Then the fault names the region and the missing difficulty, and nothing is lost
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("CC"), std::string::npos);
    EXPECT_NE(errors[0].message.find("difficulty 1"), std::string::npos);
    EXPECT_EQ(buckets, (RegionGroup::Buckets{{a}, {c}}));
    EXPECT_EQ(group->LevelSeries()->NumberOfLevels(), 2);
}

TEST(RegionGroupLevels, RandomLevelsGrowTheirTopicsLevelByLevel) {
    QuizWorld world;
    RegionGroup* group = world.MakeGroup("G", world.AddRegions(30), false, 1);
    LevelSeries& random = *group->RandomLevelSeries();
    ASSERT_EQ(random.NumberOfLevels(), 3);
    auto names = [&](int level) {
        std::vector<std::string> ids;
        for (const Topic* topic : *random.GetLevel(level)->Topics()) ids.push_back(topic->Id());
        return ids;
    };
    EXPECT_EQ(names(1), (std::vector<std::string>{"mapImg", "capitalName"}));
    EXPECT_EQ(names(2), (std::vector<std::string>{"mapImg", "capitalName", "flagImg", "largestCityName"}));
    EXPECT_EQ(names(3), (std::vector<std::string>{"mapImg", "capitalName", "flagImg", "largestCityName", "twoLetterCode", "shieldImg"}));
    EXPECT_EQ(random.GetLevel(1)->NumberOfQuestions(), 25);
    EXPECT_EQ(random.GetLevel(1)->NumberOfNewRegions, 0);
    EXPECT_TRUE(random.GetLevel(1)->FixedRegions().empty());
}

TEST(RegionGroupLevels, RandomLevelOfASmallGroupAsksEveryRegionOnce) {
    QuizWorld world;
    RegionGroup* group = world.MakeGroup("G", world.AddRegions(12), false, 1);
    world.PlayStandard("Random", group);
    StandardLevel& level = *group->RandomLevelSeries()->GetLevel(1);
    EXPECT_EQ(level.NumberOfQuestions(), 12);
    QuestionList questions = level.GenerateQuestions();
    std::set<const Region*> asked;
    for (const auto& question : questions) asked.insert(question->Region());
    EXPECT_EQ(asked.size(), 12u);
}
