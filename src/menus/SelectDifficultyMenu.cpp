/*
 * Keeps a page object for each level number and lends two shared maps to the pages in view. An
 * added level makes pages through UpdateNumberOfMenuOptions, showing the menu refills them in
 * UpdateData, and paging or dragging runs MoveMaps. Page indexes start at 0 and are compared with
 * GetLevelLimitIndex, while level numbers start at 1. Selecting a page past that limit changes the
 * menu to itself, and CustomTransitionOut turns this into a glide back. CustomTransitionIn picks
 * the page to open on or plays the unlocking of a new level.
 */
#include "menus/SelectDifficultyMenu.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/RegionGroup.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "maps/IMapController.h"
#include "maps/MapReferences.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectDifficultyMenuOption.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "quiz/LevelSeries.h"
#include "quiz/Quiz.h"
#include "quiz/QuizSettings.h"
#include "quiz/StandardLevel.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SymbolButton.h"
#include "ui/Transitions.h"

void SelectDifficultyMenu::Awake() {
    // The event belongs to the class, not to one series, so a level added to another series can
    // make pages here too. The id is kept because the callback holds this menu and has to go in
    // OnDestroy.
    _levelAddedListener = LevelSeries::LevelAdded().Add([this](const ::LevelSeries&, int count) { UpdateNumberOfMenuOptions(count); });
    OnShow.Add([this] { UpdateData(); });
    OnHide.Add([this] { MoveMapsToDefaultMenus(); });
    MapReferences& maps = MapReferences::Instance();
    // These are pointers to the menu's own events, not copies, so OnDestroy has to take them back.
    maps.levelMenuOnShow = &OnShow;
    maps.levelMenuOnHide = &OnHide;
    maps.LevelMenuMapScale = [this] { return MapScale; };
}

void SelectDifficultyMenu::OnDestroy() {
    LevelSeries::LevelAdded().Remove(_levelAddedListener);
    MapReferences& maps = MapReferences::Instance();
    // Cleared only while it still points here, so that events another menu has registered since
    // then stay in place.
    if (maps.levelMenuOnShow == &OnShow) maps.levelMenuOnShow = nullptr;
    if (maps.levelMenuOnHide == &OnHide) maps.levelMenuOnHide = nullptr;
}

void SelectDifficultyMenu::Configure(const SceneReferences& references) {
    _selectButton = references.selectButton;
    _scrollerObject = references.m7_Scroller_Difficulty;
    _scrollerPanel = references.m7_Scroller_Difficulty_Panel;
    _levelPageTemplate = references.levelPageTemplate;
    if (_selectButton) {
        PrimaryButtons.push_back(_selectButton);
        _selectButton->OnClick().Add([this] {
            if (::MenuController* controller = MenuController(); !controller || controller->CanClick()) ClickSelect();
        });
    }
    // Scroller() looks in _scrollerObject, which therefore has to be assigned first. A page change
    // brings its page numbers; a drag brings none, so that overload asks the scroller for the
    // nearest pages.
    if (ScrollSnapRect* scroller = Scroller()) {
        scroller->m_PageChangeEvent.Add([this](int previous, int next, int count) { MoveMaps(previous, next, count); });
        scroller->m_DragEvent.Add([this] { MoveMaps(); });
    }
}

Menu* SelectDifficultyMenu::BackMenu() const {
    // The order decides: with the region group menu enabled, back leads there for either kind of
    // quiz.
    if (GameController()->EnableSelectRegionGroupMenu()) return MenuController()->SelectRegionGroupMenu();
    if (IsLocationQuizSelected()) return MenuController()->StartMenu();
    if (IsMultipleChoiceQuizSelected()) return MenuController()->SelectStandardTopicMenu();
    return nullptr;
}

ScrollSnapRect* SelectDifficultyMenu::Scroller() {
    // Looked up on first use and then kept; while nothing is found, each call tries again.
    if (!_scroller && _scrollerObject) _scroller = _scrollerObject->GetComponent<ScrollSnapRect>();
    return _scroller;
}

::LevelSeries* SelectDifficultyMenu::LevelSeries() const {
    return GameController() ? GameController()->QuizSettings().LevelSeries() : nullptr;
}

int SelectDifficultyMenu::ScrollerIndex() { return Scroller() ? Scroller()->CurrentPage() : 0; }

void SelectDifficultyMenu::SetScrollerIndex(int index) {
    if (Scroller()) Scroller()->SetPage(index);
}

SelectDifficultyMenuOption* SelectDifficultyMenu::CurrentLevelMenuOption() {
    int page = ScrollerIndex();
    if (page < 0 || page >= static_cast<int>(_levelMenuOptions.size())) return nullptr;
    return _levelMenuOptions[static_cast<std::size_t>(page)];
}

void SelectDifficultyMenu::UpdateNumberOfMenuOptions(int numberOfLevels) {
    if (!_levelPageTemplate || !_scrollerPanel) return;
    // Pages are added and never removed: with 4 pages, a count of 6 makes m7_Level_5 and
    // m7_Level_6, and a later count of 3 changes nothing. Pages beyond the current series hide in
    // their own UpdateData.
    while (static_cast<int>(_levelMenuOptions.size()) < numberOfLevels) {
        engine::Object* page = engine::Object::Instantiate(*_levelPageTemplate, _scrollerPanel);
        page->SetName("m7_Level_" + std::to_string(_levelMenuOptions.size() + 1));
        page->SetActive(true);
        auto* option = page->GetComponent<SelectDifficultyMenuOption>();
        // Without a new entry the vector would not grow and the loop would not end, so it stops
        // here.
        if (!option) return;
        _levelMenuOptions.push_back(option);
        // After the push the size equals the new page's level number, the same number as in its
        // name.
        option->Initialize(static_cast<int>(_levelMenuOptions.size()));
    }
}

void SelectDifficultyMenu::UpdateData() {
    ::LevelSeries* series = LevelSeries();
    for (SelectDifficultyMenuOption* option : _levelMenuOptions) option->UpdateData(series);
    ScrollSnapRect* scroller = Scroller();
    if (!scroller) return;
    if (!scroller->ScrollView()) scroller->DelayedStart();
    // Set before PlacePages, which reads the scroller's page positions.
    scroller->SetPageCount(series ? series->NumberOfLevels() : 0);
    PlacePages();
}

// The scroller pages through fixed steps of its own width; the shown pages stand on those steps.
void SelectDifficultyMenu::PlacePages() {
    ScrollSnapRect* scroller = Scroller();
    const std::vector<engine::Vector2>& positions = scroller->PagePositions();
    for (std::size_t i = 0; i < _levelMenuOptions.size() && i < positions.size(); ++i) {
        engine::Transform& page = _levelMenuOptions[i]->Transform();
        // The sign is flipped: a scroller position of -1200 puts its page at x 1200. The height
        // stays as it was.
        page.SetAnchoredPosition({-positions[i].x, page.AnchoredPosition().y});
    }
}

void SelectDifficultyMenu::ClickSelect() {
    ::QuizSettings& settings = GameController()->QuizSettings();
    ::LevelSeries* series = LevelSeries();
    if (!series) return;
    Menu* target = MenuController()->QuizMenu();
    // A page behind the limit makes this menu its own target: with limit index 2, page 4 leads
    // back here, while page 2 opens the quiz menu.
    if (ScrollerIndex() > series->GetLevelLimitIndex(settings)) target = this;
    SelectDifficultyMenuOption* current = CurrentLevelMenuOption();
    if (auto* quiz = dynamic_cast<Quiz*>(settings.Quiz)) quiz->SetSelectedLevel(current ? current->Level() : nullptr);
    MenuController()->ChangeCurrentMenu(target, _selectButton, false);
}

void SelectDifficultyMenu::SelectNextLevel() {
    ::QuizSettings& settings = GameController()->QuizSettings();
    ::LevelSeries* series = LevelSeries();
    if (!series) return;
    // The scroller takes the limit's index; GetLevel below takes the level number from
    // GetLevelLimit.
    SetScrollerIndex(series->GetLevelLimitIndex(settings));
    // The series' own level: the pages may still show another series when the run did not start here.
    if (auto* quiz = dynamic_cast<Quiz*>(settings.Quiz))
        if (StandardLevel* next = series->GetLevel(series->GetLevelLimit(settings))) quiz->SetSelectedLevel(next);
    MoveMapsToDefaultMenus();
}

engine::Routine SelectDifficultyMenu::CustomTransitionOut() {
    ::LevelSeries* series = LevelSeries();
    if (!series || MenuController()->NextMenu() != this) return {};
    int limitIndex = series->GetLevelLimitIndex(GameController()->QuizSettings());
    int page = ScrollerIndex();
    if (page <= limitIndex) return {};
    // Page 4 with limit index 2 gives two steps back.
    return GlideBack(page - limitIndex);
}

engine::Routine SelectDifficultyMenu::GlideBack(int steps) {
    // The steps are requested without a pause between them; the wait afterwards keeps the
    // transition open while the scroller moves.
    for (int i = 0; i < steps; ++i) Scroller()->PreviousScreen();
    co_await engine::WaitSeconds{0.13f};
}

engine::Routine SelectDifficultyMenu::CustomTransitionIn() {
    ::MenuController* controller = MenuController();
    // The menu being left is still the current one here. If that is this menu, a locked page was
    // selected and the way out has already settled the page.
    Menu* leaving = controller->CurrentMenu();
    if (leaving == this) return {};
    ::QuizSettings& settings = GameController()->QuizSettings();
    ::LevelSeries* difficulty = settings.RegionGroup ? settings.RegionGroup->LevelSeries() : nullptr;
    if (leaving && leaving == controller->EndMenu() && difficulty && difficulty->IsLevelUp()) {
        MoveMaps();
        return LevelUpTransition();
    }
    // Coming from the quiz, end or settings menu keeps the page last shown; other ways in jump to
    // the limit unless auto play is running.
    bool keepsPage = leaving && (leaving == controller->QuizMenu() || leaving == controller->EndMenu() || leaving == controller->SettingsMenu());
    bool autoPlaying = Quiz::hooks.IsAutoPlaying && Quiz::hooks.IsAutoPlaying();
    ::LevelSeries* series = LevelSeries();
    if (!keepsPage && !autoPlaying && series) SetScrollerIndex(series->GetLevelLimitIndex(settings));
    // Comes after the page is set, because it asks the scroller which pages are nearest.
    MoveMaps();
    return {};
}

engine::Routine SelectDifficultyMenu::LevelUpTransition() {
    _levelUpRunning = true;
    ::MenuController* controller = MenuController();
    ScrollSnapRect* scroller = Scroller();
    ::QuizSettings& settings = GameController()->QuizSettings();
    ::LevelSeries* series = LevelSeries();
    int limitIndex = series ? series->GetLevelLimitIndex(settings) : 0;
    engine::ui::ScrollView* view = scroller ? scroller->ScrollView() : nullptr;
    // Scrolling and both corner buttons are off until the end of the routine, so that the player
    // can't disturb the glide or leave during it.
    if (view) view->SetEnabled(false);
    if (controller->BackButton()) controller->BackButton()->SetIsVisible(false);
    if (controller->SettingsButton()) controller->SettingsButton()->SetIsVisible(false);

    engine::Object* cover = nullptr;
    engine::Object* unlockText = nullptr;
    // UpdateLock hides the cover of a page within the limit, so the newly opened page gets its
    // cover back at LockAlpha for the fade to start from.
    if (limitIndex >= 0 && limitIndex < static_cast<int>(_levelMenuOptions.size())) cover = _levelMenuOptions[static_cast<std::size_t>(limitIndex)]->unlock_Image;
    if (cover && cover->ChildCount() > 0) unlockText = cover->Child(0);
    if (cover) {
        cover->SetActive(true);
        if (auto* image = cover->GetComponent<engine::ui::Image>()) {
            engine::Color color = image->GetColor();
            color.a = SelectDifficultyMenuOption::LockAlpha;
            image->SetColor(color);
        }
    }
    co_await engine::WaitSeconds{0.35f};

    if (scroller) {
        // From page 2 to limit index 3 this is one step; a page at or past the limit gives zero or
        // less and the loop does nothing.
        int steps = limitIndex - scroller->CurrentPage();
        for (int i = 0; i < steps; ++i) scroller->NextScreen();
    }
    co_await engine::WaitSeconds{0.6f};

    // The text's scaling runs beside the fade, and only the fade is awaited.
    if (unlockText) StartRoutine(Transitions::ScaleLerp(unlockText, 0.5f, 0, 5));
    if (cover) co_await Transitions::FadeImageLerp(cover, SelectDifficultyMenuOption::LockAlpha, 0, 4, false, false);

    if (cover) cover->SetActive(false);
    // Back to full size, since the same text is shown again if this page is locked later.
    if (unlockText) unlockText->Transform().SetLocalScale({1, 1, 1});
    if (view) view->SetEnabled(true);
    // Restored from the menu's own settings, so a button this menu doesn't show stays hidden.
    if (controller->BackButton()) controller->BackButton()->SetIsVisible(showBackButton);
    if (controller->SettingsButton()) controller->SettingsButton()->SetIsVisible(showSettingsButton);
    // Without this reset the next arrival from the end menu would play the unlocking again.
    if (settings.RegionGroup && settings.RegionGroup->LevelSeries()) settings.RegionGroup->LevelSeries()->SetIsLevelUpFalse();
    _levelUpRunning = false;
}

void SelectDifficultyMenu::MoveMap(IMapController* map, int page) {
    // MoveMaps relies on this check: with few pages its numbers can fall below 0.
    if (!map || page < 0 || page >= static_cast<int>(_levelMenuOptions.size())) return;
    map->MoveToLevelMenuOption(*_levelMenuOptions[static_cast<std::size_t>(page)]);
}

void SelectDifficultyMenu::MoveMaps(int previousPage, int nextPage, int pageCount) {
    MapReferences& maps = MapReferences::Instance();
    // A step past either end is turned inwards: -1 becomes 1, and 4 of 4 pages becomes 2, the
    // neighbour of the end page.
    int n = nextPage < 0 ? 1 : nextPage;
    if (n > pageCount - 1) n = pageCount - 2;
    // Even pages take the info map and odd pages the option 1 map, so a map stays put while its
    // page remains in view. Going from 1 to 2 puts the info map on 2; going on to 3 leaves it
    // there and moves the other map from 1 to 3.
    if (n % 2 == 0) {
        MoveMap(maps.option1MapController, previousPage);
        MoveMap(maps.infoMapController, n);
    } else {
        MoveMap(maps.option1MapController, n);
        MoveMap(maps.infoMapController, previousPage);
    }
}

void SelectDifficultyMenu::MoveMaps() {
    ScrollSnapRect* scroller = Scroller();
    ::LevelSeries* series = LevelSeries();
    if (!scroller || !series) return;
    std::vector<int> nearest = scroller->NearestPages();
    if (nearest.size() > 2) nearest.resize(2);
    // Sorted by page number after the cut to two: 3, 2, 4 becomes 2 and 3, passed on as previous
    // and next page.
    std::sort(nearest.begin(), nearest.end());
    int smaller = nearest.empty() ? 0 : nearest.front();
    // With a single near page both maps are sent to it.
    int larger = nearest.size() < 2 ? smaller : nearest.back();
    MoveMaps(smaller, larger, series->NumberOfLevels());
}

void SelectDifficultyMenu::MoveMapsToDefaultMenus() {
    for (SelectDifficultyMenuOption* option : _levelMenuOptions) option->SetMapController(nullptr);
    MapReferences& maps = MapReferences::Instance();
    if (maps.option1MapController) maps.option1MapController->MoveToDefault();
    if (maps.infoMapController) maps.infoMapController->MoveToDefault();
}
