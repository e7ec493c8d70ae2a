/*
 * Runs one menu change at a time as nested routines: a click passes the lock test in ClickButton,
 * ClickButtonTransition holds the lock, and ChangeCurrentMenuTransition swaps the menus between
 * exit and entry. Awake has to list the menus before Start initializes them and loads the region
 * data; a clean load then leads to DelayedShowStartMenu, which settles the ads question before the
 * first menu. The current, previous and next menu are written in the transition alone, so other
 * code reads them and asks for a change instead of setting them.
 */
#include "menus/MenuController.h"

#include "core/GameController.h"
#include "core/RegionsGenerator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/Input.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/AttributionMenu.h"
#include "menus/EndMenu.h"
#include "menus/QuizMenu.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectLanguageMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/MasteryMapMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "platform/DeviceInfo.h"
#include "ui/BackgroundController.h"
#include "ui/SymbolButton.h"

MenuController::MenuController(const SceneReferences& r)
    : _backButton(r.backButton),
      _settingsButton(r.settingsButton),
      _quizMenu(r.quizMenu),
      _selectCustomTopicMenu(r.selectCustomTopicMenu),
      _selectRegionsMenu(r.selectRegionsMenu),
      _endMenu(r.endMenu),
      _selectLanguageMenu(r.selectLanguageMenu),
      _selectDifficultyMenu(r.selectDifficultyMenu),
      _attributionMenu(r.attributionMenu),
      _startMenu(r.startMenu),
      _selectStandardTopicMenu(r.selectStandardTopicMenu),
      _settingsMenu(r.settingsMenu),
      _adPersonalizationMenu(r.adPersonalizationMenu),
      _selectRegionGroupMenu(r.selectRegionGroupMenu), _masteryMapMenu(r.masteryMapMenu) {}

// Clears the slot only while it still points here, so a controller that has since taken it in its
// own Awake stays registered.
MenuController::~MenuController() {
    if (Instance == this) Instance = nullptr;
}

void MenuController::Awake() {
    Instance = this;
    if (_backButton) _backListener = _backButton->OnClick().Add([this] { ClickBackButton(); });
    if (_settingsButton) _settingsListener = _settingsButton->OnClick().Add([this] { ClickSettingsButton(); });
    RegisterMenus();
    // Captures nothing and looks the controller up at call time, so the callback holds no pointer
    // that could outlive it. It turns true only once the quiz menu's entry has ended, because
    // _currentMenu changes last.
    BackgroundController::IsQuizMenuCurrent = [] {
        MenuController* controller = Instance;
        return controller && controller->_quizMenu && controller->_currentMenu == controller->_quizMenu;
    };
}

// The click handlers capture this, so they have to leave the buttons before the controller goes.
// An id of 0 means that no handler was added.
void MenuController::OnDestroy() {
    if (_backButton && _backListener) _backButton->OnClick().Remove(_backListener);
    if (_settingsButton && _settingsListener) _settingsButton->OnClick().Remove(_settingsListener);
    if (Instance == this) {
        Instance = nullptr;
        BackgroundController::IsQuizMenuCurrent = nullptr;
    }
}

// The order here is the order in which Start and DelayedShowStartMenu go through the menus. Unset
// menus are left out, so those loops need no null check.
void MenuController::RegisterMenus() {
    Menu* inOrder[] = {_endMenu,           _quizMenu,           _startMenu,
                       _settingsMenu,      _selectRegionsMenu,  _attributionMenu,
                       _selectLanguageMenu, _selectDifficultyMenu, _adPersonalizationMenu,
                       _selectCustomTopicMenu, _selectStandardTopicMenu, _selectRegionGroupMenu,
                       _masteryMapMenu};
    _menus.clear();
    for (Menu* menu : inOrder)
        if (menu) _menus.push_back(menu);
}

std::string MenuController::MenuName(const Menu* menu) const {
    // Has to come before the table: an unset menu is null there too, so a null argument would
    // otherwise match the first unset entry and return its name.
    if (!menu) return "none";
    struct Named {
        const Menu* menu;
        const char* name;
    };
    const Named names[] = {{_endMenu, "EndMenu"},
                           {_quizMenu, "QuizMenu"},
                           {_startMenu, "StartMenu"},
                           {_settingsMenu, "SettingsMenu"},
                           {_selectRegionsMenu, "SelectRegionsMenu"},
                           {_attributionMenu, "AttributionMenu"},
                           {_selectLanguageMenu, "SelectLanguageMenu"},
                           {_selectDifficultyMenu, "SelectDifficultyMenu"},
                           {_adPersonalizationMenu, "AdPersonalizationMenu"},
                           {_selectCustomTopicMenu, "SelectCustomTopicMenu"},
                           {_selectStandardTopicMenu, "SelectStandardTopicMenu"},
                           {_selectRegionGroupMenu, "SelectRegionGroupMenu"},
                           {_masteryMapMenu, "MasteryMapMenu"}};
    for (const Named& n : names)
        if (n.menu == menu) return n.name;
    return "none";
}

// Menus are initialized first, then the game controller, then the region data is loaded. On a load
// error the start-up routine is not started, so _currentMenu stays null and the back button does
// nothing.
void MenuController::Start() {
    for (Menu* menu : _menus) menu->Initialize();
    if (GameController::Instance) GameController::Instance->Initialize();
    if (RegionsGenerator::Instance) _loadErrors = RegionsGenerator::Instance->InitializeRegionData();
    if (!_loadErrors.Empty()) {
        // The loader has logged every fault; an exception makes the error panel of test builds show them.
        engine::Log::Exception("No menu can be shown without the edition's content.");
        OnLoadFailed.Invoke(_loadErrors);
        return;
    }
    StartRoutine(DelayedShowStartMenu());
}

// Android's back key and the desktop's Escape go back; iOS has no such key.
void MenuController::Update() {
    // The key takes the same path as the corner button, so the click lock and the current menu's
    // BackMenu apply to it as well.
    platform::Platform on = platform::DeviceInfo::Current().platform;
    if ((on == platform::Platform::Android || on == platform::Platform::Desktop) && engine::Input::GetKeyDown(engine::Key::Escape))
        ClickBackButton();
}

// True means that the transition was accepted, not that it has finished. The lock is taken in
// ClickButtonTransition, not here.
bool MenuController::ClickButton(engine::Routine transition) {
    if (!_canClick) return false;
    StartRoutine(ClickButtonTransition(std::move(transition)));
    return true;
}

bool MenuController::ClickButton(const std::function<void()>& action) {
    if (!_canClick) return false;
    if (action) action();
    return true;
}

// A null target is refused before the lock is looked at. The current menu is a valid target: it
// exits and enters again without being hidden.
bool MenuController::ChangeCurrentMenu(Menu* menu, engine::ui::Button* clickedButton, bool isButtonSmall) {
    if (!menu) return false;
    return ClickButton(ChangeCurrentMenuTransition(menu, clickedButton, isButtonSmall));
}

// The lock is released only after the awaited transition has ended, so exit, swap and entry all
// count as one click.
engine::Routine MenuController::ClickButtonTransition(engine::Routine transition) {
    _canClick = false;
    co_await transition;
    _canClick = true;
}

engine::Routine MenuController::ChangeCurrentMenuTransition(Menu* menu, engine::ui::Button* clickedButton,
                                                            bool isButtonSmall) {
    // Set before the event, so its listeners can read both ends of the change: CurrentMenu() is
    // the menu being left and NextMenu() the one to come.
    _nextMenu = menu;
    OnChangeCurrent.Invoke();
    if (_currentMenu) co_await _currentMenu->TransitionOut(clickedButton, isButtonSmall);
    if (menu != _currentMenu) {
        if (_currentMenu) _currentMenu->Hide();
        // A touch screen shows no focus: the button tapped to leave a menu looks as it did
        // before the tap when the menu shows again.
        if (auto* events = engine::ui::EventSystem::Current()) events->SetSelectedObject(nullptr);
        menu->Show();
    }
    // The corner buttons follow the target's flags after the old menu has gone and before the new
    // one enters.
    if (_backButton) _backButton->SetIsVisible(menu->showBackButton);
    if (_settingsButton) _settingsButton->SetIsVisible(menu->showSettingsButton);
    co_await menu->TransitionIn();
    // Moved on only after the entry. Going from the start menu to the settings, CurrentMenu() is
    // still the start menu while the settings fade in; afterwards previous is the start menu,
    // current the settings and next null.
    _previousMenu = _currentMenu;
    _currentMenu = menu;
    _nextMenu = nullptr;
}

void MenuController::ClickBackButton() {
    if (!_currentMenu) return;
    Menu* back = _currentMenu->BackMenu();
    if (!back) return;
    // The sound plays only for an accepted change, so a press during a running transition stays
    // silent.
    if (ChangeCurrentMenu(back, nullptr, false) && hooks.PlayBackButtonAudio) hooks.PlayBackButtonAudio();
}

void MenuController::ClickSettingsButton() {
    if (ChangeCurrentMenu(_settingsMenu, nullptr, false) && hooks.PlayChangeMenuAudio) hooks.PlayChangeMenuAudio();
}

bool MenuController::HasPersonalizedAdsAnswer() const {
    // Asks whether an answer exists, not what it is: a stored "no" counts as answered.
    return !hooks.GetIsShowPersonalizedAds || hooks.GetIsShowPersonalizedAds().has_value();
}

engine::Routine MenuController::DelayedShowStartMenu() {
    if (RegionsGenerator::Instance) RegionsGenerator::Instance->DestroyFlowerAndBirdOptions();
    co_await engine::NextFrame{};

    if (hooks.InitializeScrollers) hooks.InitializeScrollers();
    // Switches off every menu's components before the first one is shown. The scrollers are
    // prepared ahead of this.
    for (Menu* menu : _menus) menu->InitalizeComponents();

    // Answered before the check below, which could otherwise end the routine at the ads question.
    if (GameController::IsAutoPlayTestBuild && hooks.SetIsShowPersonalizedAds) hooks.SetIsShowPersonalizedAds(false);

    // With an answer this block is skipped. Without one, iOS goes straight to the question;
    // elsewhere the consent check is awaited first, and if no consent is required the answer is
    // set to true without asking.
    if (!HasPersonalizedAdsAnswer()) {
        if (platform::DeviceInfo::Current().platform != platform::Platform::IOS) {
            if (hooks.WaitForRequiresConsent) co_await hooks.WaitForRequiresConsent();
            bool requiresConsent = hooks.RequiresConsent && hooks.RequiresConsent();
            if (!requiresConsent && hooks.SetIsShowPersonalizedAds) hooks.SetIsShowPersonalizedAds(true);
        }
        // Checked again because the lines above may just have set the answer. If it is still open,
        // the routine ends here and neither initializes the ads nor shows the start menu.
        if (!HasPersonalizedAdsAnswer()) {
            SetCurrentMenu(_adPersonalizationMenu);
            co_return;
        }
    }

    if (hooks.AdControllerInitialize) hooks.AdControllerInitialize();
    co_await engine::WaitSeconds{0.5f};
    // If the recording hook is unset, an auto-play build shows the start menu like any other.
    if (GameController::IsAutoPlayTestBuild && hooks.StartAppPreviewRecordings1)
        hooks.StartAppPreviewRecordings1();
    else
        SetCurrentMenu(_startMenu);
}
