#include "menus/SelectDifficultyMenu.h"

#include "core/GameController.h"
#include "menus/MenuController.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/StartMenu.h"

void SelectDifficultyMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void SelectDifficultyMenu::HandleShow() {}

Menu* SelectDifficultyMenu::BackMenu() const {
    if (GameController()->EnableSelectRegionGroupMenu()) return MenuController()->SelectRegionGroupMenu();
    if (IsLocationQuizSelected()) return MenuController()->StartMenu();
    if (IsMultipleChoiceQuizSelected()) return MenuController()->SelectStandardTopicMenu();
    return nullptr;
}
