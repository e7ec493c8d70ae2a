// A whole quiz run without any drawing: the quiz data of QuizWorld (regions, a group with its level
// series, topics, an in-memory store), every menu on its own canvas with the menu controller and
// the corner buttons, the quiz and end menus as the scene builds them, the sound controller with
// the game's clips, and a stand-in quiz that shows each question and answer for a fixed time.
#pragma once

#include <functional>
#include <string>

#include "quiz/QuizWorld.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "quiz/Quiz.h"
#include "scene/EndMenuScene.h"
#include "scene/QuizMenuScene.h"

class AudioController;
class StandardLevel;

// Shows a question for 0.3 s and its answer for 0.3 s; answers by choosing the right region or
// another one, as a tap would.
class StandInQuiz : public Quiz {
public:
    std::string id = "MC";
    int initialized = 0;
    int terminated = 0;
    int questionsShown = 0;

    const std::string& Id() const override { return id; }
    float EndDelay() const override { return 0.5f; }
    engine::Routine AutoSubmitAnswer() override;
    void InitializeQuiz() override { ++initialized; }
    void TerminateQuiz() override { ++terminated; }
    engine::Routine DisplayQuestion(::Question& question) override;
    engine::Routine DisplayAnswer(::Question& question) override;
    bool AnswerCurrentQuestion(bool isCorrect, std::string& failure) override;

    static constexpr float ShowSeconds = 0.3f;
};

class FlowWorld {
public:
    static constexpr float FrameSeconds = 1.f / 30.f;

    // regionCount regions of difficulty 0, 1 and 2 in turn: a series of three levels.
    explicit FlowWorld(int regionCount = 9);
    ~FlowWorld();

    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 30);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / FrameSeconds + 0.5f)); }
    bool StepUntilCurrent(Menu* menu, float maxSeconds = 30);

    // Standard mode on the group, level n selected, then the quiz menu opened from the start menu.
    void StartLevel(int levelNumber);
    // Answers every remaining question, the first `wrong` of them wrongly, and waits for the end menu.
    bool FinishRun(int wrong = 0);
    bool AnswerNext(bool isCorrect);

    StandardLevel* Level(int levelNumber) const;
    int StoredInt(const std::string& key, int fallback = -1) const;
    std::string EndScoreText() const;

    QuizWorld data;
    MenuController* menus = nullptr;
    QuizMenu* quizMenu = nullptr;
    EndMenu* endMenu = nullptr;
    QuizMenuScene quizScene;
    EndMenuScene endScene;
    StandInQuiz* quiz = nullptr;
    AudioController* audio = nullptr;
    RegionGroup* group = nullptr;
};
