/*
 * Shows what the player knows for a pair of topics on a map frame shared with another screen. Open
 * records the pair, the group and the menu to return to, then asks the menu controller for the
 * change. The show listener works out the weakest regions, moves the frame in and colours it, and
 * the hide listener puts it back. State is shared through MapReferences and the quiz settings, and
 * the practice button fills those settings before it moves on to the quiz menu.
 */
#include "menus/MasteryMapMenu.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/GamePalette.h"
#include "core/GameTranslations.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "core/ZoomGroup.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maps/IMapController.h"
#include "maps/IMapTouchController.h"
#include "maps/MapReferences.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "quiz/CustomLevel.h"
#include "quiz/MasteryMap.h"
#include "quiz/Quiz.h"

// Both are defined here because the header only forward-declares CustomLevel, and the unique_ptr
// members need the complete type to destroy it.
MasteryMapMenu::MasteryMapMenu() = default;
MasteryMapMenu::~MasteryMapMenu() = default;

void MasteryMapMenu::Configure(const SceneReferences& references) {
    _scene = references;
    if (_scene.practiseButton) _scene.practiseButton->OnClick().Add([this] { ClickPractise(); });
}

void MasteryMapMenu::Awake() {
    OnShow.Add([this] { HandleShow(); });
    OnHide.Add([this] { HandleHide(); });
}

bool MasteryMapMenu::IsAvailable() { return MapReferences::Instance().locationsMapController != nullptr; }

bool MasteryMapMenu::Open(const Topic* questionTopic, const Topic* answerTopic, ::RegionGroup* group, engine::ui::Button* clickedButton) {
    ::MenuController* controller = MenuController();
    ::GameController* game = GameController();
    // Every check comes before the first write, so a call refused here leaves the earlier pair,
    // group and entry menu as they were.
    if (!controller || !game || !controller->CanClick() || !questionTopic || !answerTopic || questionTopic == answerTopic) return false;
    _questionTopic = questionTopic;
    _answerTopic = answerTopic;
    _regionGroup = group ? group : game->allRegionsGroup;
    // Read before the change starts, while the current menu is still the one BackMenu has to
    // return.
    _entryMenu = controller->CurrentMenu();
    // The region card reads the pair from the settings.
    game->QuizSettings().QuestionTopic = questionTopic;
    game->QuizSettings().AnswerTopic = answerTopic;
    return controller->ChangeCurrentMenu(this, clickedButton, false);
}

void MasteryMapMenu::HandleShow() {
    if (!_regionGroup || !_questionTopic || !_answerTopic) return;
    // Worked out anew at each show, so answers stored since the last visit count. ClickPractise
    // later uses this same list.
    _weakest = MasteryMap::Weakest(*_regionGroup, *_questionTopic, *_answerTopic);
    if (_scene.practiseButton) _scene.practiseButton->GetObject().SetActive(!_weakest.empty());
    if (_scene.pairText) {
        // The first region's type speaks for the whole group. An empty group has no type, which
        // leaves the text empty unless the pair is find-on-map.
        const RegionType* kind = _regionGroup->Regions().empty() ? nullptr : _regionGroup->Regions().front()->regionType;
        ::GameController* game = GameController();
        std::string pair;
        // A find-on-map pair is named as its quiz is.
        if (game && _answerTopic == game->MapLocation() && ::GameTranslations::Instance)
            pair = ::GameTranslations::Instance->GetGameString("findOnMap");
        else if (kind)
            pair = SelectRegionsMenu::GetProgressBarTitleString(*_questionTopic, *_answerTopic, *kind);
        _scene.pairText->SetText(pair);
    }
    ShowLegend();
    // The order matters: BorrowMap gives the regions their plain level colours, and ColourRegions
    // then puts the grades over them.
    BorrowMap();
    ColourRegions();
    MapReferences::Instance().TakeTap = [this](Region* region) { return TakeTap(region); };
}

void MasteryMapMenu::HandleHide() {
    // The handler captures this menu, so it is removed before the map goes back to its other user.
    MapReferences::Instance().TakeTap = nullptr;
    if (::MenuController* controller = MenuController())
        if (::SelectRegionsMenu* regions = controller->SelectRegionsMenu(); regions && regions->IsShowingMoreInfo()) regions->ResetMoreInfo();
    ReturnMap();
}

void MasteryMapMenu::ShowLegend() {
    const GamePalette& palette = GamePalette::Current();
    if (_scene.neverAskedSwatch) _scene.neverAskedSwatch->SetColor({0.93f, 0.93f, 0.93f, 1});
    // The index is spread evenly over 0 to 1: with five swatches the divisor is 4, giving 0, 0.25,
    // 0.5, 0.75 and 1. The casts keep the division from truncating to whole numbers.
    for (std::size_t i = 0; i < _scene.gradeSwatches.size(); ++i)
        if (engine::ui::Image* swatch = _scene.gradeSwatches[i])
            swatch->SetColor(palette.Grade(static_cast<float>(i) / static_cast<float>(_scene.gradeSwatches.size() - 1)));
}

// The map frame of the find-on-map screen comes here with the map and its touch handling, in
// the same place; it goes back, at its old place among its siblings, when the menu hides.
void MasteryMapMenu::BorrowMap() {
    MapReferences& refs = MapReferences::Instance();
    engine::Object* mask = refs.mapMask;
    IMapController* map = refs.locationsMapController;
    ::GameController* game = GameController();
    // A frame already in the map area counts as borrowed. Going on would record the map area as
    // its own home, and ReturnMap could no longer restore the real one.
    if (!mask || !map || !game || !_scene.mapArea || mask->Parent() == _scene.mapArea) return;
    // Parent and sibling index are noted before SetParent, which changes both.
    _mapHome = mask->Parent();
    _mapHomeIndex = mask->SiblingIndex();
    mask->SetParent(_scene.mapArea, false);
    if (auto* frame = mask->GetComponent<engine::ui::Image>()) frame->SetEnabled(true);
    map->Show();
    map->StopGlobeRotation();
    // First all regions are closed to selection, then the group's are opened; the other way round
    // nothing would stay selectable.
    for (Region* region : game->Regions()) region->IsSelectable = false;
    for (Region* region : _regionGroup->Regions()) region->IsSelectable = true;
    // A member owns the level, so it outlives this call and stays until the next borrow replaces
    // it.
    _shownLevel = std::make_unique<CustomLevel>(_regionGroup->Regions(), _regionGroup);
    map->SetSelectedRegion(nullptr);
    map->UpdateRegionColorsToLevel(*_shownLevel);
    if (::ZoomGroup* zoom = _shownLevel->ZoomGroup()) map->ZoomInstant(zoom->ZoomOutParameters);
    if (refs.mapTouchController) refs.mapTouchController->SetEnabled(true);
}

void MasteryMapMenu::ReturnMap() {
    MapReferences& refs = MapReferences::Instance();
    engine::Object* mask = refs.mapMask;
    // Does nothing unless the frame is still in this menu's area, so a hide without a successful
    // borrow leaves the map alone.
    if (!mask || !_mapHome || mask->Parent() != _scene.mapArea) return;
    if (refs.mapTouchController) refs.mapTouchController->SetEnabled(false);
    if (IMapController* map = refs.locationsMapController) {
        map->ResetRegionColors();
        map->Hide();
    }
    if (auto* frame = mask->GetComponent<engine::ui::Image>()) frame->SetEnabled(false);
    mask->SetParent(_mapHome, false);
    // The index counts among the children of the home parent, so it can only be set after the
    // frame is back there.
    mask->SetSiblingIndex(_mapHomeIndex);
    _mapHome = nullptr;
}

void MasteryMapMenu::ColourRegions() {
    IMapController* map = MapReferences::Instance().locationsMapController;
    if (!map || !_regionGroup) return;
    for (Region* region : _regionGroup->Regions()) {
        float fraction = MasteryMap::FractionOf(*region, *_questionTopic, *_answerTopic);
        // A negative fraction marks a region without a grade, which keeps its level colour. Zero
        // is a real grade, the all-wrong end of the scale.
        if (fraction >= 0) map->ChangeRegionAppearance(region, MasteryMap::AppearanceOf(fraction), false);
    }
}

bool MasteryMapMenu::TakeTap(Region* region) {
    ::MenuController* controller = MenuController();
    ::SelectRegionsMenu* regions = controller ? controller->SelectRegionsMenu() : nullptr;
    if (region && regions && controller->CanClick()) regions->ShowCard(region);
    // The result is true even when no card opens, for instance while a menu change runs.
    return true;
}

void MasteryMapMenu::ClickPractise() {
    ::MenuController* controller = MenuController();
    ::GameController* game = GameController();
    if (!controller || !game || !controller->CanClick() || _weakest.empty()) return;
    QuizSettings& settings = game->QuizSettings();
    bool findOnMap = _answerTopic == game->MapLocation();
    IQuiz* chosen = findOnMap ? game->LocationQuiz() : game->MultipleChoiceQuiz();
    // Only a Quiz can take a selected level. A null or different quiz ends the call here, before
    // any setting is touched.
    auto* quiz = dynamic_cast<Quiz*>(chosen);
    if (!quiz) return;
    settings.GameMode = game->CustomGameMode();
    settings.Quiz = chosen;
    settings.QuestionTopic = _questionTopic;
    settings.AnswerTopic = _answerTopic;
    settings.RegionGroup = _regionGroup;
    // This menu keeps ownership and the quiz gets a bare pointer, so the level has to stay alive
    // while the quiz uses it.
    _practiceLevel = std::make_unique<CustomLevel>(_weakest, _regionGroup);
    quiz->SetSelectedLevel(_practiceLevel.get());
    controller->ChangeCurrentMenu(controller->QuizMenu(), _scene.practiseButton, false);
}
