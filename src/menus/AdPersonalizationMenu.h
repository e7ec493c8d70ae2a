// Asks whether advertising may be personalised, at start-up where the answer is required and
// from the settings menu; back returns to the settings menu only when it was opened from there.
#pragma once

#include "menus/Menu.h"

class AdPersonalizationMenu : public Menu {
public:
    Menu* BackMenu() const override;

protected:
    void Awake() override;

private:
    void HandleShow();
    Menu* _entryMenu = nullptr;
};
