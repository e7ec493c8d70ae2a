/*
 * Checks how levels choose their questions, name their high scores and keep them. Each test builds
 * a QuizWorld, sets the topic, group and mode through PlayStandard or PlayCustom, and then asks a
 * level for questions, keys or a score update. The settings matter as much as the level's own
 * data, because the topics of the questions and the keys in the store both follow from them.
 * Standard levels keep a table of three ranks for each key, while custom levels keep a single best
 * for a topic pair and group.
 */
#include <gtest/gtest.h>

#include <set>

#include "QuizWorld.h"
#include "quiz/CustomLevel.h"
#include "quiz/LevelSeries.h"
#include "quiz/Question.h"
#include "quiz/Score.h"
#include "quiz/StandardLevel.h"

TEST(StandardLevel, SevenQuestionsShowTheNameThreeTimesAndTheTopicFourTimes) {
    // Given a level of seven capital questions
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(7);
    RegionGroup* group = world.MakeGroup("All", regions, true);
    world.PlayStandard("capitalName", group);
    StandardLevel level(1, 7, group, regions, {}, std::nullopt);

    // Questions are drawn at random unless Randomize is off, so the split is checked over ten runs
    // to keep one lucky draw from passing.
    for (int run = 0; run < 10; ++run) {
        QuestionList questions = level.GenerateQuestions();
        ASSERT_EQ(questions.size(), 7u);
        int showName = 0, askName = 0;
        for (const auto& question : questions) {
            if (question->Topic()->Id() == "name" && question->OptionTopic()->Id() == "capitalName") ++showName;
            if (question->Topic()->Id() == "capitalName" && question->OptionTopic()->Id() == "name") ++askName;
            // Compares addresses, not contents: the question must refer to the very list the level
            // offers, not to a copy of it.
            EXPECT_EQ(&question->PossibleOptions(), &level.SelectableRegions());
        }
        // Three and four add up to all seven questions, so no other pairing of topics can have
        // slipped in.
        EXPECT_EQ(showName, 3);
        EXPECT_EQ(askName, 4);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(questions[i]->Index(), i);
    }
}

TEST(StandardLevel, BirdAndFlowerQuestionsAlwaysShowTheName) {
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(8);
    RegionGroup* group = world.MakeGroup("All", regions, true);
    world.PlayStandard("Random", group);
    // Only birdImg and flowerImg are on offer to the Random topic here, and neither may turn up as
    // the topic a question shows.
    StandardLevel level(4, 8, group, {}, regions, std::vector<const Topic*>{world.TopicNamed("birdImg"), world.TopicNamed("flowerImg")});
    for (const auto& question : level.GenerateQuestions()) EXPECT_EQ(question->Topic()->Id(), "name");
}

TEST(StandardLevel, EveryFixedRegionIsAskedAndTheRestDrawnWithoutRepetition) {
    QuizWorld world;
    std::vector<Region*> fixed = world.AddRegions(5, 0, "F");
    std::vector<Region*> variable = world.AddRegions(10, 0, "V");
    // The group gets no regions, so the ten that are asked can only come from the two lists handed
    // to the level.
    RegionGroup* group = world.MakeGroup("All", world.AddRegions(0), true);
    world.PlayStandard("flagImg", group);
    StandardLevel level(2, 10, group, fixed, variable, std::nullopt);
    for (int run = 0; run < 10; ++run) {
        std::set<const Region*> asked;
        for (const auto& question : level.GenerateQuestions()) asked.insert(question->Region());
        // A set drops repeats, so ten entries from a level of ten questions mean that no region
        // came twice: the five fixed ones plus five of the ten variable ones.
        EXPECT_EQ(asked.size(), 10u);
        for (const Region* region : fixed) EXPECT_TRUE(asked.contains(region));
    }
}

TEST(StandardLevel, WithoutRandomizeTheQuestionsComeInStoredOrderFixedFirst) {
    QuizWorld world;
    std::vector<Region*> fixed = world.AddRegions(2, 0, "F");
    std::vector<Region*> variable = world.AddRegions(3, 0, "V");
    // The last argument turns on location mode, where the name is shown and the options are places
    // on the map. No group is needed for this.
    world.PlayStandard("name", nullptr, true);
    StandardLevel level(1, 4, nullptr, fixed, variable, std::nullopt);
    level.Randomize = false;
    QuestionList questions = level.GenerateQuestions();
    ASSERT_EQ(questions.size(), 4u);
    std::vector<const Region*> order;
    for (const auto& question : questions) {
        order.push_back(question->Region());
        EXPECT_EQ(question->Topic()->Id(), "name");
        EXPECT_EQ(question->OptionTopic()->Id(), "mapLocation");
    }
    // Four questions for five regions: both fixed ones come first, then the variable list from its
    // start, so variable[2] is the one left out.
    EXPECT_EQ(order, (std::vector<const Region*>{fixed[0], fixed[1], variable[0], variable[1]}));
}

TEST(StandardLevel, NumberOfQuestionsNeverExceedsItsRegions) {
    QuizWorld world;
    // Asks for 25 questions with only four regions to fill them. The count is cut to four, which
    // leaves no need to repeat a region.
    StandardLevel level(1, 25, nullptr, {}, world.AddRegions(4), std::nullopt);
    EXPECT_EQ(level.NumberOfQuestions(), 4);
}

TEST(StandardLevel, HighScoreKeysNameModeQuizTopicGroupLevelAndRank) {
    QuizWorld world;
    // Three levels in each series: difficulties 0, 1 and 2 by hand, five regions a level automatically
    std::vector<Region*> regions;
    // Adds five regions for each difficulty, marked A, B and C, so that the group holds fifteen
    // and either kind of series has a level 3 to look up.
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        for (Region* region : world.AddRegions(5, difficulty, std::string(1, static_cast<char>('A' + difficulty)))) regions.push_back(region);
    RegionGroup* all = world.MakeGroup("All", regions, true);
    RegionGroup* europe = world.MakeGroup("EU", regions, false, 2);
    // A key leaves out the topic when it is Random and the group when it is the one holding all
    // regions. Location mode puts L: before the topic and runs the topic straight into the next
    // part, as in L:nameEU:Lvl1. These strings are how stored scores are found again, so a change
    // in spelling would cut players off from their earlier results.
    struct Case {
        const char* topic;
        bool location;
        RegionGroup* group;
        bool random;
        int level, rank;
        const char* key;
    } cases[] = {
        {"capitalName", false, all, false, 3, 1, "Standard:capitalName:Lvl3:1:HighScore"},
        {"Random", false, europe, true, 3, 1, "Standard:EU:Lvl3:1:HighScore"},
        {"Random", false, all, true, 2, 3, "Standard:Lvl2:3:HighScore"},
        {"flagImg", false, europe, false, 1, 2, "Standard:flagImg:EU:Lvl1:2:HighScore"},
        {"name", true, all, false, 2, 2, "Standard:L:nameLvl2:2:HighScore"},
        {"name", true, europe, false, 1, 1, "Standard:L:nameEU:Lvl1:1:HighScore"},
    };
    for (const Case& c : cases) {
        // The key is built from the current settings, so topic, group and mode have to be in place
        // before it is asked for.
        world.PlayStandard(c.topic, c.group, c.location);
        LevelSeries* series = c.random ? c.group->RandomLevelSeries() : c.group->LevelSeries();
        // The next line dereferences this level, so a series with too few levels must end the test
        // here.
        ASSERT_NE(series->GetLevel(c.level), nullptr) << c.key;
        EXPECT_EQ(series->GetLevel(c.level)->GetHighScoreKey(world.Settings(), c.rank), c.key);
    }
}

TEST(StandardLevel, TheHighScoreTableMoves) {
    // Scores as correct, wrong, seconds; the table after each run and whether it was a new best
    struct Run {
        Score score;
        bool best;
        const char* first;
        const char* second;
        const char* third;
    } runs[] = {
        {{8, 2, 60}, true, "8:2:60", "", ""},
        {{6, 4, 50}, false, "8:2:60", "6:4:50", ""},
        {{9, 1, 70}, true, "9:1:70", "8:2:60", "6:4:50"},
        {{7, 3, 40}, false, "9:1:70", "8:2:60", "7:3:40"},            // worse than second, better than third: the old third is lost
        {{8, 0, 55}, false, "9:1:70", "8:0:55", "8:2:60"},            // better than second: second moves to third
        {{8, 2, 55}, false, "9:1:70", "8:0:55", "8:2:55"},            // ties second (not higher), beats third on time
        {{5, 0, 10}, false, "9:1:70", "8:0:55", "8:2:55"},            // worse than all three
        {{9, 0, 70}, false, "9:1:70", "9:0:70", "8:0:55"},            // equal to the first is not a new best
        {{10, 0, 200}, true, "10:0:200", "9:1:70", "9:0:70"},
    };
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(10);
    RegionGroup* group = world.MakeGroup("All", regions, true);
    world.PlayStandard("capitalName", group);
    StandardLevel& level = *group->LevelSeries()->GetLevel(1);
    // The store carries over from row to row, so each expected table builds on the rows above and
    // the rows cannot be reordered. Take 9:0:70 against 9:1:70, 8:0:55 and 8:2:55: it has the same
    // nine correct and 70 seconds as the first, so it is not higher, but it beats the second. It
    // takes that place, 8:0:55 moves down to third and 8:2:55 drops out.
    for (const Run& run : runs) {
        EXPECT_EQ(level.UpdateHighScores(run.score), run.best) << run.score.PreferenceValue();
        EXPECT_EQ(world.Store().GetString("Standard:capitalName:Lvl1:1:HighScore"), run.first);
        // A rank that has not been filled yet reads as an empty string, which is what the blank
        // columns of the first rows expect.
        EXPECT_EQ(world.Store().GetString("Standard:capitalName:Lvl1:2:HighScore"), run.second);
        EXPECT_EQ(world.Store().GetString("Standard:capitalName:Lvl1:3:HighScore"), run.third);
    }
}

TEST(StandardLevel, ADamagedStoredScoreCountsAsAbsent) {
    QuizWorld world;
    RegionGroup* group = world.MakeGroup("All", world.AddRegions(6), true);
    world.PlayStandard("capitalName", group);
    // Read as nine correct, this would beat the run below. Since the word is not a number the text
    // counts as no score at all, so a run with one correct answer takes first place and overwrites
    // it.
    world.Store().SetString("Standard:capitalName:Lvl1:1:HighScore", "nine:1:70");
    StandardLevel& level = *group->LevelSeries()->GetLevel(1);
    EXPECT_TRUE(level.UpdateHighScores(Score(1, 5, 90)));
    EXPECT_EQ(world.Store().GetString("Standard:capitalName:Lvl1:1:HighScore"), "1:5:90");
}

TEST(CustomLevel, KeepsOneBestPerTopicPairAndGroup) {
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(6);
    RegionGroup* all = world.MakeGroup("All", regions, true);
    // The 3 given here returns as the suffix of the custom key, whereas standard keys use the
    // group's name. The group of all regions gets no suffix.
    RegionGroup* europe = world.MakeGroup("EU", regions, false, 3);
    world.PlayCustom("flagImg", "name", all);
    EXPECT_EQ(CustomLevel::GetHighScoreKey(world.Settings(), all), "Custom:flagImg:name:HighScore");
    EXPECT_EQ(CustomLevel::GetHighScoreKey(world.Settings(), europe), "Custom:flagImg:name:HighScore:3");

    CustomLevel level({regions[0], regions[1], regions[2]}, europe);
    EXPECT_EQ(level.LevelNumber(), -1);
    EXPECT_EQ(level.NumberOfQuestions(), 3);
    EXPECT_TRUE(level.UpdateHighScores(Score(2, 1, 30)));
    // Same two correct and same 30 seconds: fewer wrong answers do not make a score higher, so the
    // stored best stays. One second less, as in the next run, is enough.
    EXPECT_FALSE(level.UpdateHighScores(Score(2, 0, 30)));
    EXPECT_TRUE(level.UpdateHighScores(Score(2, 1, 29)));
    EXPECT_EQ(world.Store().GetString("Custom:flagImg:name:HighScore:3"), "2:1:29");
    // A best made in one group must not show up as the best for all regions.
    EXPECT_FALSE(world.Store().HasKey("Custom:flagImg:name:HighScore"));
}

TEST(CustomLevel, AsksEveryPickedRegionOnceWithTheChosenTopics) {
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(5);
    world.PlayCustom("capitalName", "flagImg", nullptr);
    CustomLevel level(regions, nullptr);
    QuestionList questions = level.GenerateQuestions();
    std::set<const Region*> asked;
    for (const auto& question : questions) {
        asked.insert(question->Region());
        EXPECT_EQ(question->Topic()->Id(), "capitalName");
        EXPECT_EQ(question->OptionTopic()->Id(), "flagImg");
        EXPECT_EQ(&question->PossibleOptions(), &level.SelectableRegions());
    }
    // The set counts distinct regions, so five means that none of the picked ones was left out.
    EXPECT_EQ(asked.size(), 5u);
}
