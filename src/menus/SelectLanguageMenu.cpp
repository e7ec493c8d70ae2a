#include "menus/SelectLanguageMenu.h"

#include "menus/MenuController.h"
#include "menus/SettingsMenu.h"

void SelectLanguageMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SelectLanguageMenu::HandleShow() {}

Menu* SelectLanguageMenu::BackMenu() const {
    return MenuController()->SettingsMenu();
}
