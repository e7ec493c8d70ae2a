#include "menus/SelectRegionGroupMenu.h"

#include "menus/MenuController.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/StartMenu.h"

void SelectRegionGroupMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SelectRegionGroupMenu::HandleShow() {}

Menu* SelectRegionGroupMenu::BackMenu() const {
    if (IsLocationQuizSelected()) return MenuController()->StartMenu();
    if (IsMultipleChoiceQuizSelected()) return MenuController()->SelectStandardTopicMenu();
    return nullptr;
}
