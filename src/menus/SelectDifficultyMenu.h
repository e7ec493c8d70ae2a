// Shows the level series of the chosen group with the locked levels behind the stored limit;
// select puts the shown level into the quiz and starts it.
#pragma once

#include "menus/Menu.h"

class SelectDifficultyMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
