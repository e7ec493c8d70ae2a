#include "menus/SelectRegionsMenu.h"

#include "menus/MenuController.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/StartMenu.h"

void SelectRegionsMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SelectRegionsMenu::HandleShow() {}

Menu* SelectRegionsMenu::BackMenu() const {
    if (IsLocationQuizSelected()) return MenuController()->StartMenu();
    if (IsMultipleChoiceQuizSelected()) return MenuController()->SelectCustomTopicMenu();
    return nullptr;
}
