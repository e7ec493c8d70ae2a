/*
 * Clones one page per region group from a template and turns the page in view into the quiz's
 * region group. Configure comes first, since it stores the template and panel that
 * InitializeScrollerOptions builds from and registers the show and hide handlers. _menuOptions is
 * filled in page order, and the scroller's page number is the index that CurrentMenuOption uses
 * for ClickContinue. The question topic in the quiz settings decides both the key the page is kept
 * under and the level series shown as progress.
 */
#include "menus/SelectRegionGroupMenu.h"

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/PreferenceKey.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "menus/MenuController.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/StandardRegionGroupMenuOption.h"
#include "menus/StartMenu.h"
#include "quiz/QuizSettings.h"
#include "ui/ScrollSnapRect.h"

void SelectRegionGroupMenu::Configure(const SceneReferences& references) {
    _titleText = references.titleText;
    _continueButton = references.continueButton;
    _scroller = references.scroller;
    _standardRegionGroupScrollerTemplate = references.standardRegionGroupScrollerTemplate;
    _scrollerPanel = references.scrollerPanel;
    if (_continueButton) {
        PrimaryButtons.push_back(_continueButton);
        _continueButton->OnClick().Add([this] {
            if (::MenuController* controller = MenuController(); !controller || controller->CanClick()) ClickContinue();
        });
    }
    OnShow.Add([this] { ShowTitle(); });
    if (!_scroller) return;
    _scroller->SetPageKey(PreferenceKey::StandardRegionGroupPage);
    OnShow.Add([this] { UpdateProgressBars(); });
    // Registered ahead of LoadPage so that the page is looked up under the current topic's key and
    // not under the bare one set in Configure.
    OnShow.Add([this] { _scroller->SetPageKey(PageKey()); });
    OnShow.Add([this] { _scroller->LoadPage(); });
    OnHide.Add([this] { _scroller->SavePage(); });
}

// The translations are loaded on the first frame, after the menus started.
void SelectRegionGroupMenu::ShowTitle() {
    // A title that already has its translation is left alone, so later showings change nothing.
    if (_titleText && !_titleText->GetTranslation() && GameTranslations::Instance)
        _titleText->SetTranslation(&GameTranslations::Get().GetTranslation("selectContinent"));
}

Menu* SelectRegionGroupMenu::BackMenu() const {
    if (IsLocationQuizSelected()) return MenuController()->StartMenu();
    if (IsMultipleChoiceQuizSelected()) return MenuController()->SelectStandardTopicMenu();
    return nullptr;
}

std::string SelectRegionGroupMenu::PageKey() const {
    // Without a topic the key is the prefix followed by a bare colon.
    const Topic* topic = GameController() ? GameController()->QuizSettings().QuestionTopic : nullptr;
    return std::string(PreferenceKey::StandardRegionGroupPage) + ":" + (topic ? topic->Id() : std::string());
}

StandardRegionGroupMenuOption* SelectRegionGroupMenu::CurrentMenuOption() const {
    int page = _scroller ? _scroller->CurrentPage() : 0;
    // With no options even page 0 is out of range; the null then makes ClickContinue do nothing.
    if (page < 0 || page >= static_cast<int>(_menuOptions.size())) return nullptr;
    return _menuOptions[static_cast<std::size_t>(page)];
}

void SelectRegionGroupMenu::InitializeScrollerOptions() {
    ::RegionsGenerator* loader = ::RegionsGenerator::Instance;
    if (!loader || !_standardRegionGroupScrollerTemplate || !_scrollerPanel) return;
    for (::RegionGroup* group : loader->regionGroups) {
        engine::Object* page = engine::Object::Instantiate(*_standardRegionGroupScrollerTemplate, _scrollerPanel);
        page->SetName("m6_RegionGroup_" + group->Id());
        page->SetActive(true);
        auto* option = page->GetComponent<StandardRegionGroupMenuOption>();
        if (!option) continue;
        option->Initialize(group, this);
        _menuOptions.push_back(option);
    }
    if (_scroller) {
        // The pages must exist before the scroller starts, and PlacePages reads the scroller's
        // positions after that.
        _scroller->DelayedStart();
        PlacePages();
    }
}

void SelectRegionGroupMenu::PlacePages() {
    const std::vector<engine::Vector2>& positions = _scroller->PagePositions();
    for (std::size_t i = 0; i < _menuOptions.size() && i < positions.size(); ++i) {
        engine::Transform& page = _menuOptions[i]->Transform();
        // Scroll positions run against the pages: a position of -925 puts its page at x 925. The
        // page keeps its own y.
        page.SetAnchoredPosition({-positions[i].x, page.AnchoredPosition().y});
    }
}

void SelectRegionGroupMenu::UpdateProgressBars() {
    ::GameController* game = GameController();
    if (!game) return;
    const ::QuizSettings& settings = game->QuizSettings();
    // The random topic has a level series of its own in each group, so its progress is read from
    // there.
    bool random = settings.QuestionTopic && settings.QuestionTopic->Id() == "Random";
    for (StandardRegionGroupMenuOption* option : _menuOptions) {
        ::RegionGroup* group = option->RegionGroup();
        if (!group) continue;
        option->UpdateData(random ? group->RandomLevelSeries() : group->LevelSeries(), settings.QuestionTopic);
    }
}

void SelectRegionGroupMenu::ClickContinue() {
    StandardRegionGroupMenuOption* option = CurrentMenuOption();
    if (!option) return;
    // Stored before the menu changes, so that the difficulty menu finds the group in the settings.
    GameController()->QuizSettings().RegionGroup = option->RegionGroup();
    MenuController()->ChangeCurrentMenu(MenuController()->SelectDifficultyMenu(), _continueButton, false);
}
