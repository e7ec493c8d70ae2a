// The find-on-map screen on the rich fixture's location map: a run plays through the quiz flow and
// answers go in as a tap on the map and on the submit button would.
#include "quiz/LocationQuiz.h"

#include <gtest/gtest.h>

#include "maps/FlatMapRegion.h"
#include "maps/MapWorld.h"
#include "quiz/QuizSettings.h"
#include "quiz/quizzes/ListLevel.h"
#include "scene/LocationQuizScene.h"

namespace {

class LocationQuizTest : public MapWorld {
protected:
    LocationQuizTest() {
        screen = LocationQuizScene::Build();
        quiz = screen.quiz;
        Frame();
        for (auto& [code, region] : core->regionsGenerator->regionsDict) pool.push_back(region);
    }

    void Play(ListLevel& level) {
        GameController::Instance->QuizSettings().Quiz = quiz;
        quiz->SetSelectedLevel(&level);
        quiz->Show();
        quiz->StartRoutine(quiz->StartTransition());
        for (int i = 0; i < 150 && !quiz->IsAwaitingAnswer(); ++i) Frame();
        ASSERT_TRUE(quiz->IsAwaitingAnswer());
    }
    const RegionAppearance* AppearanceOf(Region* region) { return map->RegionMaps().at(region)->RegionAppearance; }

    LocationQuizScene screen;
    LocationQuiz* quiz = nullptr;
    std::vector<Region*> pool;
};

TEST_F(LocationQuizTest, AWrongAnswerFlashesRedThenShowsTheAskedRegionGreenAfterThreeTenthsOfASecond) {
    // Given a question about California
    Region* asked = RegionOf("CA");
    ListLevel level(pool, {asked}, GameController::Instance->RegionName(), GameController::Instance->MapLocation());
    Play(level);
    EXPECT_FALSE(quiz->IsShowingSubmit());

    // When the player selects another region and submits
    std::string failure;
    ASSERT_TRUE(quiz->AnswerCurrentQuestion(false, failure)) << failure;
    Region* tapped = quiz->Question()->SelectedRegion();
    ASSERT_NE(asked, tapped);
    MapReferences& refs = MapReferences::Instance();
    Frame();
    EXPECT_EQ(&refs.redRegionAppearance, AppearanceOf(tapped));
    EXPECT_NE(&refs.greenRegionAppearance, AppearanceOf(asked));

    // Then the asked region turns green 0.3 s later, and the tapped one goes back to normal
    int frames = 1;
    while (AppearanceOf(asked) != &refs.greenRegionAppearance && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(0.3f, frames * FrameSeconds, 1.5f * FrameSeconds);
    EXPECT_EQ(&refs.defaultRegionAppearance, AppearanceOf(tapped));
    EXPECT_EQ(1, quiz->Score().Incorrect);

    // and after the zoom onto it and a pause it is drawn normally again
    for (int i = 0; i < 90 && AppearanceOf(asked) == &refs.greenRegionAppearance; ++i) Frame();
    EXPECT_EQ(&refs.defaultRegionAppearance, AppearanceOf(asked));
}

TEST_F(LocationQuizTest, OnlyTheLevelsRegionsCanBeSelectedAndARightAnswerScores) {
    // Given a level of two regions
    Region* asked = RegionOf("NV");
    Region* outside = RegionOf("WA");
    ListLevel level({asked, RegionOf("OR")}, {asked}, GameController::Instance->RegionName(),
                    GameController::Instance->MapLocation());
    Play(level);

    // A region outside the level is not selectable; the asked one is, and brings the submit button
    map->SelectRegion(outside);
    EXPECT_EQ(nullptr, map->SelectedRegion());
    EXPECT_FALSE(quiz->IsShowingSubmit());
    map->SelectRegion(asked);
    EXPECT_TRUE(quiz->IsShowingSubmit());

    quiz->ClickSubmit();
    Frame();
    EXPECT_EQ(&MapReferences::Instance().greenRegionAppearance, AppearanceOf(asked));
    EXPECT_EQ(1, quiz->Score().Correct);
}

}  // namespace
