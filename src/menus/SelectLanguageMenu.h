// Lists the edition's languages as blocks with their flags. A tap marks a block; the marked
// language becomes the game's language when the menu is left, by confirm (to the start menu) or
// by back (to the settings menu). At start-up it chooses the first language: the stored one,
// else the device's, else the first column. Four taps spelling the access code log a test error.
#pragma once

#include <string>
#include <vector>

#include "menus/Menu.h"

namespace engine::ui {
class GridLayout;
}
class Language;
class LanguageBlock;

class SelectLanguageMenu : public Menu {
public:
    struct SceneReferences {
        engine::ui::GridLayout* gridLayoutGroup = nullptr;
        engine::ui::Button* confirmButton = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    Menu* BackMenu() const override;

    // Called by the loader for each language, in column order.
    void AddLanguageBlock(LanguageBlock* languageBlock);
    // Called at the end of loading: selects and applies the start language.
    void InitializeLanguage();
    // Marks the block of the language (the first block when none has it); applied on leaving.
    void SelectLanguageBlock(::Language* language);
    void ClickConfirm();

    const std::vector<LanguageBlock*>& LanguageBlocks() const { return _languageBlocks; }
    LanguageBlock* SelectedLanguageBlock() const { return _selectedLanguageBlock; }
    engine::ui::Button* ConfirmButton() const { return _confirmButton; }

    static constexpr const char* AccessCode = "5115";
    static constexpr const char* TestErrorMessage =
        "Testing the crash-diagnostics reporting: this error was raised on purpose from the language menu.";

protected:
    void Awake() override;

private:
    LanguageBlock* LanguageToLanguageBlock(const ::Language* language) const;
    LanguageBlock* LanguageNameToLanguageBlock(const std::string& languageName) const;
    void HandleLanguageBlockChange(LanguageBlock* selectedBlock);
    void ChangeLanguage();
    void EnterCode(LanguageBlock* languageBlock);

    engine::ui::GridLayout* _gridLayoutGroup = nullptr;
    engine::ui::Button* _confirmButton = nullptr;
    std::vector<LanguageBlock*> _languageBlocks;
    LanguageBlock* _selectedLanguageBlock = nullptr;
    std::string _code;
};
