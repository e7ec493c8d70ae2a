// The screen a quiz runs on: it counts the started game, keeps the run's time and hands over to
// the end menu when the last question is answered.
#pragma once

#include "menus/Menu.h"

class QuizMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
