#include "menus/SettingsMenu.h"

#include "menus/MenuController.h"

void SettingsMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SettingsMenu::HandleShow() {}

Menu* SettingsMenu::BackMenu() const {
    return _entryMenu;
}

void SettingsMenu::UpdateEntryMenu() { _entryMenu = MenuController()->CurrentMenu(); }
