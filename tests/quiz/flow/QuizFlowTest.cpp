#include <gtest/gtest.h>

#include "FlowWorld.h"
#include "core/PreferenceKey.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "quiz/AudioController.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"
#include "ui/SymbolButton.h"

namespace {

// The number after sprite 0 is the count of right answers, the one after sprite 1 the count of
// wrong ones.
std::string ScoreLine(FlowWorld& world) { return world.quizScene.scoreText->GetText(); }
std::string Timer(FlowWorld& world) { return world.quizScene.timerText->GetText(); }
float TimerX(FlowWorld& world) { return world.quizScene.timerText->GetObject().Transform().LocalPosition().x; }

}  // namespace

TEST(QuizFlow, ARunShowsEveryQuestionCountsTheScoreAndEndsOnTheEndMenu) {
    FlowWorld world;
    world.StartLevel(1);
    int questions = world.Level(1)->NumberOfQuestions();
    // One question is answered wrongly on its own and FinishRun needs at least one more to answer.
    ASSERT_GE(questions, 2);

    EXPECT_EQ(world.StoredInt(PreferenceKey::NumberOfGamesStarted), 1);
    EXPECT_TRUE(world.quiz->GetComponent<engine::ui::Canvas>()->Enabled()) << "shown for the run";
    EXPECT_EQ(world.quiz->initialized, 1);
    EXPECT_TRUE(world.menus->CanClick()) << "a waiting question lets the player leave";
    EXPECT_TRUE(world.menus->BackButton()->Enabled());

    ASSERT_TRUE(world.AnswerNext(false));
    EXPECT_EQ(ScoreLine(world), "<sprite=0>0   <sprite=1>1");
    EXPECT_FALSE(world.menus->CanClick()) << "no leaving while the answer shows";
    ASSERT_TRUE(world.FinishRun());

    EXPECT_EQ(world.quiz->questionsShown, questions);
    // FinishRun answers the rest correctly, so a level of 3 questions ends with 2 right and 1
    // wrong.
    EXPECT_EQ(world.quiz->Score().Correct, questions - 1);
    EXPECT_EQ(world.quiz->Score().Incorrect, 1);
    EXPECT_EQ(ScoreLine(world), "<sprite=0>" + std::to_string(questions - 1) + "   <sprite=1>1");
    EXPECT_EQ(world.quiz->terminated, 1) << "the quiz menu's exit hides the quiz";
    EXPECT_FALSE(world.quiz->GetComponent<engine::ui::Canvas>()->Enabled());
    // Each question and answer shows 0.3 s; the timer also ran through the end delay, the score's time did not.
    EXPECT_LE(world.quiz->Score().Time, world.quizMenu->Time());
}

TEST(QuizFlow, LeavingDuringAQuestionDropsTheRunAndTheNextRunStartsAfresh) {
    FlowWorld world;
    world.StartLevel(1);
    ASSERT_TRUE(world.AnswerNext(true));
    // 2.5 s is 75 frames: long enough for the 0.3 s answer to pass and for the timer to leave
    // 0:00.
    world.StepSeconds(2.5f);
    // The back button works only while a question waits, so the press must not come earlier.
    ASSERT_TRUE(world.StepUntil([&] { return world.quiz->IsAwaitingAnswer(); }));
    std::string leftAt = Timer(world);
    EXPECT_NE(leftAt, "0:00");

    world.menus->BackButton()->Press();
    ASSERT_TRUE(world.StepUntilCurrent(world.menus->SelectDifficultyMenu()));
    EXPECT_FALSE(world.quiz->IsRunning());
    EXPECT_EQ(world.quiz->Question(), nullptr);
    EXPECT_EQ(world.quiz->terminated, 1);
    // -1 is StoredInt's fallback, so it means the key was never written.
    EXPECT_EQ(world.StoredInt(PreferenceKey::NumberOfGamesPlayed), -1) << "nothing stored for a dropped run";
    EXPECT_FALSE(Score::Load(world.Level(1)->GetHighScoreKey(world.data.Settings(), 1))) << "no score of the dropped run";
    world.StepSeconds(3);
    EXPECT_EQ(Timer(world), leftAt) << "the timer stopped with the run";

    world.StartLevel(1);
    EXPECT_EQ(Timer(world), "0:00");
    EXPECT_EQ(ScoreLine(world), "<sprite=0>0   <sprite=1>0");
    EXPECT_EQ(world.quiz->Score().Total(), 0);
    // Starts are counted even for a dropped run, hence 2 here while no game counts as played.
    EXPECT_EQ(world.StoredInt(PreferenceKey::NumberOfGamesStarted), 2);
}

TEST(QuizFlow, TheTimerCountsWholeSecondsAndMovesLeftFromTenMinutesOn) {
    FlowWorld world;
    world.StartLevel(1);
    // StepUntil gives up after 30 s by default, so the bulk of the time is stepped outright,
    // stopping 0.3 s short of 599.
    world.StepSeconds(599 - world.quizMenu->Time() - 0.3f);
    world.StepUntil([&] { return world.quizMenu->Time() == 599; });
    EXPECT_EQ(Timer(world), "9:59");
    EXPECT_EQ(TimerX(world), 0);
    world.StepUntil([&] { return world.quizMenu->Time() == 600; });
    EXPECT_EQ(Timer(world), "10:00");
    EXPECT_EQ(TimerX(world), QuizMenu::LongTimeShift);
    EXPECT_TRUE(world.quiz->IsAwaitingAnswer()) << "the question still waits";
}

TEST(QuizFlow, AnswersSoundUnlessSoundIsOff) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        FlowWorld world;
        world.data.Store().SetInt(AudioController::SoundEnabledKey, soundOn ? 1 : 0);
        world.audio->Initialize();
        bool adsMuted = false;
        world.audio->MuteAds = [&adsMuted](bool muted) { adsMuted = muted; };
        // The callback was attached after Initialize, so the current state is set once more to
        // reach it; adsMuted starts false, and the sound-off pass needs a call to turn it true.
        world.audio->SetIsSoundOn(world.audio->IsSoundOn());
        // The count is static and outlives each world, so the second pass would otherwise include
        // the first one's sounds.
        engine::Audio::ResetPlayedCount();

        world.StartLevel(1);
        ASSERT_TRUE(world.FinishRun(1));
        world.StepSeconds(1);
        int questions = world.Level(1)->NumberOfQuestions();
        // One sound per answer and the end fanfare.
        EXPECT_EQ(engine::Audio::PlayedCount(), soundOn ? questions + 1 : 0);
        if (soundOn) {
            EXPECT_EQ(engine::Audio::LastPlayedName(), "end_of_level");
        }
        EXPECT_EQ(adsMuted, !soundOn);
    }
}
