// Lists the edition's languages with their flags; confirm switches every text to the chosen one
// and returns to the start menu.
#pragma once

#include "menus/Menu.h"

class SelectLanguageMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
};
