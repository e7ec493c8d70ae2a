// The base of every screen of the game except the map: a component on an object that carries its
// own canvas. A menu is never deactivated; hiding switches off its canvas, the canvas's touches
// and every text and scroll view below it. It knows where back leads and how it enters and exits.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine::ui {
class Button;
class Canvas;
class ScrollView;
class Text;
}  // namespace engine::ui
class GameController;
class GameTranslations;
class MenuController;
class RegionsGenerator;

class Menu : public engine::Component {
public:
    bool showBackButton = false;
    bool showSettingsButton = false;
    engine::Event<> OnShow;
    engine::Event<> OnHide;

    // The menu back leads to, or null when back does nothing.
    virtual Menu* BackMenu() const = 0;

    engine::ui::Canvas* Canvas();
    // Every text and scroll view below the menu, gathered once on first use.
    const std::vector<engine::ui::Text*>& RichTexts();
    const std::vector<engine::ui::ScrollView*>& ScrollViews();

    // Buttons faded in one after the other at the end of the entry, and buttons kept hidden.
    std::vector<engine::ui::Button*> PrimaryButtons;
    std::vector<engine::ui::Button*> HiddenButtons;

    void Initialize();
    void InitalizeComponents() { EnableComponents(false); }
    void EnableComponents(bool isEnable);
    void Show();
    void Hide();

    engine::Routine TransitionIn();
    engine::Routine TransitionOut(engine::ui::Button* clickedButton, bool isButtonSmall);
    engine::Routine SmallMenuButtonFade(engine::Object* obj, float pressScale, float speed);
    engine::Routine MenuButtonFade(engine::Object* buttonObj, bool isFadeIn, bool isScale);

    static constexpr float PrimaryButtonPause = 0.15f;

protected:
    // Run by the entry between hiding the buttons and fading in the primary ones, and by the exit
    // after the clicked button faded out. An empty routine runs nothing.
    virtual engine::Routine CustomTransitionIn() { return {}; }
    virtual engine::Routine CustomTransitionOut() { return {}; }

    ::GameController* GameController() const;
    ::RegionsGenerator* RegionsGenerator() const;
    ::GameTranslations* GameTranslations() const;
    ::MenuController* MenuController() const;

    // The choices of the quiz settings the back chain depends on.
    bool IsLocationQuizSelected() const;
    bool IsMultipleChoiceQuizSelected() const;
    bool IsStandardGameModeSelected() const;

private:
    engine::Routine FadeOutClickedButton(engine::ui::Button* clickedButton, bool isButtonSmall);
    engine::Routine FadeInPrimaryButtons();

    engine::ui::Canvas* _canvas = nullptr;
    std::vector<engine::ui::Text*> _richTexts;
    std::vector<engine::ui::ScrollView*> _scrollViews;
    bool _richTextsGathered = false;
    bool _scrollViewsGathered = false;
};
