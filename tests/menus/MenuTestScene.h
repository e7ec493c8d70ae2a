// A scene with the game controller, every menu on its own canvas, the two corner buttons and the
// menu controller, stepped at a fixed 1/30 s. Menu classes can be swapped for test doubles that
// derive from them; sounds are counted through the controller's hooks.
#pragma once

#include <functional>
#include <string>

#include "core/GameController.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/AttributionMenu.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectLanguageMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "platform/DeviceInfo.h"
#include "ui/SymbolButton.h"

// The constructor leaves start-up still to be run: no frame is stepped until a test asks for it.
// Hooks, preferences and buttons can therefore be set up in between.
class MenuTestScene {
public:
    static constexpr float FrameSeconds = 1.f / 30.f;

    // The start menu may be replaced by a double (it must derive from StartMenu), given before the
    // controller exists.
    explicit MenuTestScene(const std::function<StartMenu*(engine::Object*)>& makeStartMenu = nullptr) {
        // Clock and input are reached through static calls and outlive a scene, so each scene
        // starts by resetting them.
        engine::Time::Reset();
        engine::Input::Reset();
        // A test for another platform has to set it after constructing the scene, or this line
        // overwrites it.
        platform::DeviceInfo::Current().platform = platform::Platform::Desktop;
        game = engine::Object::Create("GameController")->AddComponent<GameController>();

        MenuController::SceneReferences r;
        // A replaced start menu does not pass through Add, so its maker decides about the two
        // corner button flags.
        r.startMenu = makeStartMenu ? makeStartMenu(MenuObject("StartMenu")) : Add<StartMenu>("StartMenu", false, true);
        r.selectStandardTopicMenu = Add<SelectStandardTopicMenu>("SelectStandardTopicMenu", true, true);
        r.selectCustomTopicMenu = Add<SelectCustomTopicMenu>("SelectCustomTopicMenu", true, true);
        r.selectRegionGroupMenu = Add<SelectRegionGroupMenu>("SelectRegionGroupMenu", true, true);
        r.selectDifficultyMenu = Add<SelectDifficultyMenu>("SelectDifficultyMenu", true, true);
        r.selectRegionsMenu = Add<SelectRegionsMenu>("SelectRegionsMenu", true, true);
        r.quizMenu = Add<QuizMenu>("QuizMenu", true, false);
        r.endMenu = Add<EndMenu>("EndMenu", true, false);
        r.settingsMenu = Add<SettingsMenu>("SettingsMenu", true, false);
        r.selectLanguageMenu = Add<SelectLanguageMenu>("SelectLanguageMenu", true, false);
        r.adPersonalizationMenu = Add<AdPersonalizationMenu>("AdPersonalizationMenu", false, false);
        r.attributionMenu = Add<AttributionMenu>("AttributionMenu", true, false);

        // The corner buttons sit on a canvas of their own, so switching off a menu's canvas does
        // not take them along.
        engine::Object* frame = engine::Object::CreateRect("FrameCanvas");
        frame->AddComponent<engine::ui::Canvas>();
        r.backButton = engine::Object::CreateRect("BackButton", frame)->AddComponent<SymbolButton>();
        r.settingsButton = engine::Object::CreateRect("SettingsButton", frame)->AddComponent<SymbolButton>();
        // The lambda copies this pointer because the references struct is local to the constructor
        // and is gone when a click comes.
        SettingsMenu* settings = r.settingsMenu;
        r.settingsButton->OnClick().Add([settings] { settings->UpdateEntryMenu(); });

        controller = engine::Object::Create("MenuController")->AddComponent<MenuController>(r);
        // Both hooks capture this, so the scene object has to stay at its address while the
        // controller can call them.
        controller->hooks.PlayChangeMenuAudio = [this] { ++changeMenuSounds; };
        controller->hooks.PlayBackButtonAudio = [this] { ++backButtonSounds; };
    }
    // The platform is shared by the whole process, so a test that changed it must not pass it on
    // to the next one.
    ~MenuTestScene() { platform::DeviceInfo::Current().platform = platform::Platform::Desktop; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Input is advanced first so that the update sees this frame's state; the frame is
            // closed last.
            engine::Input::NewFrame(FrameSeconds);
            scene.Update(FrameSeconds);
            scene.EndFrame();
        }
    }
    // Steps until the condition holds; false after maxSeconds.
    bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10) {
        // The quotient is cut to whole frames, about 300 for the default 10 s.
        for (int frame = 0; frame < static_cast<int>(maxSeconds / FrameSeconds); ++frame) {
            // Checked before stepping, so a condition that already holds costs no frame.
            if (condition()) return true;
            Step();
        }
        // The loop ends with a step, whose result still has to be looked at.
        return condition();
    }
    bool StepUntilCurrent(Menu* menu, float maxSeconds = 10) {
        // A menu counts as reached only when it is current and the click lock is free; one without
        // the other can occur in the middle of a change.
        return StepUntil([this, menu] { return controller->CurrentMenu() == menu && controller->CanClick(); }, maxSeconds);
    }
    // Through the start-up sequence to the start menu.
    void StartUp() { StepUntilCurrent(controller->StartMenu()); }

    // A forward button, so that the menu's entry takes 0.4 s instead of ending at once.
    static engine::ui::Button* GivePrimaryButton(Menu* menu) {
        engine::Object* object = engine::Object::CreateRect("Forward", &menu->GetObject());
        auto* button = object->AddComponent<engine::ui::Button>();
        // Replaces the whole list, so forward buttons given earlier no longer take part in the
        // entry.
        menu->PrimaryButtons = {button};
        return button;
    }

    template <typename M>
    M* Add(const std::string& name, bool back, bool settings) {
        M* menu = MenuObject(name)->AddComponent<M>();
        menu->showBackButton = back;
        menu->showSettingsButton = settings;
        return menu;
    }
    // The canvas is put on the object before the caller adds the menu component to it.
    static engine::Object* MenuObject(const std::string& name) {
        engine::Object* object = engine::Object::CreateRect(name);
        object->AddComponent<engine::ui::Canvas>();
        return object;
    }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    engine::Scene scene;
    GameController* game = nullptr;
    MenuController* controller = nullptr;
    int changeMenuSounds = 0;
    int backButtonSounds = 0;
};
