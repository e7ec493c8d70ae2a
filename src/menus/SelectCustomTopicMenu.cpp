#include "menus/SelectCustomTopicMenu.h"

#include "menus/MenuController.h"
#include "menus/StartMenu.h"

void SelectCustomTopicMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SelectCustomTopicMenu::HandleShow() {}

Menu* SelectCustomTopicMenu::BackMenu() const {
    return MenuController()->StartMenu();
}
