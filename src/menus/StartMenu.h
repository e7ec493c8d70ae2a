// The first menu a player sees and the root of the back chain: it offers the two kinds of quiz
// (find on map, multiple choice) and the two ways to play (standard levels, custom quiz), and
// its continue button leads on to the menu those choices need.
#pragma once

#include "menus/Menu.h"

class StartMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
