/*
 * Builds one page per standard topic from a template and, on continue, writes the topic of the
 * page in view to the shared quiz settings before the next menu opens. The scroller's page number
 * serves as the index into _menuOptions, so pages and list have to keep the same order. Showing
 * the menu refreshes the progress bars and loads the remembered page; hiding it saves the page.
 */
#include "menus/SelectStandardTopicMenu.h"

#include "core/GameController.h"
#include "core/PreferenceKey.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "menus/MenuController.h"
#include "menus/QuestionTopicMenuOption.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/StartMenu.h"
#include "quiz/QuizSettings.h"
#include "ui/ScrollSnapRect.h"

void SelectStandardTopicMenu::Configure(const SceneReferences& r) {
    _continueButton = r.continueButton;
    _topicScroller = r.topicScroller;
    _scrollerPanel = r.scrollerPanel;
    _optionTemplate = r.optionTemplate;
    if (_continueButton) {
        PrimaryButtons.push_back(_continueButton);
        _continueButton->OnClick().Add([this] { ClickContinue(); });
    }
    // Set here, ahead of the first show, because the show and hide listeners load and save the
    // page.
    if (_topicScroller) _topicScroller->SetPageKey(PreferenceKey::StandardTopicPage);
}

void SelectStandardTopicMenu::Awake() {
    OnShow.Add([this] { UpdateProgressBars(); });
    OnShow.Add([this] {
        // Prepared on the first show, once the pages exist.
        if (_topicScroller && !_topicScroller->ScrollView()) _topicScroller->DelayedStart();
        if (_topicScroller) _topicScroller->LoadPage();
    });
    OnHide.Add([this] {
        if (_topicScroller) _topicScroller->SavePage();
    });
}

Menu* SelectStandardTopicMenu::BackMenu() const {
    return MenuController()->StartMenu();
}

void SelectStandardTopicMenu::InitializeScrollerOptions() {
    if (!_optionTemplate || !_scrollerPanel) return;
    // Nothing is cleared first, so a second call would add every topic again.
    for (Topic* topic : GameController()->StandardTopics()) {
        engine::Object* page = engine::Object::Instantiate(*_optionTemplate, _scrollerPanel);
        page->SetActive(true);
        auto* option = page->GetComponent<QuestionTopicMenuOption>();
        if (!option) continue;
        option->Initialize(topic, *this);
        _menuOptions.push_back(option);
    }
}

void SelectStandardTopicMenu::UpdateProgressBars() {
    bool regionGroupMenu = GameController()->EnableSelectRegionGroupMenu();
    for (QuestionTopicMenuOption* option : _menuOptions) {
        // A topic's own bar shows only where continue leads straight to the difficulty menu.
        if (regionGroupMenu) option->HideProgressBar();
        else option->UpdateProgressBar();
    }
}

void SelectStandardTopicMenu::ClickContinue() {
    ::QuizSettings& settings = GameController()->QuizSettings();
    settings.AnswerTopic = GameController()->RegionName();
    int page = _topicScroller ? _topicScroller->CurrentPage() : 0;
    // Without a scroller the page counts as 0. With no pages 0 < 0 fails, and the question topic
    // set earlier stays.
    if (page >= 0 && page < static_cast<int>(_menuOptions.size())) settings.QuestionTopic = _menuOptions[static_cast<std::size_t>(page)]->GetTopic();
    Menu* next = GameController()->EnableSelectRegionGroupMenu() ? static_cast<Menu*>(MenuController()->SelectRegionGroupMenu())
                                                                 : static_cast<Menu*>(MenuController()->SelectDifficultyMenu());
    MenuController()->ChangeCurrentMenu(next, _continueButton, false);
}
