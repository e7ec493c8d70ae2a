// Sound, language and privacy choices, opened from the settings corner button of any menu; back
// returns to the menu it was opened from, also after a detour through the language menu. The
// sound switch is two buttons, the active half dimmed to a plain card with a white icon.
#pragma once

#include <array>
#include <functional>

#include "engine/Routine.h"
#include "menus/Menu.h"

namespace engine {
class Object;
}

// The settings menu's calls into the analytics service, which is built later; unset members
// read as a disabled service.
struct SettingsMenuHooks {
    std::function<bool()> IsAnalyticsEnabled;
    std::function<void(bool)> SetAnalyticsInitializeOnStartup;
    // Whether the game has a statistics service at all: its button then stays, to switch it back on.
    std::function<bool()> IsAnalyticsAvailable;
    std::function<void(bool)> SetAnalyticsEnabled;
    // The button shows whether statistics are on.
    std::function<void(bool)> ShowAnalyticsState;
};

class SettingsMenu : public Menu {
public:
    struct SceneReferences {
        engine::ui::Button* changeLanguageButton = nullptr;
        engine::ui::Button* soundOnButton = nullptr;
        engine::ui::Button* soundOffButton = nullptr;
        engine::ui::Button* hapticOnButton = nullptr;
        engine::ui::Button* hapticOffButton = nullptr;
        engine::ui::Button* analyticsButton = nullptr;
        engine::ui::Button* adPersonalizationButton = nullptr;
        engine::Object* hapticsObject = nullptr;
        engine::Object* privacyTitle = nullptr;
        // Standard, red-green safe, high contrast.
        std::array<engine::ui::Button*, 3> colorButtons{};
    };
    void SetSceneReferences(const SceneReferences& references);

    static inline SettingsMenuHooks hooks;

    Menu* BackMenu() const override;
    // Records the current menu as the back target; attached to every click of the settings button,
    // ahead of the controller's own listener.
    void UpdateEntryMenu();

    void SetShowAdPersonalizationButton(bool show);
    void PlaySoftImpactHaptic() {}
    void PlayLightImpactHaptic() {}

    // The switch look: the active half a plain card with a white icon that takes no click, the
    // other half faint and clickable.
    static void ChangeSwitchButtonColor(engine::ui::Button* buttonToInactivate, engine::ui::Button* buttonToActivate);

    static constexpr float InactiveHalfAlpha = 0.35f;
    static constexpr float PressScale = 0.9f;
    static constexpr float PressSpeed = 8;

protected:
    void Start() override;

private:
    void ClickLanguageButton();
    void ClickAdPersonalizationButton();
    void ClickSoundOnButton();
    void ClickSoundOffButton();
    void ClickAnalyticsButton();
    void ClickColorButton(int palette);
    engine::Routine ColorRoutine(int palette);
    // The chosen palette's button a plain card that takes no click, the others faint.
    void ShowChosenColors();
    engine::Routine SoundOnRoutine();
    engine::Routine SoundOffRoutine();
    engine::Routine AnalyticsRoutine();
    engine::Routine Press(engine::ui::Button* button);
    void SoundOnOffSwitch(bool isSwitchOn);
    // The sound controller's switch, or the engine's mute while the scene has no controller.
    static void SetIsSoundOn(bool isOn);
    void InitializeIsSoundOn();
    void DisplayPrivacyTitle();
    void InitializeAnalyticsButton();

    engine::ui::Button* _changeLanguageButton = nullptr;
    engine::ui::Button* _soundOnButton = nullptr;
    engine::ui::Button* _soundOffButton = nullptr;
    engine::ui::Button* _hapticOnButton = nullptr;
    engine::ui::Button* _hapticOffButton = nullptr;
    engine::ui::Button* _analyticsButton = nullptr;
    engine::ui::Button* _adPersonalizationButton = nullptr;
    engine::Object* _hapticsObject = nullptr;
    engine::Object* _privacyTitle = nullptr;
    std::array<engine::ui::Button*, 3> _colorButtons{};
    Menu* _entryMenu = nullptr;
    const char* _isSoundEnabledKey = "isSoundEnabled";
};
