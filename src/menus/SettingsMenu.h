// Sound, language and advertising choices, opened from the settings corner button of any menu;
// back returns to the menu it was opened from, also after a detour through the language menu.
#pragma once

#include "menus/Menu.h"

class SettingsMenu : public Menu {
public:
    Menu* BackMenu() const override;
    // Records the current menu as the back target; attached to every click of the settings button,
    // ahead of the controller's own listener.
    void UpdateEntryMenu();

protected:
    void Awake() override;

private:
    void HandleShow();
    Menu* _entryMenu = nullptr;
};
