/*
 * Plays whole runs through the menus and checks what the end menu then shows, stores and offers. A
 * FlowWorld supplies the menus and a quiz that is answered by the test; StartLevel and FinishRun
 * bring the flow to the end menu, whose parts are then read and pressed. What appears depends on
 * the run just played and on what earlier runs left in the store, such as the level limit, the
 * best score and the number of games. The last test leaves the runs aside and drives the fireworks
 * on their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FlowWorld.h"
#include "core/PreferenceKey.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/AttributionMenu.h"
#include "quiz/Firework.h"
#include "quiz/FireworkController.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "quiz/AudioController.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"
#include "ui/SymbolButton.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
bool Active(engine::ui::Button* button) { return button->GetObject().ActiveInHierarchy(); }
// The reference points into the world, so it is valid only as long as that world lives.
const EndMenu::SceneReferences& Parts(FlowWorld& world) { return world.endScene.references; }

}  // namespace

TEST(EndMenu, AFirstPerfectRunOfTheNewestLevelLevelsUpAndOffersTheNextLevel) {
    FlowWorld world;
    world.StartLevel(1);
    ASSERT_TRUE(world.FinishRun());
    int questions = world.Level(1)->NumberOfQuestions();

    EXPECT_EQ(world.group->LevelSeries()->GetLevelLimit(world.data.Settings()), 2);
    EXPECT_TRUE(Active(Parts(world).nextLevelButton));
    EXPECT_FALSE(Active(Parts(world).restartButton));
    // The number announces the size of the level on offer, not of the one just played.
    EXPECT_EQ(Parts(world).numberOfQuestionsText->GetText(), std::to_string(world.Level(2)->NumberOfQuestions()) + " ");
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the count of correct answers.
    EXPECT_EQ(world.EndScoreText().rfind("<sprite=1><space=0.075em>" + std::to_string(questions), 0), 0u);
    EXPECT_TRUE(Contains(world.EndScoreText(), "\n<sprite=2>")) << "the level-up note wins over the new high score";
    EXPECT_EQ(world.StoredInt(PreferenceKey::NumberOfGamesPlayed), 1);
    EXPECT_TRUE(Parts(world).correctGradient->GetObject().ActiveSelf());
    EXPECT_EQ(engine::Audio::LastPlayedName(), "end_of_level_high_score");
    int flying = 0;
    for (Firework* firework : Parts(world).fireworks->Fireworks()) flying += firework->GetObject().ActiveSelf();
    EXPECT_GT(flying, 0);
    EXPECT_TRUE(world.menus->BackButton()->Enabled());
    EXPECT_FLOAT_EQ(Parts(world).buttonGroup->Transform().AnchoredPosition().y, -790);
    EXPECT_FLOAT_EQ(Parts(world).endScore->Transform().AnchoredPosition().y, 780);

    // Next level: the flag is cleared and the second level runs.
    Parts(world).nextLevelButton->Press();
    EXPECT_FALSE(world.group->LevelSeries()->IsLevelUp());
    ASSERT_TRUE(world.StepUntil([&] { return world.quiz->IsAwaitingAnswer(); }));
    EXPECT_EQ(world.quiz->SelectedLevel(), world.Level(2));
}

TEST(EndMenu, OlderLevelsAndRunsWithAWrongAnswerOfferARestart) {
    struct Case {
        const char* name;
        int firstRunWrong;  // -1: no earlier run
        int wrong;
        const char* note;   // null: no note at all
    };
    // In the first case the earlier run has one mistake, so a perfect replay is a new best. In the
    // last case the earlier run was perfect, so one mistake falls short of it and earns no note.
    for (const Case& c : {Case{"perfect replay of an older level, new best", 1, 0, "<sprite=3>"},
                          Case{"first run of the newest level with one wrong", -1, 1, "<sprite=3>"},
                          Case{"one wrong after a perfect run", 0, 1, nullptr}}) {
        SCOPED_TRACE(c.name);
        FlowWorld world;
        LevelSeries* series = world.group->LevelSeries();
        if (c.firstRunWrong >= 0) {
            world.StartLevel(1);
            ASSERT_TRUE(world.FinishRun(c.firstRunWrong));
            // A first run with a mistake leaves the limit at 1, so it is raised by hand to make
            // level 1 an older level. After a perfect first run it is already 2 and this changes
            // nothing.
            series->SetLevelLimit(2, world.data.Settings());
        }
        world.StartLevel(1);
        ASSERT_TRUE(world.FinishRun(c.wrong));

        EXPECT_TRUE(Active(Parts(world).restartButton));
        EXPECT_FALSE(Active(Parts(world).nextLevelButton));
        EXPECT_FALSE(Contains(world.EndScoreText(), "<sprite=2>"));
        if (c.note) EXPECT_TRUE(Contains(world.EndScoreText(), c.note)) << world.EndScoreText();
        else EXPECT_FALSE(Contains(world.EndScoreText(), "<font=")) << "no note: " << world.EndScoreText();
        EXPECT_EQ(series->GetLevelLimit(world.data.Settings()), c.firstRunWrong >= 0 ? 2 : 1) << "nothing unlocked";
        // The second case sets a new best and still gets the plain sound and no gradient, so a new
        // best alone does not earn them.
        if (c.wrong) {
            EXPECT_TRUE(Contains(world.EndScoreText(), " <sprite=0>1"));
            EXPECT_FALSE(Parts(world).correctGradient->GetObject().ActiveSelf());
            EXPECT_EQ(engine::Audio::LastPlayedName(), "end_of_level");
        }
    }
}

TEST(EndMenu, ACustomRunNeverOffersTheNextLevel) {
    FlowWorld world;
    world.data.PlayCustom("name", "capitalName", world.group);
    // Set again after PlayCustom, in the order the FlowWorld constructor follows after
    // PlayStandard, so that the run goes through the quiz the test can answer.
    world.data.Settings().Quiz = world.quiz;
    // This is still level 1 of the standard series; only the settings make the run a custom one.
    // In standard mode the same perfect run would raise the limit to 2.
    world.StartLevel(1);
    ASSERT_TRUE(world.FinishRun());
    EXPECT_TRUE(Active(Parts(world).restartButton));
    EXPECT_EQ(world.group->LevelSeries()->GetLevelLimit(world.data.Settings()), 1);
    EXPECT_EQ(world.endMenu->BackMenu(), world.menus->SelectRegionsMenu());
}

TEST(EndMenu, TheRateAppRequestComesAtTheTenthRunThenEveryThirdFromTheTwentyFirst) {
    std::vector<int> shown;
    for (int run = 1; run <= 30; ++run)
        if (EndMenu::ShouldShowRateApp(false, run, 1)) shown.push_back(run);
    // Every run from 10 to 19 qualifies, and after that only multiples of three, so 20 is passed
    // over and 21 is next.
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 24, 27, 30}));
    EXPECT_FALSE(EndMenu::ShouldShowRateApp(true, 10, 1)) << "never again once tapped";
    EXPECT_FALSE(EndMenu::ShouldShowRateApp(false, 10, 0.74f));
    EXPECT_TRUE(EndMenu::ShouldShowRateApp(false, 10, 0.75f));
    // NaN fails every ordered comparison, so the check against 0.75 has to be written in a way
    // that turns such a run down.
    EXPECT_FALSE(EndMenu::ShouldShowRateApp(false, 10, std::nanf(""))) << "a run without answers";

    FlowWorld world;
    // The run below is the tenth. The request shows only if that run is counted before the menu
    // decides, as a count of 9 would be too low.
    world.data.Store().SetInt(PreferenceKey::NumberOfGamesPlayed, 9);
    world.StartLevel(1);
    ASSERT_TRUE(world.FinishRun());
    EXPECT_TRUE(world.endMenu->IsShowingRateApp());
    EXPECT_TRUE(Parts(world).rateAppParent->ActiveSelf());
    // Without the request the score sits at 780, so it moves down by 20 when the request is shown.
    EXPECT_FLOAT_EQ(Parts(world).endScore->Transform().AnchoredPosition().y, 760);

    Parts(world).rateAppButton->Press();
    EXPECT_EQ(world.StoredInt(PreferenceKey::HasClickedRateAppButton), 1);
}

TEST(EndMenu, ComingBackFromThePhotoCreditsStoresNothingAgainAndDoesNotReplayTheScore) {
    FlowWorld world;
    RegionsGenerator::containsAttributions = true;
    world.StartLevel(1);
    ASSERT_TRUE(world.FinishRun(1));
    world.endMenu->ShowPhotoCredits();
    ASSERT_TRUE(Parts(world).photoCreditsImage->GetObject().ActiveSelf());
    std::string result = world.EndScoreText();
    int sounds = engine::Audio::PlayedCount();

    Parts(world).photoCreditButton->Press();
    ASSERT_TRUE(world.StepUntilCurrent(world.menus->AttributionMenu()));
    world.menus->BackButton()->Press();
    ASSERT_TRUE(world.StepUntilCurrent(world.endMenu));
    bool scaled = false;
    // Looks at each of the thirty frames, because an animation could be back at scale 1 by the
    // time the loop ends.
    for (int frame = 0; frame < 30; ++frame, world.Step())
        scaled |= Parts(world).endScoreText->GetObject().Transform().LocalScale().x != 1;
    RegionsGenerator::containsAttributions = false;

    EXPECT_FALSE(scaled) << "the score animation runs only after a run";
    EXPECT_EQ(world.EndScoreText(), result);
    EXPECT_EQ(world.StoredInt(PreferenceKey::NumberOfGamesPlayed), 1);
    EXPECT_EQ(engine::Audio::PlayedCount(), sounds + 1) << "only the credits button's menu-change sound";
    EXPECT_TRUE(Active(Parts(world).restartButton)) << "the button stays where it was";
    EXPECT_TRUE(world.menus->BackButton()->Enabled());
}

TEST(Fireworks, TenSparksFlyOutInTheirOwnSectorsStaggeredAndFadeAway) {
    FlowWorld world;
    FireworkController* fireworks = Parts(world).fireworks;
    world.Step();
    ASSERT_EQ(fireworks->Fireworks().size(), 10u);
    fireworks->BeginFireworks();

    std::vector<int> delayIndices;
    for (Firework* f : fireworks->Fireworks()) {
        // Ten sparks share the full circle in sectors of 36 degrees. The spark with AngleIndex 3
        // must fly between 108 and 144; the small margin only absorbs float rounding.
        EXPECT_GE(f->Direction(), f->AngleIndex * 36.f - 1e-3f);
        EXPECT_LE(f->Direction(), f->AngleIndex * 36.f + 36 + 1e-3f);
        EXPECT_GE(f->Speed(), 187.5f);
        EXPECT_LE(f->Speed(), 212.5f);
        // The delay grows by 1 / 7.5 second per slot, plus up to half a second at random. Slot 1
        // starts between 0.13 and 0.63 and slot 2 between 0.27 and 0.77, so neighbours may
        // overtake each other. Slot 0 gets no random part, so something is in the air at once.
        if (f->DelayIndex == 0) EXPECT_EQ(f->Delay(), 0);
        else {
            EXPECT_GE(f->Delay(), f->DelayIndex / 7.5f);
            EXPECT_LE(f->Delay(), f->DelayIndex / 7.5f + 0.5f);
        }
        delayIndices.push_back(f->DelayIndex);
    }
    // Slots are not tied to the order of the list, so they are sorted before being compared with 0
    // to 9.
    std::sort(delayIndices.begin(), delayIndices.end());
    EXPECT_EQ(delayIndices, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << "each launch slot once";

    world.Step(2);
    // Only the spark in slot 0 has a delay of exactly zero, which makes it the one that must be in
    // flight after two frames.
    Firework* first = nullptr;
    for (Firework* f : fireworks->Fireworks())
        if (f->DelayIndex == 0) first = f;
    auto* image = first->GetComponent<engine::ui::Image>();
    EXPECT_GT(image->GetColor().a, 0.9f);
    EXPECT_GT(first->Transform().AnchoredPosition().Length(), 50) << "the first step flies a quarter second ahead";

    // The last slot starts at 9 / 7.5 + 0.5 = 1.7 seconds at the latest, which leaves every spark
    // at least 1.8 seconds to fly and fade.
    world.StepSeconds(3.5f);
    for (Firework* f : fireworks->Fireworks()) EXPECT_FALSE(f->GetObject().ActiveSelf()) << "faded and gone";
}
