// Knows every menu and switches from one to the next: the current menu exits, the next one is
// shown and enters, and while that runs the click lock refuses every other change. It drives the
// back and settings corner buttons (and the device's back key on Android) and runs the start-up
// that leads from loading the content to the first menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ContentError.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "menus/MenuHooks.h"

namespace engine::ui {
class Button;
}
class AdPersonalizationMenu;
class AttributionMenu;
class EndMenu;
class Menu;
class QuizMenu;
class SelectCustomTopicMenu;
class SelectDifficultyMenu;
class SelectLanguageMenu;
class SelectRegionGroupMenu;
class MasteryMapMenu;
class SelectRegionsMenu;
class SelectStandardTopicMenu;
class SettingsMenu;
class StartMenu;
class SymbolButton;

class MenuController : public engine::Component {
public:
    // What the scene gives the controller; every member is expected to be set.
    struct SceneReferences {
        SymbolButton* backButton = nullptr;
        SymbolButton* settingsButton = nullptr;
        ::QuizMenu* quizMenu = nullptr;
        ::SelectCustomTopicMenu* selectCustomTopicMenu = nullptr;
        ::SelectRegionsMenu* selectRegionsMenu = nullptr;
        ::EndMenu* endMenu = nullptr;
        ::SelectLanguageMenu* selectLanguageMenu = nullptr;
        ::SelectDifficultyMenu* selectDifficultyMenu = nullptr;
        ::AttributionMenu* attributionMenu = nullptr;
        ::StartMenu* startMenu = nullptr;
        ::SelectStandardTopicMenu* selectStandardTopicMenu = nullptr;
        ::SettingsMenu* settingsMenu = nullptr;
        ::AdPersonalizationMenu* adPersonalizationMenu = nullptr;
        ::SelectRegionGroupMenu* selectRegionGroupMenu = nullptr;
        ::MasteryMapMenu* masteryMapMenu = nullptr;
    };

    static inline MenuController* Instance = nullptr;
    static MenuController* GetInstance() { return Instance; }

    explicit MenuController(const SceneReferences& references);
    ~MenuController() override;

    engine::Event<> OnChangeCurrent;
    // Raised on the first frame when the edition could not be loaded; no menu is shown then.
    engine::Event<const ContentErrors&> OnLoadFailed;
    MenuHooks hooks;

    SymbolButton* BackButton() const { return _backButton; }
    SymbolButton* SettingsButton() const { return _settingsButton; }
    ::QuizMenu* QuizMenu() const { return _quizMenu; }
    ::SelectCustomTopicMenu* SelectCustomTopicMenu() const { return _selectCustomTopicMenu; }
    ::SelectRegionsMenu* SelectRegionsMenu() const { return _selectRegionsMenu; }
    ::EndMenu* EndMenu() const { return _endMenu; }
    ::SelectLanguageMenu* SelectLanguageMenu() const { return _selectLanguageMenu; }
    ::SelectDifficultyMenu* SelectDifficultyMenu() const { return _selectDifficultyMenu; }
    ::AttributionMenu* AttributionMenu() const { return _attributionMenu; }
    ::StartMenu* StartMenu() const { return _startMenu; }
    ::SelectStandardTopicMenu* SelectStandardTopicMenu() const { return _selectStandardTopicMenu; }
    ::SettingsMenu* SettingsMenu() const { return _settingsMenu; }
    ::AdPersonalizationMenu* AdPersonalizationMenu() const { return _adPersonalizationMenu; }
    ::SelectRegionGroupMenu* SelectRegionGroupMenu() const { return _selectRegionGroupMenu; }
    ::MasteryMapMenu* MasteryMapMenu() const { return _masteryMapMenu; }

    Menu* CurrentMenu() const { return _currentMenu; }
    // A change with no clicked button; whether it was accepted is not reported.
    void SetCurrentMenu(Menu* menu) { ChangeCurrentMenu(menu, nullptr, false); }
    Menu* PreviousMenu() const { return _previousMenu; }
    Menu* NextMenu() const { return _nextMenu; }
    bool CanClick() const { return _canClick; }
    void SetCanClick(bool canClick) { _canClick = canClick; }

    // Every menu, in registration order.
    const std::vector<Menu*>& Menus() const { return _menus; }
    // The class name of a registered menu ("StartMenu"), or "none".
    std::string MenuName(const Menu* menu) const;

    // Refused (false) while the click lock is taken; otherwise runs the transition under the lock.
    bool ClickButton(engine::Routine transition);
    // Refused while the lock is taken; otherwise runs the action at once without taking the lock.
    bool ClickButton(const std::function<void()>& action);
    bool ChangeCurrentMenu(Menu* menu, engine::ui::Button* clickedButton, bool isButtonSmall);

    engine::Routine DelayedShowStartMenu();

    // The load's outcome; empty until the first frame and when the edition loaded.
    const ContentErrors& LoadErrors() const { return _loadErrors; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ClickButtonTransition(engine::Routine transition);
    engine::Routine ChangeCurrentMenuTransition(Menu* menu, engine::ui::Button* clickedButton, bool isButtonSmall);
    void ClickBackButton();
    void ClickSettingsButton();
    void RegisterMenus();
    bool HasPersonalizedAdsAnswer() const;

    SymbolButton* _backButton = nullptr;
    SymbolButton* _settingsButton = nullptr;
    ::QuizMenu* _quizMenu = nullptr;
    ::SelectCustomTopicMenu* _selectCustomTopicMenu = nullptr;
    ::SelectRegionsMenu* _selectRegionsMenu = nullptr;
    ::EndMenu* _endMenu = nullptr;
    ::SelectLanguageMenu* _selectLanguageMenu = nullptr;
    ::SelectDifficultyMenu* _selectDifficultyMenu = nullptr;
    ::AttributionMenu* _attributionMenu = nullptr;
    ::StartMenu* _startMenu = nullptr;
    ::SelectStandardTopicMenu* _selectStandardTopicMenu = nullptr;
    ::SettingsMenu* _settingsMenu = nullptr;
    ::AdPersonalizationMenu* _adPersonalizationMenu = nullptr;
    ::SelectRegionGroupMenu* _selectRegionGroupMenu = nullptr;
    ::MasteryMapMenu* _masteryMapMenu = nullptr;
    Menu* _currentMenu = nullptr;
    Menu* _previousMenu = nullptr;
    Menu* _nextMenu = nullptr;
    std::vector<Menu*> _menus;
    bool _canClick = true;

    ContentErrors _loadErrors;
    engine::Event<>::Id _backListener = 0;
    engine::Event<>::Id _settingsListener = 0;
};
