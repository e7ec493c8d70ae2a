// Chooses the region group of standard play in editions with several groups shown as a menu of
// their own: one page per group with its name, picture and progress. Continue stores the group
// in the quiz settings and leads to the difficulty and level menu; the page is kept per topic.
#pragma once

#include <string>
#include <vector>

#include "menus/Menu.h"

namespace engine::ui {
class Button;
}
class ScrollSnapRect;
class StandardRegionGroupMenuOption;
class TranslatedText;

class SelectRegionGroupMenu : public Menu {
public:
    struct SceneReferences {
        TranslatedText* titleText = nullptr;
        engine::ui::Button* continueButton = nullptr;
        ScrollSnapRect* scroller = nullptr;
        engine::Object* standardRegionGroupScrollerTemplate = nullptr;
        engine::Object* scrollerPanel = nullptr;
    };
    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override;

    void InitializeScrollerOptions();
    // "StdRegionGroupPage:" and the question topic's name.
    std::string PageKey() const;
    ScrollSnapRect* Scroller() const { return _scroller; }
    StandardRegionGroupMenuOption* CurrentMenuOption() const;
    const std::vector<StandardRegionGroupMenuOption*>& MenuOptions() const { return _menuOptions; }

private:
    void ShowTitle();
    void ClickContinue();
    void UpdateProgressBars();
    void PlacePages();

    TranslatedText* _titleText = nullptr;
    engine::ui::Button* _continueButton = nullptr;
    ScrollSnapRect* _scroller = nullptr;
    engine::Object* _standardRegionGroupScrollerTemplate = nullptr;
    engine::Object* _scrollerPanel = nullptr;
    std::vector<StandardRegionGroupMenuOption*> _menuOptions;
};
