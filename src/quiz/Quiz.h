// The common ground of the two quiz kinds. One run is one frame routine: it asks the selected level
// for its questions, lets the concrete quiz show each question, waits for the player's answer, lets
// the quiz show the answer, and after the last one hands over to the end menu. The quiz menu shows
// the quiz when a run starts and hides it (stopping the run wherever it is) when it is left.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "quiz/ILevel.h"
#include "quiz/IQuiz.h"
#include "quiz/Score.h"

namespace engine {
class Object;
}
class Question;
class Region;

// The flow's calls into store capture and haptics, which are built later; unset members do nothing.
struct QuizHooks {
    // AutoPlayController: whether store capture plays, and its adjustment of the shown time and score.
    std::function<bool()> IsAutoPlaying;
    std::function<void()> ChangeTimeAndScore;
    // AutoPlayController: which captures the running flow makes, the region the find-on-map quiz
    // taps for the question of that index (null beyond its list), and a screenshot of a key.
    std::function<bool()> AllowScreenshots;
    std::function<bool()> AllowAppPreviewRecording;
    std::function<Region*(int questionIndex)> LocationAnswerRegion;
    std::function<void(const std::string& key)> CaptureScreenshot;
    // The settings menu's haptics: a soft impulse for a right answer, a light one for a wrong one.
    std::function<void(bool isCorrect)> HapticImpulse;
};

class Quiz : public engine::Component, public IQuiz {
public:
    static inline QuizHooks hooks;

    // The chosen quiz of the quiz settings as a quiz component, or null.
    static Quiz* Selected();

    engine::Event<> OnBegin;
    engine::Event<> OnFinish;

    ILevel* SelectedLevel() const override { return _selectedLevel; }
    void SetSelectedLevel(ILevel* level) { _selectedLevel = level; }

    // The question on screen, or null between runs.
    ::Question* Question() const { return _question.get(); }
    const ::Score& Score() const { return _score; }
    // Store capture shows scripted results.
    void SetScore(const ::Score& score) { _score = score; }

    void Show();
    void Hide();
    // Starts the run as a routine of its own and ends at once.
    engine::Routine StartTransition();
    bool IsRunning() const { return _quizFlow.IsRunning(); }

    void UpdateScore(::Question& question, Region& region, bool isCorrect);
    // Slides a question element in from the right (isFadeIn) or out to the left, keeping its y.
    engine::Routine QuestionElementMoveLeft(engine::Object* obj, bool isFadeIn, float speed);
    void AllowClicks(bool isAllowed);
    void StartAutoSubmitAnswer();

    // Scripted play: true while the shown question waits for its answer.
    bool IsAwaitingAnswer() const { return _isAwaitingAnswer; }
    // Answers the waiting question the way a player would (a tap, and a submit where the quiz has
    // one), rightly or wrongly; false, with the reason in failure, when it could not.
    virtual bool AnswerCurrentQuestion(bool isCorrect, std::string& failure) = 0;

    // Seconds waited after the last answer before the end menu opens.
    virtual float EndDelay() const = 0;
    // Store capture answers by itself.
    virtual engine::Routine AutoSubmitAnswer() = 0;
    virtual void InitializeQuiz() = 0;
    virtual void TerminateQuiz() = 0;
    virtual engine::Routine DisplayQuestion(::Question& question) = 0;
    virtual engine::Routine DisplayAnswer(::Question& question) = 0;

protected:
    void Awake() override;
    // Store capture: whether it plays and what it captures.
    bool IsAutoPlaying() const;
    static bool AllowsScreenshots() { return hooks.AllowScreenshots && hooks.AllowScreenshots(); }
    static bool AllowsAppPreviewRecording() { return hooks.AllowAppPreviewRecording && hooks.AllowAppPreviewRecording(); }
    static void CaptureScreenshot(const std::string& key) {
        if (hooks.CaptureScreenshot) hooks.CaptureScreenshot(key);
    }

private:
    static engine::Routine QuizFlow(Quiz* quiz);
    void EnableCanvas(bool enabled);

    ILevel* _selectedLevel = nullptr;
    engine::RoutineHandle _quizFlow;
    QuestionList _questions;
    std::shared_ptr<::Question> _question;
    ::Score _score;
    bool _isAwaitingAnswer = false;
};
