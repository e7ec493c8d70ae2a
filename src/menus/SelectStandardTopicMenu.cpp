#include "menus/SelectStandardTopicMenu.h"

#include "menus/MenuController.h"
#include "menus/StartMenu.h"

void SelectStandardTopicMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SelectStandardTopicMenu::HandleShow() {}

Menu* SelectStandardTopicMenu::BackMenu() const {
    return MenuController()->StartMenu();
}
