#include "menus/QuizMenu.h"

#include "menus/MenuController.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"

void QuizMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void QuizMenu::HandleShow() {}

Menu* QuizMenu::BackMenu() const {
    if (IsStandardGameModeSelected()) return MenuController()->SelectDifficultyMenu();
    return MenuController()->SelectRegionsMenu();
}
