/*
 * Gives menus their shared showing, hiding and transitions. Show and Hide switch the canvas, texts
 * and scroll views together and tell the listeners; the transitions are coroutines that run a
 * menu's custom step along with the button fades. Components are looked up on first use and kept,
 * and the fades themselves are passed on to MenuButtonFade.
 */
#include "menus/Menu.h"

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/MenuButtonFade.h"
#include "menus/MenuController.h"

// Looked up on first use. A missing canvas is not remembered, so the next call searches again, and
// callers have to handle null.
engine::ui::Canvas* Menu::Canvas() {
    if (!_canvas) _canvas = GetComponent<engine::ui::Canvas>();
    return _canvas;
}

// A separate flag marks the search as done, so a menu without texts is not searched again. Texts
// added after the first call are not in the list.
const std::vector<engine::ui::Text*>& Menu::RichTexts() {
    if (!_richTextsGathered) {
        _richTexts = GetObject().GetComponentsInChildren<engine::ui::Text>(true);
        _richTextsGathered = true;
    }
    return _richTexts;
}

const std::vector<engine::ui::ScrollView*>& Menu::ScrollViews() {
    if (!_scrollViewsGathered) {
        _scrollViews = GetObject().GetComponentsInChildren<engine::ui::ScrollView>(true);
        _scrollViewsGathered = true;
    }
    return _scrollViews;
}

// Turns off drawing and touch only; it neither gathers the component lists nor tells the hide
// listeners.
void Menu::Initialize() {
    if (engine::ui::Canvas* canvas = Canvas()) {
        canvas->SetEnabled(false);
        canvas->SetRaycasterEnabled(false);
    }
}

void Menu::EnableComponents(bool isEnable) {
    if (engine::ui::Canvas* canvas = Canvas()) {
        canvas->SetEnabled(isEnable);
        canvas->SetRaycasterEnabled(isEnable);
    }
    for (engine::ui::Text* text : RichTexts()) text->SetEnabled(isEnable);
    for (engine::ui::ScrollView* view : ScrollViews()) view->SetEnabled(isEnable);
}

void Menu::Show() {
    // Comes before the event, so show listeners work on enabled components.
    EnableComponents(true);
    OnShow.Invoke();
}

void Menu::Hide() {
    // The canvas goes off first, so the menu neither draws nor takes touches while the listeners
    // run.
    if (engine::ui::Canvas* canvas = Canvas()) {
        canvas->SetEnabled(false);
        canvas->SetRaycasterEnabled(false);
    }
    // Listeners still find their texts and scroll views enabled.
    OnHide.Invoke();
    EnableComponents(false);
}

engine::Routine Menu::TransitionIn() {
    // Both lists are switched off before the first wait, so no button shows during the custom
    // transition. Only the primary ones are brought back here; the hidden ones stay off until
    // other code activates them.
    for (engine::ui::Button* button : HiddenButtons)
        if (button) button->GetObject().SetActive(false);
    for (engine::ui::Button* button : PrimaryButtons)
        if (button) button->GetObject().SetActive(false);
    co_await CustomTransitionIn();
    co_await FadeInPrimaryButtons();
}

engine::Routine Menu::TransitionOut(engine::ui::Button* clickedButton, bool isButtonSmall) {
    co_await FadeOutClickedButton(clickedButton, isButtonSmall);
    co_await CustomTransitionOut();
}

engine::Routine Menu::FadeOutClickedButton(engine::ui::Button* clickedButton, bool isButtonSmall) {
    // Without a clicked button there is neither sound nor fade, and TransitionOut goes straight on
    // to its custom step.
    if (!clickedButton) co_return;
    if (::MenuController* controller = MenuController(); controller && controller->hooks.PlayChangeMenuAudio)
        controller->hooks.PlayChangeMenuAudio();
    if (isButtonSmall)
        co_await SmallMenuButtonFade(&clickedButton->GetObject(), 0.9f, 8);
    else
        co_await MenuButtonFade(&clickedButton->GetObject(), false, true);
}

engine::Routine Menu::FadeInPrimaryButtons() {
    // A copy: a listener of the entry may replace the list while the buttons fade in.
    std::vector<engine::ui::Button*> buttons = PrimaryButtons;
    // Each pause ends a fade and a pause after the previous button appeared, not after a wait
    // rounded up to whole frames, so the buttons keep their rhythm at any frame rate.
    double due = engine::Time::TimeSinceStart();
    // The time from one button's appearance to the next. With a step of 0.25 s and a fade of 0.2
    // s, the first wait is 0.05 s; if it overruns to 0.26, the second fade ends at 0.46 and the
    // next wait is only 0.04, up to the due time of 0.5.
    float step = 1 / ::MenuButtonFade::FadeInSpeed + PrimaryButtonPause;
    for (engine::ui::Button* button : buttons) {
        // A null entry is skipped without adding a step, so it leaves no gap in the rhythm.
        if (!button) continue;
        button->GetObject().SetActive(true);
        co_await MenuButtonFade(&button->GetObject(), true, true);
        due += step;
        // When a fade ends past its due time there is no wait, and the next button follows at once
        // to catch up.
        if (double left = due - engine::Time::TimeSinceStart(); left > 1e-6) co_await engine::WaitSeconds{static_cast<float>(left)};
    }
}

engine::Routine Menu::SmallMenuButtonFade(engine::Object* obj, float pressScale, float speed) {
    return ::MenuButtonFade::SmallFade(obj, pressScale, speed);
}

engine::Routine Menu::MenuButtonFade(engine::Object* buttonObj, bool isFadeIn, bool isScale) {
    return ::MenuButtonFade::Fade(*this, buttonObj, isFadeIn, isScale);
}

::GameController* Menu::GameController() const { return ::GameController::Instance; }
::RegionsGenerator* Menu::RegionsGenerator() const { return ::RegionsGenerator::Instance; }
::GameTranslations* Menu::GameTranslations() const { return ::GameTranslations::Instance; }
::MenuController* Menu::MenuController() const { return ::MenuController::Instance; }

bool Menu::IsLocationQuizSelected() const {
    const IQuiz* selected = GameController()->QuizSettings().Quiz;
    // The null test keeps "nothing selected" from matching a location quiz that is itself null.
    return selected && selected == GameController()->LocationQuiz();
}

bool Menu::IsMultipleChoiceQuizSelected() const {
    const IQuiz* selected = GameController()->QuizSettings().Quiz;
    return selected && selected == GameController()->MultipleChoiceQuiz();
}

bool Menu::IsStandardGameModeSelected() const {
    return GameController()->QuizSettings().GameMode == GameController()->StandardGameMode();
}
