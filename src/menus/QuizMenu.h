// The screen a quiz runs on: the score line and the timer above the quiz. Entering it counts the
// started game, starts the timer at 0:00 and starts the run; leaving it stops the timer and the
// run wherever it is.
#pragma once

#include "engine/Routine.h"
#include "menus/Menu.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

class QuizMenu : public Menu {
public:
    Menu* BackMenu() const override;

    // The score line and the timer text; the timer sits at (0, 0) of its parent.
    void SetSceneReferences(engine::ui::Text* scoreText, engine::ui::Text* timerText);

    int Correct() const { return _correct; }
    void SetCorrect(int correct);
    int Incorrect() const { return _incorrect; }
    void SetIncorrect(int incorrect);
    int Time() const { return _time; }
    void SetTime(int seconds);

    void StartTimer();
    void StopTimer();
    void UpdateScoreText();

    // From this many seconds on the timer text is wider and moves left to stay in place.
    static constexpr int LongTimeSeconds = 600;
    static constexpr float LongTimeShift = -55;

protected:
    engine::Routine CustomTransitionIn() override;
    engine::Routine CustomTransitionOut() override;

private:
    static engine::Routine TimerIE(QuizMenu* menu);
    void UpdateTimerPosition();

    engine::ui::Text* _scoreText = nullptr;
    engine::ui::Text* _timerText = nullptr;
    engine::RoutineHandle _timer;
    int _correct = 0;
    int _incorrect = 0;
    int _time = 0;
};
