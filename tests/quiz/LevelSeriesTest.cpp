/*
 * Checks how far a player may go in a series of levels: the limit stored when a level is finished,
 * the preference key it goes under, and what is read back when the value is missing or out of
 * range. Apart from the tests of the keys and of the level order, each test starts from a
 * SeriesWorld, whose Finish selects a level and lets the series level up. The store belongs to
 * that world, so limits build up within a test but not from one test to the next.
 */
#include <gtest/gtest.h>

#include "QuizWorld.h"
#include "engine/Log.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"

namespace {
std::vector<Region*> FifteenRegions(QuizWorld& world) {
    std::vector<Region*> regions;
    // A prefix for each difficulty keeps the codes apart (A00 to A04, B00 to B04, C00 to C04),
    // since AddRegions numbers from 00 on every call.
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (Region* region : world.AddRegions(5, difficulty, std::string(1, static_cast<char>('A' + difficulty)))) regions.push_back(region);
    return regions;
}

// The group of all regions with difficulties 0, 1 and 2 for five regions each: three levels.
struct SeriesWorld {
    SeriesWorld() : group(world.MakeGroup("All", FifteenRegions(world), true)) {
        world.PlayStandard("capitalName", group);
        series = group->LevelSeries();
    }
    // TryLevelUp is handed the settings alone, so the finished level has to be selected on the
    // quiz first. The number must lie inside the series, because GetLevel gives null outside it.
    void Finish(int levelNumber) {
        world.multipleChoice.Selected = series->GetLevel(levelNumber);
        series->TryLevelUp(world.Settings());
    }
    // Must stay above group: members are initialised in order of declaration, and the group is
    // made by this world.
    QuizWorld world;
    RegionGroup* group;
    LevelSeries* series = nullptr;
};
}  // namespace

TEST(LevelSeries, LevelLimitKeysNameQuizTopicAndGroup) {
    QuizWorld world;
    RegionGroup* all = world.MakeGroup("All", world.AddRegions(3), true);
    RegionGroup* africa = world.MakeGroup("AF", world.AddRegions(3, 0, "A"), false, 1);
    EXPECT_EQ(LevelSeries::LevelLimitKey(&world.multipleChoice, world.TopicNamed("capitalName"), all), "LevelLimit:Standard:MC:capitalName");
    EXPECT_EQ(LevelSeries::LevelLimitKey(&world.location, world.TopicNamed("name"), africa), "LevelLimit:Standard:Locations:name:AF");
    EXPECT_EQ(LevelSeries::LevelLimitKey(&world.multipleChoice, world.TopicNamed("Random"), africa), "LevelLimit:Standard:MC:Random:AF");
}

TEST(LevelSeries, AFreshInstallOpensOnlyLevelOne) {
    SeriesWorld s;
    EXPECT_EQ(s.series->NumberOfLevels(), 3);
    EXPECT_EQ(s.series->GetLevelLimit(s.world.Settings()), 1);
    EXPECT_EQ(s.series->GetLevelLimitIndex(s.world.Settings()), 0);
    EXPECT_EQ(s.series->GetLevel(4), nullptr);
    EXPECT_EQ(s.series->GetLevel(0), nullptr);
}

TEST(LevelSeries, LevelUpAndReplayRules) {
    struct Step {
        int played;
        int limitAfter;
        bool levelUp;
    } steps[] = {
        {1, 2, true},   // the newest level passed: the next one opens
        {1, 2, false},  // replaying an older level never raises the limit
        {2, 3, true},
        {2, 3, false},
        {3, 4, false},  // the final level: the series is complete, with no level-up
        {3, 4, false},
    };
    SeriesWorld s;
    // The rows share one world, so each starts from the limit the row before it left. With three
    // levels, a limit of 4 means that the last one has been passed.
    for (const Step& step : steps) {
        s.Finish(step.played);
        EXPECT_EQ(s.world.Store().GetInt("LevelLimit:Standard:MC:capitalName", -1), step.limitAfter) << "played " << step.played;
        EXPECT_EQ(s.series->IsLevelUp(), step.levelUp) << "played " << step.played;
    }
    s.series->SetIsLevelUpFalse();
    EXPECT_FALSE(s.series->IsLevelUp());
}

TEST(LevelSeries, LimitsOfQuizzesTopicsAndGroupsAreIndependent) {
    SeriesWorld s;
    s.Finish(1);
    EXPECT_EQ(s.series->GetLevelLimit(&s.world.multipleChoice, s.world.TopicNamed("capitalName")), 2);
    EXPECT_EQ(s.series->GetLevelLimit(&s.world.location, s.world.TopicNamed("capitalName")), 1);
    EXPECT_EQ(s.series->GetLevelLimit(&s.world.multipleChoice, s.world.TopicNamed("flagImg")), 1);
    EXPECT_EQ(s.series->GetLevelLimit(&s.world.multipleChoice, s.world.TopicNamed("Random")), 1);
    RegionGroup* other = s.world.MakeGroup("OC", s.world.AddRegions(15, 0, "O"), false, 1);
    EXPECT_EQ(other->LevelSeries()->GetLevelLimit(&s.world.multipleChoice, s.world.TopicNamed("capitalName")), 1);
}

TEST(LevelSeries, ADamagedLimitStaysInsideTheSeries) {
    SeriesWorld s;
    s.world.Store().SetInt("LevelLimit:Standard:MC:capitalName", -7);
    EXPECT_EQ(s.series->GetLevelLimit(s.world.Settings()), 1);
    // The upper bound is one past the three levels, because 4 is the value a completed series
    // stores.
    s.world.Store().SetInt("LevelLimit:Standard:MC:capitalName", 4000);
    EXPECT_EQ(s.series->GetLevelLimit(s.world.Settings()), 4);
}

TEST(LevelSeries, TheQuizSettingsPickRandomLevelsForTheRandomTopic) {
    SeriesWorld s;
    EXPECT_EQ(s.world.Settings().LevelSeries(), s.group->LevelSeries());
    s.world.PlayStandard("Random", s.group);
    EXPECT_EQ(s.world.Settings().LevelSeries(), s.group->RandomLevelSeries());
}

TEST(LevelSeries, ALevelOutOfOrderIsLoggedAndStillAdded) {
    QuizWorld world;
    LevelSeries series(nullptr);
    int announced = 0;
    auto id = LevelSeries::LevelAdded().Add([&](const LevelSeries& added, int count) {
        if (&added == &series) announced = count;
    });
    engine::Log::ClearRecent();
    series.AddLevel(std::make_unique<StandardLevel>(2, 1, nullptr, world.AddRegions(1), std::vector<Region*>{}, std::nullopt));
    // The handler captures locals of this test by reference, so it must be gone before they are.
    LevelSeries::LevelAdded().Remove(id);
    EXPECT_EQ(series.NumberOfLevels(), 1);
    // GetLevel counts by position: the level made with number 2 is found as level 1, being the
    // first added.
    EXPECT_EQ(series.GetLevel(1)->LevelSeries(), &series);
    EXPECT_EQ(announced, 1);
    ASSERT_FALSE(engine::Log::Recent().empty());
    EXPECT_EQ(engine::Log::Recent().back().message, "Invalid level order");
}
