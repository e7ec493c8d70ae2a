// Chooses the question topic of standard levels, one page per standard topic; the answers are
// always region names. Continue leads to the region group menu where the edition has one, else
// to the difficulty and level menu.
#pragma once

#include <vector>

#include "menus/Menu.h"

class QuestionTopicMenuOption;
class ScrollSnapRect;

class SelectStandardTopicMenu : public Menu {
public:
    // The scene's objects; the template is copied once per topic under the panel.
    struct SceneReferences {
        engine::ui::Button* continueButton = nullptr;
        ScrollSnapRect* topicScroller = nullptr;  // on m10_Scroller_QuestionType
        engine::Object* scrollerPanel = nullptr;  // m10_Scroller_QuestionType_Panel
        engine::Object* optionTemplate = nullptr;  // m10_Scroller_Option_Template
    };
    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override;

    // Called by the loader once the topic lists exist.
    void InitializeScrollerOptions();

    ScrollSnapRect* TopicScroller() const { return _topicScroller; }
    const std::vector<QuestionTopicMenuOption*>& MenuOptions() const { return _menuOptions; }

protected:
    void Awake() override;

private:
    void ClickContinue();
    void UpdateProgressBars();

    std::vector<QuestionTopicMenuOption*> _menuOptions;
    engine::ui::Button* _continueButton = nullptr;
    ScrollSnapRect* _topicScroller = nullptr;
    engine::Object* _scrollerPanel = nullptr;
    engine::Object* _optionTemplate = nullptr;
};
