// The result of a finished run: the score, a new high score or level-up, and the way on to the
// next level, a restart or the picture credits.
#pragma once

#include "menus/Menu.h"

class EndMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
