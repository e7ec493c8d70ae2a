/*
 * Copies the current "photoBy" translation into the photographer titles on each show and hands the
 * title to a fade when the menu comes in.
 */
#include "menus/AttributionMenu.h"

#include "core/AttributionController.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Translation.h"
#include "engine/ui/Text.h"
#include "menus/MenuController.h"
#include "ui/Transitions.h"

void AttributionMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
}

void AttributionMenu::HandleShow() {
    AttributionController* credits = AttributionController::Instance;
    ::GameTranslations* translations = GameTranslations();
    // Without the credits, the table or the key, the titles keep the text they have.
    if (!credits || !translations || !translations->HasKey("photoBy")) return;
    std::string photographerTitle = translations->GetTranslation("photoBy").GetString();
    for (engine::ui::Text* title : credits->photographerTitles) title->SetText(photographerTitle);
}

engine::Routine AttributionMenu::CustomTransitionIn() {
    engine::Object* title = GameController() ? GameController()->m8_Title_PhotoCredits : nullptr;
    // An empty routine stands for no animation when the title object is missing.
    if (!title) return {};
    return Transitions::FadeTextLerp(title, 0, 1, 8, false);
}

Menu* AttributionMenu::BackMenu() const {
    return MenuController()->PreviousMenu();
}
