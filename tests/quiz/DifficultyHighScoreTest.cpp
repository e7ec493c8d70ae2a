/*
 * Tests the display of a level's three best scores: their texts, their medal colours and their
 * sizes. Each place is given its rank with SetIndex and then reads its score from the level in
 * UpdateData, which also shows or hides it. UpdateSize comes last, because the sizes depend on how
 * many places are showing.
 */
#include <gtest/gtest.h>

#include "QuizWorld.h"
#include "quiz/DifficultyHighScore.h"
#include "quiz/LevelSeries.h"
#include "quiz/Score.h"
#include "quiz/StandardLevel.h"

TEST(DifficultyHighScore, TextsWithAndWithoutDenominatorAndLineBreak) {
    // 12 right and 3 wrong make 12 of 15, and 125 seconds make 2:05.
    Score score(12, 3, 125);
    EXPECT_EQ(DifficultyHighScore::GetDisplayedHighScoreString(score, false, true), "12/15#2:05");
    EXPECT_EQ(DifficultyHighScore::GetDisplayedHighScoreString(score, true, false), "12\n2:05");
    EXPECT_EQ(DifficultyHighScore::GetDisplayedHighScoreString(std::nullopt, false, false), "");
}

TEST(DifficultyHighScore, TheRankIsTheMedal) {
    DifficultyHighScore place;
    // Ranks count from 0: gold, silver, bronze.
    place.SetIndex(1);
    EXPECT_EQ(place.TrophyColor(), place.silverColor);
    EXPECT_EQ(place.BoxColor(), place.silverBackgroundColor);
    EXPECT_EQ(place.OutlineColor(), place.silverBorderColor);
    place.SetIndex(2);
    EXPECT_EQ(place.TrophyColor(), place.bronzeColor);
    place.SetIndex(0);
    EXPECT_EQ(place.OutlineColor(), place.goldBorderColor);
}

TEST(DifficultyHighScore, ALevelWithOnlyAFirstPlaceShowsOneLargeGoldElement) {
    // Given a level with a stored first place only
    QuizWorld world;
    RegionGroup* group = world.MakeGroup("All", world.AddRegions(5), true);
    world.PlayStandard("capitalName", group);
    StandardLevel& level = *group->LevelSeries()->GetLevel(1);
    level.UpdateHighScores(Score(4, 1, 65));

    DifficultyHighScore places[3];
    int showing = 0;
    std::vector<DifficultyHighScore::Outcome> outcomes;
    for (int i = 0; i < 3; ++i) {
        places[i].SetIndex(i);
        outcomes.push_back(places[i].UpdateData(level, world.Settings()));
        // IsShowing adds 1 or 0. The total is known only after all three updates, so the sizes
        // need a loop of their own.
        showing += places[i].IsShowing();
    }
    for (DifficultyHighScore& place : places) place.UpdateSize(showing);

    // Then only gold shows, with the check and the time, at the large sizes
    EXPECT_EQ(outcomes, (std::vector<DifficultyHighScore::Outcome>{DifficultyHighScore::Outcome::HasPreviousScores,
                                                                  DifficultyHighScore::Outcome::Hidden,
                                                                  DifficultyHighScore::Outcome::Hidden}));
    // Four right answers follow the sprite tag for the check, and the 65 seconds read as 1:05.
    EXPECT_EQ(places[0].ScoreText(), "<sprite=0>4");
    EXPECT_EQ(places[0].TimeText(), "1:05");
    EXPECT_EQ(places[0].TrophySize(), (engine::Vector2{165, 165}));
    EXPECT_EQ(places[0].BoxSize(), (engine::Vector2{487.5f, 285}));
    EXPECT_EQ(places[0].ScoreMaximumFontSize(), 95);

    // And with all three places the small sizes
    level.UpdateHighScores(Score(3, 2, 65));
    // The level now holds scores with 4, 3 and 2 right answers, so the third place shows the 2.
    level.UpdateHighScores(Score(2, 3, 65));
    // The count starts again, or the one place from the first pass would be added to these three.
    showing = 0;
    for (DifficultyHighScore& place : places) {
        place.UpdateData(level, world.Settings());
        showing += place.IsShowing();
    }
    for (DifficultyHighScore& place : places) place.UpdateSize(showing);
    EXPECT_EQ(showing, 3);
    EXPECT_EQ(places[2].ScoreText(), "<sprite=0>2");
    EXPECT_EQ(places[2].BoxSize(), (engine::Vector2{470, 285}));
    EXPECT_EQ(places[2].TimeMaximumFontSize(), 85);
}

TEST(DifficultyHighScore, NoScoreAtAllAsksForTheEmptyState) {
    QuizWorld world;
    RegionGroup* group = world.MakeGroup("All", world.AddRegions(5), true);
    world.PlayStandard("capitalName", group);
    DifficultyHighScore gold;
    // Shown first, so that the last check proves UpdateData hid it.
    gold.Show();
    EXPECT_EQ(gold.UpdateData(*group->LevelSeries()->GetLevel(1), world.Settings()), DifficultyHighScore::Outcome::NoPreviousScores);
    EXPECT_FALSE(gold.IsShowing());
}
