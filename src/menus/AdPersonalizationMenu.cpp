#include "menus/AdPersonalizationMenu.h"

#include "menus/MenuController.h"
#include "menus/SettingsMenu.h"

void AdPersonalizationMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void AdPersonalizationMenu::HandleShow() {
    // Shown by the start-up sequence there is no current menu yet.
    _entryMenu = MenuController()->CurrentMenu();
}

Menu* AdPersonalizationMenu::BackMenu() const {
    return _entryMenu ? MenuController()->SettingsMenu() : nullptr;
}
