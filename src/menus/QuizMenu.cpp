/*
 * Keeps the score and the time of a quiz run and ties the run to the menu's entry and exit. The
 * setters store a value and redraw its text at once, so the quiz can report through them without a
 * separate refresh. The entry resets all three values before it starts the selected quiz, and the
 * timer routine counts until StopTimer ends it.
 */
#include "menus/QuizMenu.h"

#include <string>

#include "core/PreferenceKey.h"
#include "core/Utilities.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "menus/MenuController.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "platform/PreferenceStore.h"
#include "quiz/Quiz.h"
#include "quiz/RegionScore.h"

Menu* QuizMenu::BackMenu() const {
    if (IsStandardGameModeSelected()) return MenuController()->SelectDifficultyMenu();
    return MenuController()->SelectRegionsMenu();
}

void QuizMenu::SetSceneReferences(engine::ui::Text* scoreText, engine::ui::Text* timerText) {
    _scoreText = scoreText;
    _timerText = timerText;
}

void QuizMenu::SetCorrect(int correct) {
    _correct = correct;
    UpdateScoreText();
}

void QuizMenu::SetIncorrect(int incorrect) {
    _incorrect = incorrect;
    UpdateScoreText();
}

void QuizMenu::SetTime(int seconds) {
    _time = seconds;
    if (_timerText) _timerText->SetText(Utilities::ConvertSecToMinSec(_time));
    UpdateTimerPosition();
}

void QuizMenu::UpdateScoreText() {
    if (_scoreText)
        _scoreText->SetText("<sprite=0>" + std::to_string(_correct) + "   <sprite=1>" + std::to_string(_incorrect));
}

void QuizMenu::UpdateTimerPosition() {
    if (!_timerText) return;
    // 599 seconds keep the text at x 0; 600 seconds move it to -55.
    float x = _time >= LongTimeSeconds ? LongTimeShift : 0;
    _timerText->GetObject().Transform().SetLocalPosition({x, 0, 0});
}

void QuizMenu::StartTimer() {
    // Ends a timer that still runs, so that two routines never count the same seconds.
    StopTimer();
    _timer = StartRoutine(TimerIE(this));
}

void QuizMenu::StopTimer() {
    if (_timer.IsRunning()) StopRoutine(_timer);
    _timer = {};
}

engine::Routine QuizMenu::TimerIE(QuizMenu* menu) {
    menu->SetTime(-1);
    menu->SetTime(menu->Time() + 1);
    for (;;) {
        co_await engine::WaitSeconds{1};
        menu->SetTime(menu->Time() + 1);
    }
}

engine::Routine QuizMenu::CustomTransitionIn() {
    SetTime(0);
    SetCorrect(0);
    SetIncorrect(0);
    StartTimer();
    UpdateTimerPosition();
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    store.SetInt(PreferenceKey::NumberOfGamesStarted, store.GetInt(PreferenceKey::NumberOfGamesStarted, 0) + 1);
    // The run's answers change the regions' results: every score reads them afresh afterwards.
    RegionScore::ResetAll();
    // The entry lasts until the quiz's start transition is over; the timer is already running by
    // then.
    if (Quiz* quiz = Quiz::Selected()) {
        quiz->Show();
        co_await quiz->StartTransition();
    }
}

engine::Routine QuizMenu::CustomTransitionOut() {
    // The timer stops first, and the quiz is hidden a frame later.
    StopTimer();
    co_await engine::NextFrame{};
    if (Quiz* quiz = Quiz::Selected()) quiz->Hide();
}
