// Picks the regions of a custom quiz, page by page of region groups; start runs the quiz when
// the chosen regions give at least one question.
#pragma once

#include "menus/Menu.h"

class SelectRegionsMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
