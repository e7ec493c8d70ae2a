// The find-on-map screen on the rich fixture's location map: a run plays through the quiz flow and
// answers go in as a tap on the map and on the submit button would.
#include "quiz/LocationQuiz.h"

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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

TEST_F(LocationQuizTest, TheQuestionBoxKeepsLongNamesClearOfItsMarkWhichTakesNoTouches) {
    Region* asked = RegionOf("CA");
    ListLevel level(pool, {asked}, GameController::Instance->RegionName(), GameController::Instance->MapLocation());
    Play(level);
    const LocationQuiz::SceneReferences& parts = quiz->Parts();
    engine::ui::Text& text = *parts.questionText;
    const engine::Transform& mark = parts.correctImage->GetObject().Transform();
    float markLeft = mark.WorldCorners()[0].x;

    // The mark names nothing a player can press: a tap on it reaches no element of the box
    EXPECT_FALSE(parts.correctImage->RaycastTarget());
    EXPECT_FALSE(parts.questionImage->RaycastTarget());

    // Whatever the name, it fits its line and ends well before the mark
    for (const char* name : {"District of Columbia", "Saint Vincent and the Grenadines", "Mecklenburg-Vorpommern",
                             "Bosnia and Herzegovina", "Puerto Rico<font=\"Barlow Bold TMP\"><color=\"black\"><line-height=100%>\n"
                             "<voffset=0.3em><size=75%><alpha=#66>(United States)"}) {
        text.SetText(name);
        const engine::TextLayout& layout = text.Layout();
        EXPECT_TRUE(layout.Fits()) << name;
        float centre = text.GetObject().Transform().TransformPoint({0, 0, 0}).x;
        float scale = text.GetObject().Transform().LocalToWorld().MultiplyVector({1, 0, 0}).x;
        float right = centre + layout.Width() / 2 * scale;
        EXPECT_LT(right + 20 * scale, markLeft) << name << " runs into the mark";
    }
}

}  // namespace
