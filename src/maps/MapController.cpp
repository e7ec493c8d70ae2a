/*
 * Carries what a map does for its role, while drawing, zooming and resizing are left to the
 * derived classes. SetMapRole is the entry point: it initialises the map, subscribes it to the
 * menu events its role follows, hides it and moves it into the role's holder. From then on those
 * events show and hide the map, and a change of the current menu stops its routines. Holders,
 * buttons, events and appearances come from the shared MapReferences, where a missing holder,
 * button or event is skipped.
 */
#include "maps/MapController.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/Region.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "maps/MapReferences.h"
#include "maps/RegionAppearance.h"
#include "ui/Transitions.h"

MapController::~MapController() { std::erase(_mapControllers, this); }

MapController* MapController::GetByMapRole(::MapRole mapRole) {
    // A map enters the list with its first SetMapRole, so one that merely has the default role is
    // not found here. With several maps of one role the earliest listed wins.
    for (MapController* map : _mapControllers)
        if (map->_mapRole == mapRole) return map;
    return nullptr;
}

void MapController::SetMapRole(::MapRole role) {
    // The role must be stored first, because the handlers and MoveToDefault choose by it. The flag
    // below keeps a map whose role is set again from being listed twice.
    _mapRole = role;
    Initialize();
    InitializeHandlers();
    MoveToDefault();
    if (!_hasRole) _mapControllers.push_back(this);
    _hasRole = true;
}

void MapController::Subscribe(engine::Event<>* event, void (MapController::*handler)()) {
    if (!event) return;
    // The id is kept with the event so that Unsubscribe can remove this very handler; the event
    // must therefore outlive the subscription. Show and Hide are virtual, so the call lands in the
    // derived class.
    _subscriptions.emplace_back(event, event->Add([this, handler] { (this->*handler)(); }));
}

void MapController::Unsubscribe() {
    for (auto& [event, id] : _subscriptions) event->Remove(id);
    _subscriptions.clear();
}

void MapController::InitializeHandlers() {
    MapReferences& refs = MapReferences::Instance();
    switch (_mapRole) {
        case ::MapRole::question:
            Subscribe(refs.OnNewMCQuestion, &MapController::ShowQuestionMap);
            Subscribe(refs.quizMenuOnHide, &MapController::Hide);
            break;
        // The first option's map and the info map also follow the level menu, besides their own
        // menu. The locations role falls to the default and subscribes to nothing here.
        case ::MapRole::option1:
            Subscribe(refs.OnNewMCQuestion, &MapController::ShowOptionMap);
            Subscribe(refs.quizMenuOnHide, &MapController::Hide);
            Subscribe(refs.levelMenuOnShow, &MapController::Show);
            Subscribe(refs.levelMenuOnHide, &MapController::Hide);
            break;
        case ::MapRole::option2:
        case ::MapRole::option3:
        case ::MapRole::option4:
            Subscribe(refs.OnNewMCQuestion, &MapController::ShowOptionMap);
            Subscribe(refs.quizMenuOnHide, &MapController::Hide);
            break;
        case ::MapRole::info:
            Subscribe(refs.regionSelectionMenuOnShow, &MapController::Show);
            Subscribe(refs.regionSelectionMenuOnHide, &MapController::Hide);
            Subscribe(refs.levelMenuOnShow, &MapController::Show);
            Subscribe(refs.levelMenuOnHide, &MapController::Hide);
            break;
        default:
            break;
    }
    Hide();
}

void MapController::Start() {
    // Kept in the same list as the role's handlers, so OnDestroy removes it too and the lambda is
    // not called on a destroyed map.
    if (engine::Event<>* changed = MapReferences::Instance().OnChangeCurrentMenu)
        _subscriptions.emplace_back(changed, changed->Add([this] { StopAllRoutines(); }));
}

void MapController::OnDestroy() { Unsubscribe(); }

void MapController::ShowWhenTopicIsMap(const Topic* topic) {
    const GameController* game = GameController::Instance;
    // No topic or no game controller counts as not a map, so the map is hidden.
    if (topic && game && topic == game->MapImg())
        Show();
    else
        Hide();
}

void MapController::ShowQuestionMap() {
    auto& topic = MapReferences::Instance().CurrentQuestionTopic;
    ShowWhenTopicIsMap(topic ? topic() : nullptr);
}

void MapController::ShowOptionMap() {
    auto& topic = MapReferences::Instance().CurrentOptionTopic;
    ShowWhenTopicIsMap(topic ? topic() : nullptr);
}

void MapController::MoveToDefault() {
    MapReferences& refs = MapReferences::Instance();
    auto reparent = [this](engine::Object* holder) {
        if (holder && _mapParent) _mapParent->SetParent(holder, false);
    };
    switch (_mapRole) {
        case ::MapRole::question:
            reparent(refs.q_MC_Question_Box_Mask);
            ResizeForQuestion();
            break;
        case ::MapRole::option1:
        case ::MapRole::option2:
        case ::MapRole::option3:
        case ::MapRole::option4: {
            // Relies on the four option roles having consecutive values: option3 gives index 2,
            // the third mask.
            engine::Object* holder = refs.q_MC_Option_Masks[static_cast<int>(_mapRole) - static_cast<int>(::MapRole::option1)];
            reparent(holder);
            // Must follow the reparenting, since the map itself then counts among the children.
            // With another child in the holder the map takes the second place; alone it stays
            // where it is.
            if (holder && _mapParent && holder->ChildCount() > 1) _mapParent->SetSiblingIndex(1);
            ResizeForMCOption();
            break;
        }
        case ::MapRole::info:
            reparent(refs.m3_RegionInfo_Map);
            ResizeForInfo();
            break;
        case ::MapRole::locations:
            // The location map has no other holder to return to, so it is resized where it stands.
            ResizeForLocations();
            break;
        default:
            break;
    }
}

engine::Object* MapController::ZoomButton() {
    // Found once and cached. A role without a button yields null, which the callers below check
    // for.
    if (_zoomButton) return _zoomButton;
    MapReferences& refs = MapReferences::Instance();
    switch (_mapRole) {
        case ::MapRole::question: _zoomButton = refs.q_MC_Question_Box_Magnify; break;
        case ::MapRole::option1:
        case ::MapRole::option2:
        case ::MapRole::option3:
        case ::MapRole::option4:
            _zoomButton = refs.q_MC_Option_Button_Magnifies[static_cast<int>(_mapRole) - static_cast<int>(::MapRole::option1)];
            break;
        case ::MapRole::info: _zoomButton = refs.m3_RegionInfo_Magnify; break;
        default: break;
    }
    return _zoomButton;
}

void MapController::SetIsZoomed(bool isZoomed) {
    _isZoomed = isZoomed;
    if (ZoomButton()) UpdateZoomButtonImage(isZoomed);
}

void MapController::UpdateZoomButtonImage(bool isZoomed) {
    engine::Object* button = ZoomButton();
    if (!button) return;
    if (auto* image = button->GetComponent<engine::ui::Image>()) {
        MapReferences& refs = MapReferences::Instance();
        // The picture shows what the next tap will do, matching ClickZoom, which zooms out when
        // the map is zoomed.
        image->SetOverrideSprite(isZoomed ? refs.zoomOutImage : refs.zoomInImage);
    }
}

void MapController::ResetZoomButton() {
    engine::Object* button = ZoomButton();
    if (!button) return;
    button->Transform().SetLocalScale(engine::Vector3::One());
    if (auto* b = button->GetComponent<engine::ui::Button>()) b->SetEnabled(true);
}

void MapController::ZoomButtonLerp(bool isEnable) {
    engine::Object* button = ZoomButton();
    if (!button) return;
    // Stops the earlier animation so that two routines do not set the button's scale against each
    // other.
    if (_zoomButtonRoutine) StopRoutine(_zoomButtonRoutine);
    if (auto* b = button->GetComponent<engine::ui::Button>()) b->SetEnabled(isEnable);
    // On an inactive map the button is still switched on or off, but its scale stays as it was.
    if (!IsActiveAndEnabled()) {
        engine::Log::Info("#### !isActiveAndEnabled ####");
        return;
    }
    // Starts from the current scale, so reversing halfway, say at 0.4, continues from there
    // without a jump.
    float from = button->Transform().LocalScale().x;
    _zoomButtonRoutine = StartRoutine(Transitions::ScaleLerp(button, from, isEnable ? 1.f : 0.f, ZoomButtonSpeed));
}

void MapController::SelectRegion(Region* region) {
    // A second tap on the selected region ends here, so it neither repeats the sound nor recolours
    // anything.
    if (!region || !region->IsSelectable || region == _selectedRegion) return;
    MapReferences& refs = MapReferences::Instance();
    // The old region gets its default look back before the new one is stored, as _selectedRegion
    // is the sole record of which region is highlighted.
    if (_selectedRegion) ChangeRegionAppearance(_selectedRegion, refs.defaultRegionAppearance, false);
    _selectedRegion = region;
    ChangeRegionAppearance(region, refs.yellowRegionAppearance, false);
    if (refs.PlayClickRegionAudio) refs.PlayClickRegionAudio();
    if (refs.ShowSubmitButton) refs.ShowSubmitButton();
}

void MapController::SelectRegion(const std::string& twoLetterCode) {
    const GameController* game = GameController::Instance;
    if (!game) return;
    if (Region* region = game->CodeToRegion(twoLetterCode)) SelectRegion(region);
}

void MapController::ClickZoom(Region* region) {
    if (!region || !MapReferences::Instance().MayClick()) return;
    StartRoutine(ZoomLerp(_isZoomed ? region->zoomOutParameters : region->zoomInParameters, true));
}

void MapController::MoveToLevelMenuOption(ILevelMenuOption& levelMenuOption) {
    engine::Object* mask = levelMenuOption.details_Locations_Mask();
    // A map already under this mask is left alone, which spares the fade, resize and recolouring
    // on repeated calls.
    if (!_mapParent || !mask || _mapParent->Parent() == mask) return;
    FadeInstant(1);
    levelMenuOption.SetMapController(this);
    _mapParent->SetParent(mask, false);
    ResizeForLevelMenuOption(levelMenuOption);
    if (const ILevel* level = levelMenuOption.Level()) UpdateRegionColorsToLevel(*level);
}

engine::Routine MapController::AutoClickRegionOnMap(Region* region, bool isZoomIn) {
    co_await engine::WaitSeconds{0.2f};
    auto& allowScreenshots = MapReferences::Instance().AllowScreenshots;
    // While screenshots are allowed the zoom is skipped, unless the map has to turn to bring the
    // region into view. An unset callback counts as not allowed, so the zoom runs.
    if (!(allowScreenshots && allowScreenshots()) || AutoClickTurnsToRegion()) {
        ZoomParameters parameters = AutoClickPosition(*region, isZoomIn);
        // The region's position is kept, but the zoom state and scale are overridden for the
        // automatic tap. Selection comes after the zoom has finished.
        parameters.SetIsZoomed(false);
        parameters.SetScale(AutoClickScale(*region, isZoomIn));
        co_await ZoomLerp(parameters, true);
    }
    SelectRegion(region);
}
