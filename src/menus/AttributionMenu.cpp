#include "menus/AttributionMenu.h"

#include "menus/MenuController.h"

void AttributionMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void AttributionMenu::HandleShow() {}

Menu* AttributionMenu::BackMenu() const {
    return MenuController()->PreviousMenu();
}
