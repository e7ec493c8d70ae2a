#include <gtest/gtest.h>

#include "QuizWorld.h"
#include "core/ZoomGroup.h"
#include "quiz/AutoPlayLevel.h"
#include "quiz/Question.h"
#include "quiz/Score.h"

TEST(AutoPlayLevel, PlaysItsPreparedQuestionsAndKeepsNoScore) {
    // Given a group with a small and a wide zoom group and a prepared level
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(4);
    RegionGroup* group = world.MakeGroup("All", regions, true);
    auto zoom = [](std::vector<Region*> members) {
        auto zoomGroup = std::make_unique<ZoomGroup>(ZoomParameters(), ZoomParameters());
        zoomGroup->SetRegions(std::move(members));
        return zoomGroup;
    };
    group->AddZoomGroup(zoom(regions));
    group->AddZoomGroup(zoom({regions[0], regions[1]}));
    AutoPlayLevel level;
    level.SetRegionGroup(group);
    level.SetSelectableRegions({regions[0]});
    auto first = std::make_shared<Question>(regions[0], &level.SelectableRegions(), world.TopicNamed("name"), world.TopicNamed("flagImg"), 0);
    level.AddQuestion(first);

    // Then the run gets the very questions prepared, the zoom follows the regions, and nothing is stored
    QuestionList questions = level.GenerateQuestions();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], first);
    EXPECT_EQ(level.NumberOfQuestions(), 1);
    EXPECT_EQ(level.LevelNumber(), -1);
    EXPECT_EQ(level.ZoomGroup()->NumberOfRegions(), 2);
    level.SetSelectableRegions({regions[0], regions[3]});
    EXPECT_EQ(level.ZoomGroup()->NumberOfRegions(), 4);
    std::size_t storedBefore = world.Store().AllEntries().size();
    EXPECT_FALSE(level.UpdateHighScores(Score(1, 0, 3)));
    EXPECT_EQ(world.Store().AllEntries().size(), storedBefore);
}
