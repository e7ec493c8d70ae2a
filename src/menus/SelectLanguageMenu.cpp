/*
 * Keeps one language block marked and applies its language in a separate step. Taps and
 * SelectLanguageBlock only move the mark; ChangeLanguage, run by OnHide and at the end of
 * InitializeLanguage, passes the marked language to the game controller. The blocks have to be
 * added before InitializeLanguage, because both lookups search that list and find nothing while it
 * is empty. Each tap also feeds a digit into the typed code, which starts afresh whenever the menu
 * shows.
 */
#include "menus/SelectLanguageMenu.h"

#include "core/GameController.h"
#include "core/Language.h"
#include "core/PreferenceKey.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "menus/LanguageBlock.h"
#include "menus/MenuController.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "quiz/AudioController.h"

void SelectLanguageMenu::Awake() {
    OnHide.Add([this] { ChangeLanguage(); });
    OnShow.Add([this] { _code.clear(); });
    // The blocks keep the places the grid gave them while they bounce.
    OnShow.Add([this] {
        if (_gridLayoutGroup) {
            _gridLayoutGroup->SetLayout();
            _gridLayoutGroup->SetEnabled(false);
        }
    });
}

void SelectLanguageMenu::SetSceneReferences(const SceneReferences& references) {
    _gridLayoutGroup = references.gridLayoutGroup;
    _confirmButton = references.confirmButton;
    if (_confirmButton) {
        PrimaryButtons.push_back(_confirmButton);
        _confirmButton->OnClick().Add([this] { ClickConfirm(); });
    }
}

Menu* SelectLanguageMenu::BackMenu() const { return MenuController()->SettingsMenu(); }

// Add each block once: a second call would make every tap on it count as two digits. The first
// block added is also the fallback for unknown languages.
void SelectLanguageMenu::AddLanguageBlock(LanguageBlock* languageBlock) {
    if (!languageBlock) return;
    _languageBlocks.push_back(languageBlock);
    languageBlock->OnClick.Add([this](LanguageBlock* block) { HandleLanguageBlockChange(block); });
    languageBlock->OnClick.Add([this](LanguageBlock* block) { EnterCode(block); });
}

void SelectLanguageMenu::InitializeLanguage() {
    std::string name = platform::DeviceInfo::Current().systemLanguage;
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    // A stored choice takes precedence over the device's language. A name that fits no block ends
    // up at the first one.
    if (store.HasKey(PreferenceKey::CurrentLanguage)) name = store.GetString(PreferenceKey::CurrentLanguage);
    HandleLanguageBlockChange(LanguageNameToLanguageBlock(name));
    ChangeLanguage();
}

void SelectLanguageMenu::SelectLanguageBlock(::Language* language) { HandleLanguageBlockChange(LanguageToLanguageBlock(language)); }

// Does not apply the language itself; that is left to the OnHide listener.
void SelectLanguageMenu::ClickConfirm() { MenuController()->ChangeCurrentMenu(MenuController()->StartMenu(), _confirmButton, false); }

LanguageBlock* SelectLanguageMenu::LanguageToLanguageBlock(const ::Language* language) const {
    for (LanguageBlock* block : _languageBlocks)
        if (block->Language() == language) return block;
    return _languageBlocks.empty() ? nullptr : _languageBlocks.front();
}

// Names must match exactly, and blocks without a language are passed over. The result is null only
// when there are no blocks.
LanguageBlock* SelectLanguageMenu::LanguageNameToLanguageBlock(const std::string& languageName) const {
    for (LanguageBlock* block : _languageBlocks)
        if (block->Language() && block->Language()->Name() == languageName) return block;
    return _languageBlocks.empty() ? nullptr : _languageBlocks.front();
}

void SelectLanguageMenu::HandleLanguageBlockChange(LanguageBlock* selectedBlock) {
    // Null leaves the present mark as it is.
    if (!selectedBlock) return;
    _selectedLanguageBlock = selectedBlock;
    for (LanguageBlock* block : _languageBlocks) block->SetIsSelected(block == selectedBlock);
}

void SelectLanguageMenu::ChangeLanguage() {
    ::GameController* game = GameController();
    if (!game || !_selectedLanguageBlock || !_selectedLanguageBlock->Language()) return;
    // This runs every time the menu is left, so an unchanged language is not set again.
    if (game->Language() != _selectedLanguageBlock->Language()) game->SetLanguage(_selectedLanguageBlock->Language());
}

void SelectLanguageMenu::EnterCode(LanguageBlock* languageBlock) {
    if (!languageBlock || !languageBlock->Language()) return;
    _code += std::to_string(languageBlock->Language()->Index());
    if (_code == AccessCode) {
        engine::Log::Exception(TestErrorMessage);
        if (AudioController* audio = AudioController::Instance) audio->PlayClickRegionAudio();
    }
    // The code is read in groups of four, not as a sliding window: after the taps 1, 2, 3, 4 the
    // text is emptied, and the next tap begins a new group.
    if (_code.size() == 4) _code.clear();
}
