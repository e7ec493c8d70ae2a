#include "menus/EndMenu.h"

#include "menus/MenuController.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"

void EndMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void EndMenu::HandleShow() {}

Menu* EndMenu::BackMenu() const {
    if (IsStandardGameModeSelected()) return MenuController()->SelectDifficultyMenu();
    return MenuController()->SelectRegionsMenu();
}
