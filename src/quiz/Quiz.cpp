/*
 * Runs a quiz as one coroutine: it generates the questions of the selected level, then displays
 * each, waits until a region has been selected, displays the answer, and finally hands over to the
 * end menu. How questions and answers look is left to the derived class. Clicks are locked except
 * while an answer is awaited, and hiding the quiz cancels the run.
 */
#include "quiz/Quiz.h"

#include <algorithm>

#include "core/GameController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/StartMenu.h"
#include "quiz/AnswerHistory.h"
#include "quiz/AudioController.h"
#include "quiz/Question.h"
#include "ui/SymbolButton.h"
#include "ui/Transitions.h"

// Null without a game controller, and also when the configured object is not a Quiz, as the
// dynamic_cast then fails.
Quiz* Quiz::Selected() {
    if (!GameController::Instance) return nullptr;
    return dynamic_cast<Quiz*>(GameController::Instance->QuizSettings().Quiz);
}

void Quiz::Awake() { EnableCanvas(false); }

void Quiz::EnableCanvas(bool enabled) {
    if (auto* canvas = GetComponent<engine::ui::Canvas>()) {
        canvas->SetEnabled(enabled);
        canvas->SetRaycasterEnabled(enabled);
    }
}

bool Quiz::IsAutoPlaying() const { return hooks.IsAutoPlaying && hooks.IsAutoPlaying(); }

void Quiz::Show() {
    EnableCanvas(true);
    InitializeQuiz();
}

void Quiz::Hide() {
    // The flow is stopped before the questions are dropped, so that it cannot resume and carry on
    // with a run that has been cleared.
    if (_quizFlow.IsRunning()) StopRoutine(_quizFlow);
    _quizFlow = {};
    _questions.clear();
    _question.reset();
    _isAwaitingAnswer = false;
    EnableCanvas(false);
    TerminateQuiz();
}

// Finishes at once, so whoever awaits the transition does not wait for the whole quiz. The handle
// is kept for Hide to stop the flow.
engine::Routine Quiz::StartTransition() {
    _quizFlow = StartRoutine(QuizFlow(this));
    co_return;
}

engine::Routine Quiz::QuizFlow(Quiz* quiz) {
    quiz->OnBegin.Invoke();
    quiz->_score = ::Score(0, 0, 0);
    quiz->AllowClicks(false);
    quiz->_questions = quiz->_selectedLevel ? quiz->_selectedLevel->GenerateQuestions() : QuestionList{};
    MenuController* menus = MenuController::Instance;
    // all_of is true for an empty list, so a quiz without a selected level passes this check,
    // skips the loop and goes on to the end menu.
    bool complete = std::all_of(quiz->_questions.begin(), quiz->_questions.end(),
                                [](const auto& question) { return question && question->Topic() && question->OptionTopic(); });
    if (!complete) {
        // A quiz without its topics has nothing to ask: back to the start rather than a blank screen.
        engine::Log::Error("The quiz has questions without a question or answer topic; it does not start");
        quiz->_questions.clear();
        if (menus) {
            // Clicks were locked at the start of the flow; without this the start menu would open
            // with them still locked.
            menus->SetCanClick(true);
            menus->ChangeCurrentMenu(menus->StartMenu(), nullptr, false);
        }
        co_return;
    }

    for (std::size_t i = 0; i < quiz->_questions.size(); ++i) {
        std::shared_ptr<::Question> question = quiz->_questions[i];
        quiz->_question = question;
        if (hooks.ChangeTimeAndScore) hooks.ChangeTimeAndScore();
        co_await quiz->DisplayQuestion(*question);

        quiz->AllowClicks(true);
        if (quiz->IsAutoPlaying()) quiz->StartAutoSubmitAnswer();
        quiz->_isAwaitingAnswer = true;
        // A plain pointer (the routine's own shared pointer keeps the question): GCC 12 may destroy
        // an awaited temporary twice, so what its condition captures must be trivially destructible.
        const ::Question* asked = question.get();
        co_await engine::WaitUntil{[asked] { return asked->SelectedRegion() != nullptr; }};
        quiz->_isAwaitingAnswer = false;

        quiz->AllowClicks(false);
        co_await quiz->DisplayAnswer(*question);
    }

    // The time is taken before the end delay, which therefore does not count towards it.
    if (menus && menus->QuizMenu()) quiz->_score.SetTime(menus->QuizMenu()->Time());
    co_await engine::WaitSeconds{quiz->EndDelay()};

    quiz->OnFinish.Invoke();
    if (menus) {
        menus->SetCanClick(true);
        menus->ChangeCurrentMenu(menus->EndMenu(), nullptr, false);
    }
}

void Quiz::AllowClicks(bool isAllowed) {
    MenuController* menus = MenuController::Instance;
    if (!menus) return;
    menus->SetCanClick(isAllowed);
    if (!IsAutoPlaying() && menus->BackButton()) menus->BackButton()->SetIsVisible(isAllowed);
}

void Quiz::StartAutoSubmitAnswer() { StartRoutine(AutoSubmitAnswer()); }

// The caller's verdict is taken as it is and not compared with the question's region, so a
// different region can be scored as right.
void Quiz::UpdateScore(::Question& question, Region& region, bool isCorrect) {
    QuizMenu* quizMenu = MenuController::Instance ? MenuController::Instance->QuizMenu() : nullptr;
    if (isCorrect) {
        _score.IncrementCorrect();
        if (quizMenu) quizMenu->SetCorrect(_score.Correct);
    } else {
        _score.IncrementIncorrect();
        if (quizMenu) quizMenu->SetIncorrect(_score.Incorrect);
    }
    if (AudioController* audio = AudioController::Instance) {
        if (isCorrect) audio->PlayCorrectAudio();
        else audio->PlayIncorrectAudio();
    }
    if (hooks.HapticImpulse) hooks.HapticImpulse(isCorrect);
    AnswerHistory::UpdatePreviousAnswersScores(question, region, isCorrect);
}

// The object's own x is ignored: it enters from 1400 to -1.4 or leaves from -1.4 to -1400, keeping
// y and z. The movement runs as its own routine, so awaiting this one takes a single frame and not
// the whole slide.
engine::Routine Quiz::QuestionElementMoveLeft(engine::Object* obj, bool isFadeIn, float speed) {
    engine::Vector3 position = obj->Transform().LocalPosition();
    engine::Vector3 start{isFadeIn ? 1400.f : -1.4f, position.y, position.z};
    engine::Vector3 end{isFadeIn ? -1.4f : -1400.f, position.y, position.z};
    StartRoutine(Transitions::MoveObjectByVector(obj, start, end, speed));
    co_await engine::NextFrame{};
}
