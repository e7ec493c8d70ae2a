#include "menus/StartMenu.h"

#include "menus/MenuController.h"

void StartMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void StartMenu::HandleShow() {}

Menu* StartMenu::BackMenu() const {
    return nullptr;
}
