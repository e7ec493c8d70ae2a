// Chooses the question and answer topics of a custom multiple-choice quiz before its regions are
// picked.
#pragma once

#include "menus/Menu.h"

class SelectCustomTopicMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
