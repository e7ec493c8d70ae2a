// The multiple-choice screen on a small edition made in code: a run plays through the quiz flow,
// answers go in as the option's tap would, and the clock is stepped frame by frame.
#include "quiz/MultipleChoiceQuiz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "quiz/QuizWorld.h"
#include "quiz/quizzes/ListLevel.h"
#include "core/GameColor.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maps/MapReferences.h"
#include "quiz/AnswerHistory.h"
#include "quiz/ILevel.h"
#include "quiz/MultipleChoiceOption.h"
#include "quiz/Question.h"
#include "scene/MultipleChoiceScene.h"
#include "scene/TopicSprites.h"

namespace {

constexpr float FrameSeconds = 1.f / 30.f;

class MultipleChoiceQuizTest : public ::testing::Test {
protected:
    MultipleChoiceQuizTest() {
        engine::Time::Reset();
        MapReferences::Reset();
        screen = MultipleChoiceScene::Build();
        quiz = screen.quiz;
        Step(1);  // first frames: options read their resting state and hide
    }
    ~MultipleChoiceQuizTest() override { MapReferences::Reset(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Input::NewFrame(FrameSeconds);
            world.scene.Update(FrameSeconds);
            world.scene.EndFrame();
        }
    }
    bool StepUntil(const std::function<bool()>& condition, float seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds); ++i) {
            if (condition()) return true;
            Step(1);
        }
        return condition();
    }
    void Play(ListLevel& level) {
        world.Settings().Quiz = quiz;
        world.Settings().QuestionTopic = level.GenerateQuestions().front()->Topic();
        quiz->SetSelectedLevel(&level);
        quiz->Show();
        quiz->StartRoutine(quiz->StartTransition());
        ASSERT_TRUE(StepUntil([this] { return quiz->IsAwaitingAnswer(); }));
    }

    QuizWorld world;
    MultipleChoiceScene screen;
    MultipleChoiceQuiz* quiz = nullptr;
};

TEST_F(MultipleChoiceQuizTest, AWrongTapShakesTintsRedTintsTheRightOneGreenAndPulsesItTwice) {
    // Given a capital question with four name options
    std::vector<Region*> regions = world.AddRegions(4);
    ListLevel level(regions, {regions[0]}, world.TopicNamed("capitalName"), world.TopicNamed("flagImg"));
    Play(level);
    MultipleChoiceOption* right = quiz->GetOptionByRegion(regions[0]);
    MultipleChoiceOption* wrong = quiz->OptionCountingAs(false);
    ASSERT_TRUE(right && wrong && right != wrong);
    float rest = wrong->Transform().LocalEulerAngles().z;

    // When the player taps a wrong option
    wrong->Click();
    float largestTilt = 0, largestScale = 0;
    // A pulse dips to 0.9; the option's way out shrinks it further and is no pulse.
    int pulses = 0;
    bool inDip = false;
    float dipLow = 1;
    engine::Color wrongTint{}, rightTint{};
    for (int frame = 0; frame < 120 && quiz->IsRunning(); ++frame) {
        Step(1);
        float tilt = std::abs(std::remainder(wrong->Transform().LocalEulerAngles().z - rest, 360.f));
        largestTilt = std::max(largestTilt, tilt);
        float scale = right->Transform().LocalScale().x;
        largestScale = std::max(largestScale, scale);
        if (scale < 0.95f) {
            dipLow = inDip ? std::min(dipLow, scale) : scale;
            inDip = true;
        } else if (inDip) {
            if (dipLow > 0.85f) ++pulses;
            inDip = false;
        }
        if (wrong->GetObject().ActiveInHierarchy()) wrongTint = wrong->GetObject().GetComponent<engine::ui::Image>()->GetColor();
        if (right->GetObject().ActiveInHierarchy()) rightTint = right->GetObject().GetComponent<engine::ui::Image>()->GetColor();
    }

    // Then it shook, turned light red, the right one turned light green and pulsed twice
    EXPECT_GT(largestTilt, 5);
    EXPECT_NEAR(GameColor::LightRed.g, wrongTint.g, 0.01f);
    EXPECT_NEAR(GameColor::LightRed.b, wrongTint.b, 0.01f);
    EXPECT_NEAR(GameColor::LightGreen.r, rightTint.r, 0.01f);
    EXPECT_NEAR(GameColor::LightGreen.b, rightTint.b, 0.01f);
    EXPECT_NEAR(1.1f, largestScale, 0.01f);
    EXPECT_EQ(2, pulses);
    EXPECT_EQ(1, quiz->Score().Incorrect);
    EXPECT_EQ(0, quiz->Score().Correct);
}

TEST_F(MultipleChoiceQuizTest, ASharedCapitalIsRightForEitherRegionAndTheHistoryGoesToTheTappedOne) {
    struct Case {
        const char* tapped;
        const char* notWritten;
    };
    for (const Case& c : {Case{"AA", "BB"}, Case{"BB", "AA"}}) {
        SCOPED_TRACE(c.tapped);
        world.Store().DeleteAll();
        // Given a capital shared by two of the offered regions
        Region* a = world.AddRegion({"AA", "Alpha", "Twin City", 10});
        Region* b = world.AddRegion({"BB", "Beta", "Twin City", 9});
        Region* c3 = world.AddRegion({"CC", "Gamma", "Third City", 8});
        Region* d = world.AddRegion({"DD", "Delta", "Fourth City", 7});
        ListLevel level({a, b, c3, d}, {a}, world.TopicNamed("capitalName"), world.TopicNamed("flagImg"));
        Play(level);

        // When the player taps either region of that capital
        Region* tapped = std::string(c.tapped) == "AA" ? a : b;
        Region* other = tapped == a ? b : a;
        quiz->GetOptionByRegion(tapped)->Click();
        ASSERT_TRUE(StepUntil([this] { return !quiz->IsRunning(); }));

        // Then it counts as right and the history is the tapped region's
        EXPECT_EQ(1, quiz->Score().Correct);
        EXPECT_EQ(0, quiz->Score().Incorrect);
        EXPECT_TRUE(world.Store().HasKey(AnswerHistory::GetPreviousAnsKey(*tapped, "capitalName", "flagImg")));
        EXPECT_FALSE(world.Store().HasKey(AnswerHistory::GetPreviousAnsKey(*other, "capitalName", "flagImg")));
        quiz->Hide();
        world.regions.clear();
        world.PublishRegions();
    }
}

TEST_F(MultipleChoiceQuizTest, SixFlagOptionsStandInTwoColumnsOfThreeAndAllShow) {
    // Given an edition whose flag answers come six at a time
    engine::Object* topics = engine::Object::Create("SixFlags");
    Topic* sixFlags = topics->AddComponent<Topic>("flagImg", 6, 2, true, "flags", "flag");
    std::vector<Region*> regions = world.AddRegions(6);

    // When a name question with flag options is shown
    ListLevel level(regions, {regions[3]}, world.TopicNamed("name"), sixFlags);
    Play(level);

    // Then every slot shows, two to a row, three rows
    std::vector<MultipleChoiceOption*> active = quiz->ActiveOptions();
    ASSERT_EQ(6u, active.size());
    for (MultipleChoiceOption* option : active) {
        EXPECT_TRUE(option->GetObject().ActiveInHierarchy());
        EXPECT_NE(nullptr, option->Region());
        engine::Vector2 at = option->Transform().AnchoredPosition();
        EXPECT_FLOAT_EQ(option->Index() % 2 == 0 ? -285.f : 285.f, at.x);
        EXPECT_FLOAT_EQ(375, option->Transform().SizeDelta().x);
    }
    EXPECT_FLOAT_EQ(active[0]->Transform().AnchoredPosition().y, active[1]->Transform().AnchoredPosition().y);
    EXPECT_GT(active[1]->Transform().AnchoredPosition().y, active[2]->Transform().AnchoredPosition().y);
    EXPECT_GT(active[3]->Transform().AnchoredPosition().y, active[4]->Transform().AnchoredPosition().y);
    EXPECT_FALSE(quiz->Parts().answerSubtitle->ActiveSelf());
}

TEST_F(MultipleChoiceQuizTest, AFourOptionQuestionAfterASixOptionOneReturnsTheSlotsToTheirPlaces) {
    std::vector<Region*> regions = world.AddRegions(6);
    // A six-option name layout first, then four flags keep the scene's places (the layout has none of its own).
    ListLevel six(regions, {regions[0]}, world.TopicNamed("capitalName"), world.TopicNamed("name"));
    Play(six);
    quiz->OptionCountingAs(true)->Click();
    ASSERT_TRUE(StepUntil([this] { return !quiz->IsRunning(); }));
    quiz->Hide();

    engine::Object* topics = engine::Object::Create("FourCodes");
    Topic* fourCodes = topics->AddComponent<Topic>("twoLetterCode", 4, 8, false, "abbreviations", "abbreviation");
    ListLevel fourLevel(regions, {regions[1]}, world.TopicNamed("name"), fourCodes);
    Play(fourLevel);
    EXPECT_FLOAT_EQ(-288, quiz->MultipleChoiceOptions[0]->Transform().AnchoredPosition().x);
    EXPECT_FLOAT_EQ(355, quiz->MultipleChoiceOptions[0]->Transform().AnchoredPosition().y);
    EXPECT_FLOAT_EQ(550, quiz->MultipleChoiceOptions[0]->Transform().SizeDelta().x);
    EXPECT_TRUE(quiz->Parts().answerSubtitle->ActiveSelf());
}

}  // namespace

TEST_F(MultipleChoiceQuizTest, SubtitlesShowTheirTopicsSymbolAndTheQuestionsStaysOnItsCard) {
    // Given topics with their drawn symbols
    TopicSprites::AttachTo(*world.topics);
    RegionsGenerator::AreSymbolsColorized = true;
    struct Grey {
        ~Grey() { RegionsGenerator::AreSymbolsColorized = false; }
    } restore;
    Topic* capital = world.TopicNamed("capitalName");
    Topic* city = world.TopicNamed("largestCityName");
    std::vector<Region*> regions = world.AddRegions(6);

    // When a capital question with largest-city options is shown
    ListLevel level(regions, {regions[0]}, capital, city);
    Play(level);

    // Then each subtitle finds its own topic's symbol where its "<sprite=N>" points
    auto expectSymbol = [](const engine::ui::Text& text, const Topic& topic) {
        std::string tag = "<sprite=" + std::to_string(topic.SpriteAssetIndex()) + ">";
        EXPECT_EQ(0u, text.GetText().rfind(tag, 0)) << text.GetText();
        ASSERT_GT(text.SpriteSet().size(), static_cast<std::size_t>(topic.SpriteAssetIndex()));
        EXPECT_EQ(topic.Sprite(), text.SpriteSet()[static_cast<std::size_t>(topic.SpriteAssetIndex())]);
    };
    const MultipleChoiceQuiz::SceneReferences& parts = quiz->Parts();
    ASSERT_TRUE(parts.questionSubtitleText && capital->Sprite());
    expectSymbol(*parts.questionSubtitleText, *capital);
    for (MultipleChoiceOption* option : quiz->ActiveOptions()) {
        ASSERT_TRUE(option->Parts().subtitleText);
        expectSymbol(*option->Parts().subtitleText, *city);
    }
    // and the question's subtitle, symbol and word, is no wider than the card it sits on
    EXPECT_LT(parts.questionSubtitle->Transform().SizeDelta().x, parts.questionBox->Transform().SizeDelta().x);
}

TEST_F(MultipleChoiceQuizTest, TheLineUnderCodeOptionsReadsOnTheDarkBackground) {
    // Given a name question answered by codes, whose options get the line "Abbreviation" below them
    std::vector<Region*> regions = world.AddRegions(6);
    ListLevel level(regions, {regions[0]}, world.TopicNamed("name"), world.TopicNamed("twoLetterCode"));
    Play(level);
    const MultipleChoiceQuiz::SceneReferences& parts = quiz->Parts();
    ASSERT_TRUE(parts.answerSubtitle->ActiveInHierarchy());
    Step(30);  // faded in

    // Then its words stand out from the menus' navy by at least the contrast body text needs
    auto luminance = [](engine::Color c) {
        auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    engine::Color text = parts.answerSubtitleText->GetColor();
    const engine::Color navy = engine::Color::FromBytes(31, 74, 110);
    float lighter = std::max(luminance(text), luminance(navy)), darker = std::min(luminance(text), luminance(navy));
    EXPECT_GE((lighter + 0.05f) / (darker + 0.05f), 4.5f);
    EXPECT_FLOAT_EQ(text.a, 1);
}
