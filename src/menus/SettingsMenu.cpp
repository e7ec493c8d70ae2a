/*
 * Wires the settings buttons and keeps their look in step with the current choices.
 * SetSceneReferences attaches the listeners, the first frame reads the sound, analytics and
 * palette state, and each show repaints the palette row and the privacy title. Sound, palette and
 * analytics clicks hand the menu controller a routine that plays the press, applies the choice and
 * repaints, while the language and ad buttons change menu directly. Analytics is reached only
 * through the static hooks, so the menu also works when none are set.
 */
#include "menus/SettingsMenu.h"

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/GamePalette.h"
#include "engine/Object.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/MenuController.h"
#include "menus/SelectLanguageMenu.h"
#include "platform/PreferenceStore.h"
#include "quiz/AudioController.h"

namespace {

// A missing button counts as inactive. The button's own flag is asked, not whether its parents are
// shown.
bool IsActive(const engine::ui::Button* button) { return button && button->GetObject().ActiveSelf(); }

void PlayChangeMenuAudio() {
    if (AudioController* audio = AudioController::Instance) audio->PlayChangeMenuAudio();
}

}  // namespace

// Meant to run once: listeners are added, not replaced, so after a second call one click would
// start its routine twice.
void SettingsMenu::SetSceneReferences(const SceneReferences& r) {
    _changeLanguageButton = r.changeLanguageButton;
    _soundOnButton = r.soundOnButton;
    _soundOffButton = r.soundOffButton;
    _hapticOnButton = r.hapticOnButton;
    _hapticOffButton = r.hapticOffButton;
    _analyticsButton = r.analyticsButton;
    _adPersonalizationButton = r.adPersonalizationButton;
    _hapticsObject = r.hapticsObject;
    _privacyTitle = r.privacyTitle;
    _colorButtons = r.colorButtons;

    if (_changeLanguageButton) _changeLanguageButton->OnClick().Add([this] { ClickLanguageButton(); });
    if (_soundOnButton) _soundOnButton->OnClick().Add([this] { ClickSoundOnButton(); });
    if (_soundOffButton) _soundOffButton->OnClick().Add([this] { ClickSoundOffButton(); });
    if (_analyticsButton) _analyticsButton->OnClick().Add([this] { ClickAnalyticsButton(); });
    if (_adPersonalizationButton) _adPersonalizationButton->OnClick().Add([this] { ClickAdPersonalizationButton(); });
    // The index is captured by value because the listener outlives the loop. An empty slot is
    // skipped but keeps its number, as the index is also the palette number.
    for (int i = 0; i < static_cast<int>(_colorButtons.size()); ++i)
        if (engine::ui::Button* button = _colorButtons[static_cast<std::size_t>(i)]) button->OnClick().Add([this, i] { ClickColorButton(i); });
    // Worked out on each show, since the buttons under the title can be hidden or shown in
    // between.
    OnShow.Add([this] { DisplayPrivacyTitle(); });
    // The stored colours are read on the first frame; the row shows them whenever the menu does.
    OnShow.Add([this] { ShowChosenColors(); });
    if (_hapticsObject) _hapticsObject->SetActive(false);
}

Menu* SettingsMenu::BackMenu() const { return _entryMenu; }

// Has to run before the switch to this menu. Afterwards the current menu would be this one, and
// back would point at itself.
void SettingsMenu::UpdateEntryMenu() { _entryMenu = MenuController()->CurrentMenu(); }

void SettingsMenu::SetShowAdPersonalizationButton(bool show) {
    if (_adPersonalizationButton) _adPersonalizationButton->GetObject().SetActive(show);
}

void SettingsMenu::Start() {
    // On the first frame rather than at creation, so that a service wired after the scene is seen.
    InitializeAnalyticsButton();
    InitializeIsSoundOn();
    ShowChosenColors();
}

void SettingsMenu::ClickColorButton(int palette) { MenuController()->ClickButton(ColorRoutine(palette)); }

engine::Routine SettingsMenu::ColorRoutine(int palette) {
    PlayChangeMenuAudio();
    co_await Press(_colorButtons[static_cast<std::size_t>(palette)]);
    // The button's position is the palette's value, so the scene's button order and the
    // PaletteKind values must stay in step.
    auto kind = static_cast<PaletteKind>(palette);
    GamePalette::Store(kind);
    GamePalette::SetCurrent(kind);
    // Comes after SetCurrent because it reads the current kind back. Going from palette 0 to 2, it
    // disables button 2 and makes button 0 clickable again.
    ShowChosenColors();
}

void SettingsMenu::ShowChosenColors() {
    int chosen = static_cast<int>(GamePalette::CurrentKind());
    for (int i = 0; i < static_cast<int>(_colorButtons.size()); ++i) {
        engine::ui::Button* button = _colorButtons[static_cast<std::size_t>(i)];
        if (!button) continue;
        bool active = i == chosen;
        // Same red, green and blue as the active card; only the alpha drops, to 0.35.
        engine::Color faint{GameColor::Inactive.r, GameColor::Inactive.g, GameColor::Inactive.b, InactiveHalfAlpha};
        if (auto* card = button->GetObject().GetComponent<engine::ui::Image>()) card->SetColor(active ? GameColor::Inactive : faint);
        for (auto* text : button->GetObject().GetComponentsInChildren<engine::ui::Text>(true))
            text->SetColor(active ? engine::Color::White() : engine::Color{1, 1, 1, 0.6f});
        button->SetEnabled(!active);
    }
}

// Startup and display hooks are told the state even when it is off, but nothing is reported
// without a button, as the method then returns first.
void SettingsMenu::InitializeAnalyticsButton() {
    if (!_analyticsButton) return;
    _analyticsButton->GetObject().SetActive(false);
    // An unset hook reads as off. The && also keeps an empty std::function from being called,
    // which would throw.
    bool enabled = hooks.IsAnalyticsEnabled && hooks.IsAnalyticsEnabled();
    // Switched off, the button stays where a service exists, so the player can switch it on again.
    bool available = hooks.IsAnalyticsAvailable ? hooks.IsAnalyticsAvailable() : enabled;
    // With a service available but switched off, the button shows and startup gets false. Without
    // the availability hook, the button shows only while analytics is enabled.
    if (available) _analyticsButton->GetObject().SetActive(true);
    if (hooks.SetAnalyticsInitializeOnStartup) hooks.SetAnalyticsInitializeOnStartup(enabled);
    if (hooks.ShowAnalyticsState) hooks.ShowAnalyticsState(enabled);
}

void SettingsMenu::InitializeIsSoundOn() {
    // The default of 1 gives a player with no stored choice sound. A stored value other than 1
    // reads as off.
    if (platform::PreferenceStore::Current().GetInt(_isSoundEnabledKey, 1) == 1) {
        SetIsSoundOn(true);
        ChangeSwitchButtonColor(_soundOffButton, _soundOnButton);
    } else {
        SetIsSoundOn(false);
        // The first argument is the half that becomes clickable, the second the half that shows
        // the present state. With sound off, the off button is therefore the "active" one.
        ChangeSwitchButtonColor(_soundOnButton, _soundOffButton);
    }
}

// Only applies the state; storing it is left to SoundOnOffSwitch, so reading the preference at
// startup does not write it back.
void SettingsMenu::SetIsSoundOn(bool isOn) {
    if (AudioController* audio = AudioController::Instance)
        audio->SetIsSoundOn(isOn);
    else
        engine::Audio::SetMuted(!isOn);
}

void SettingsMenu::ChangeSwitchButtonColor(engine::ui::Button* buttonToInactivate, engine::ui::Button* buttonToActivate) {
    auto paint = [](engine::ui::Button* button, bool active) {
        if (!button) return;
        // The order of the images matters: the first is painted as the card, the second as the
        // icon. A button with fewer images is painted as far as it goes.
        std::vector<engine::ui::Image*> images = button->GetObject().GetComponentsInChildren<engine::ui::Image>(true);
        engine::Color faint = engine::Color{GameColor::Inactive.r, GameColor::Inactive.g, GameColor::Inactive.b, InactiveHalfAlpha};
        if (!images.empty()) images[0]->SetColor(active ? GameColor::Inactive : faint);
        if (images.size() > 1) images[1]->SetColor(active ? engine::Color::White() : faint);
        button->SetEnabled(!active);
    };
    paint(buttonToActivate, true);
    paint(buttonToInactivate, false);
}

void SettingsMenu::SoundOnOffSwitch(bool isSwitchOn) {
    SetIsSoundOn(isSwitchOn);
    // Written as 1 or 0 to match the comparison with 1 in InitializeIsSoundOn.
    platform::PreferenceStore::Current().SetInt(_isSoundEnabledKey, isSwitchOn ? 1 : 0);
}

void SettingsMenu::ClickSoundOnButton() { MenuController()->ClickButton(SoundOnRoutine()); }
void SettingsMenu::ClickSoundOffButton() { MenuController()->ClickButton(SoundOffRoutine()); }
void SettingsMenu::ClickAnalyticsButton() { MenuController()->ClickButton(AnalyticsRoutine()); }

engine::Routine SettingsMenu::SoundOnRoutine() {
    // Switched on first, so the click itself is heard.
    SoundOnOffSwitch(true);
    PlayChangeMenuAudio();
    co_await Press(_soundOnButton);
    // Repainted after the press has finished, because painting also disables the button just
    // tapped.
    ChangeSwitchButtonColor(_soundOffButton, _soundOnButton);
}

// Unlike the other routines, this one plays no click sound, and the mute follows once the press is
// over.
engine::Routine SettingsMenu::SoundOffRoutine() {
    co_await Press(_soundOffButton);
    SoundOnOffSwitch(false);
    ChangeSwitchButtonColor(_soundOnButton, _soundOffButton);
}

engine::Routine SettingsMenu::AnalyticsRoutine() {
    PlayChangeMenuAudio();
    co_await Press(_analyticsButton);
    // Each tap switches the statistics over.
    if (!hooks.SetAnalyticsEnabled) co_return;
    // Read after the press, so the switch starts from the state at that moment. If
    // IsAnalyticsEnabled is unset, the old state counts as off and the tap asks for on.
    bool enabled = !(hooks.IsAnalyticsEnabled && hooks.IsAnalyticsEnabled());
    hooks.SetAnalyticsEnabled(enabled);
    if (hooks.ShowAnalyticsState) hooks.ShowAnalyticsState(enabled);
}

// Without a button or a game controller it ends at once, and the awaiting routine goes on to apply
// the choice without the animation.
engine::Routine SettingsMenu::Press(engine::ui::Button* button) {
    ::GameController* game = GameController();
    if (!button || !game) co_return;
    co_await game->ClickSmallButtonLerp(&button->GetObject(), PressScale, PressSpeed);
}

void SettingsMenu::ClickLanguageButton() {
    MenuController()->ChangeCurrentMenu(MenuController()->SelectLanguageMenu(), _changeLanguageButton, true);
}

void SettingsMenu::ClickAdPersonalizationButton() {
    MenuController()->ChangeCurrentMenu(MenuController()->AdPersonalizationMenu(), _adPersonalizationButton, true);
}

// The title stays while at least one of the two privacy buttons is active, so no heading stands
// over an empty section.
void SettingsMenu::DisplayPrivacyTitle() {
    if (_privacyTitle) _privacyTitle->SetActive(IsActive(_adPersonalizationButton) || IsActive(_analyticsButton));
}
