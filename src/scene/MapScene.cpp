#include "scene/MapScene.h"

#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycaster.h"
#include "maps/ClickMapArea.h"
#include "maps/FlatMapController.h"
#include "maps/FlatMapRegion.h"
#include "maps/GlobeContent.h"
#include "maps/GlobeController.h"
#include "maps/HoldableZoomButton.h"
#include "maps/MapAreaTouchController.h"
#include "maps/MapInstances.h"
#include "maps/MapReferences.h"
#include "menus/Menu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "scene/GlobeScene.h"
#include "scene/MenuScreens.h"

namespace {

constexpr float LocationsMapY = 180;
constexpr engine::Vector2 GlobeMaskSize{1125, 1080};
constexpr float GlobeMaskY = 90;

engine::Object* ZoomButton(const char* name, engine::Object* parent, float x) {
    engine::Object* object = engine::Object::CreateRect(name, parent);
    object->Transform().SetSizeDelta({150, 150});
    object->Transform().SetAnchoredPosition({x, 0});
    auto* image = object->AddComponent<engine::ui::Image>();
    image->SetColor({1, 1, 1, 0.9f});
    auto* button = object->AddComponent<HoldableZoomButton>();
    button->SetTargetGraphic(image);
    return object;
}

// A point of the region on the location map where a finger would join the map and the tap
// resolves to that region: probes the centre first, then a grid over each picture.
bool FindTapPoint(FlatMapController& map, Region& region, engine::Vector2& point) {
    auto found = map.RegionMaps().find(&region);
    if (found == map.RegionMaps().end()) return false;
    const FlatMapRegion& regionMap = *found->second;
    std::vector<engine::ui::Image*> images = regionMap.OverlayImages;
    images.insert(images.end(), regionMap.ColliderImages.begin(), regionMap.ColliderImages.end());
    images.insert(images.end(), regionMap.LandImages.begin(), regionMap.LandImages.end());
    auto resolves = [&](engine::Vector2 p) {
        auto hits = engine::ui::Raycaster::RaycastAll(p);
        if (hits.empty() || !hits.front().object) return false;
        engine::Object* handler = engine::ui::EventSystem::FindHandler<engine::ui::IPointerDownHandler>(hits.front().object);
        if (!handler || !handler->GetComponent<ClickMapArea>()) return false;
        for (const auto& hit : hits) {
            const std::string& name = hit.object->Name();
            if (FlatMapController::ImageType(name).empty()) continue;
            std::size_t first = name.find('_');
            std::size_t second = name.find('_', first + 1);
            return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1) == region.Code();
        }
        return false;
    };
    constexpr int Grid = 9;
    for (engine::ui::Image* image : images) {
        if (!image->IsActiveAndEnabled()) continue;
        auto corners = image->Transform().WorldCorners();
        engine::Vector2 min = corners[0].XY(), max = corners[2].XY();
        engine::Vector2 centre = (min + max) * 0.5f;
        if (resolves(centre)) {
            point = centre;
            return true;
        }
        for (int i = 0; i < Grid; ++i)
            for (int j = 0; j < Grid; ++j) {
                engine::Vector2 p{min.x + (max.x - min.x) * (i + 0.5f) / Grid, min.y + (max.y - min.y) * (j + 0.5f) / Grid};
                if (resolves(p)) {
                    point = p;
                    return true;
                }
            }
    }
    return false;
}

// On the globe a player turns the region to the front first: the touch stops the globe's own
// spin (which would tilt it back within its limits), the globe jumps to the region's zoom-out
// view, and the tap lands on the projection of its zoom-in point, an inner point of its land or
// the centre of its marker.
bool FindGlobeTapPoint(GlobeController& globe, Region& region, engine::Vector2& point) {
    globe.StopGlobeRotation();
    globe.ZoomInstant(region.zoomOutParameters);
    engine::Vector3 angles = region.zoomInParameters.LocalPosition();
    return globe.ViewPointOf(GlobeContent::PointOn(-angles.x, angles.y), point);
}

// The frames of the quiz's small maps take the map's own sea, so a map that is zoomed or moved
// within its frame reads as one sea to the frame's edges.
void TakeTheMapsSea(const FlatMapController& map) {
    const engine::ui::Image* sea = map.GetComponent<engine::ui::Image>();
    if (!sea) return;
    MapReferences& refs = MapReferences::Instance();
    std::vector<engine::Object*> frames{refs.q_MC_Question_Box_Mask};
    frames.insert(frames.end(), refs.q_MC_Option_Masks.begin(), refs.q_MC_Option_Masks.end());
    for (engine::Object* frame : frames)
        if (engine::ui::Image* image = frame ? frame->GetComponent<engine::ui::Image>() : nullptr)
            image->SetColor(sea->GetColor().WithAlpha(image->GetColor().a));
}

}  // namespace

void MapScene::FitMapMask(engine::Object& mapMask, float templateWidth, float templateHeight) {
    constexpr float scale = 1.65f;
    mapMask.Transform().SetSizeDelta({templateWidth * scale, templateHeight * scale});
}

MapScene MapScene::Build(const MenuScreens& screens, RegionsGenerator& loader, MenuController& menuController) {
    MapScene built;
    MapReferences::Reset();
    MapReferences& refs = MapReferences::Instance();
    const MenuController::SceneReferences& menus = screens.references;

    engine::Object* quiz = screens.ContentArea("QuizMenu");
    built.mapMask = engine::Object::CreateRect("q_Locations_MapMask", quiz);
    built.mapMask->Transform().SetAnchoredPosition({0, LocationsMapY});
    FitMapMask(*built.mapMask, 679, 399);
    auto* maskImage = built.mapMask->AddComponent<engine::ui::Image>();
    maskImage->SetColor({0.78f, 0.87f, 0.95f, 1});
    built.mapMask->AddComponent<engine::ui::Mask>();
    built.locationsHolder = engine::Object::CreateRect("q_Locations_Map", built.mapMask);
    refs.mapMask = built.mapMask;
    refs.q_Locations_Map = built.locationsHolder;

    GameController* game = GameController::Instance;
    if (game) {
        refs.m3_RegionInfo_Map = game->m3_RegionInfo_Map;
        refs.m3_RegionInfo_Magnify = game->m3_RegionInfo_Magnify;
        if (engine::Object* zoom = game->q_Locations_Zoom) {
            ZoomButton("Q_Locations_Zoom_In", zoom, 470);
            ZoomButton("Q_Locations_Zoom_Out", zoom, 300);
        }
    }
    engine::Object::Create("MapAreaTouchController")->AddComponent<MapAreaTouchController>();

    refs.OnChangeCurrentMenu = &menuController.OnChangeCurrent;
    if (menus.quizMenu) refs.quizMenuOnHide = &static_cast<Menu*>(menus.quizMenu)->OnHide;
    if (menus.selectDifficultyMenu) {
        refs.levelMenuOnShow = &static_cast<Menu*>(menus.selectDifficultyMenu)->OnShow;
        refs.levelMenuOnHide = &static_cast<Menu*>(menus.selectDifficultyMenu)->OnHide;
    }
    if (menus.selectRegionsMenu) {
        refs.regionSelectionMenuOnShow = &static_cast<Menu*>(menus.selectRegionsMenu)->OnShow;
        refs.regionSelectionMenuOnHide = &static_cast<Menu*>(menus.selectRegionsMenu)->OnHide;
    }
    refs.CanClick = [] { return !MenuController::Instance || MenuController::Instance->CanClick(); };
    ::QuizMenu* quizMenu = menus.quizMenu;
    refs.IsLocationQuizShowing = [quizMenu] {
        MenuController* controller = MenuController::Instance;
        GameController* game = GameController::Instance;
        return controller && game && controller->CurrentMenu() == static_cast<Menu*>(quizMenu) &&
               game->QuizSettings().IsLocationQuiz();
    };

    engine::Object* mask = built.mapMask;
    loader.hooks.InstantiateMap = [&loader, mask](ContentErrors& errors) {
        if (loader.globe_Template) {
            // A globe is round: it gets the height between the question box and the buttons.
            mask->Transform().SetSizeDelta(GlobeMaskSize);
            mask->Transform().SetAnchoredPosition({0, GlobeMaskY});
            if (MapReferences::Instance().PlaceBelowMapMask) MapReferences::Instance().PlaceBelowMapMask();
            GlobeScene::Build();
            MapInstances::InstantiateGlobe(*loader.globe_Template, errors);
            return;
        }
        if (!loader.map_Template) return;
        MapInstances::InstantiateMap(*loader.map_Template, errors);
        if (auto* map = dynamic_cast<FlatMapController*>(MapReferences::Instance().locationsMapController)) {
            FitMapMask(*mask, map->Transform().SizeDelta().x, map->Transform().SizeDelta().y);
            if (MapReferences::Instance().PlaceBelowMapMask) MapReferences::Instance().PlaceBelowMapMask();
            TakeTheMapsSea(*map);
        }
    };
    RegisterTapRegion();
    return built;
}

void MapScene::RegisterTapRegion() {
    // expect-zoomed info|question|locations yes|no: whether that map shows its zoomed-in view.
    engine::ScenarioDriver::RegisterAction(
        "expect-zoomed", [](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            MapReferences& refs = MapReferences::Instance();
            std::string role = step.args.size() == 2 ? step.args[0] : "";
            IMapController* map = role == "info"        ? refs.infoMapController
                                  : role == "question"  ? refs.questionMapController
                                  : role == "locations" ? refs.locationsMapController
                                                        : nullptr;
            if (!map || (step.args[1] != "yes" && step.args[1] != "no")) {
                failure = "expect-zoomed info|question|locations yes|no; seen: expect-zoomed " + step.rest;
                return false;
            }
            bool expected = step.args[1] == "yes";
            if (map->IsZoomed() == expected) return true;
            failure = "the " + role + " map " + (expected ? "zoomed in" : "not zoomed in") + "; seen: " + (expected ? "not zoomed in" : "zoomed in");
            return false;
        });

    engine::ScenarioDriver::RegisterAction(
        "tap-region", [](engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
            std::string code = step.args.empty() ? "" : step.args[0];
            IMapController* location = MapReferences::Instance().locationsMapController;
            auto* map = dynamic_cast<FlatMapController*>(location);
            auto* globe = dynamic_cast<GlobeController*>(location);
            GameController* game = GameController::Instance;
            Region* region = game ? game->CodeToRegion(code) : nullptr;
            if (!region) {
                failure = "a region of code \"" + code + "\"; seen: none";
                return false;
            }
            if (!location || !location->MapParent() || !location->MapParent()->ActiveInHierarchy()) {
                failure = "the location map on screen; seen: it is hidden";
                return false;
            }
            engine::Vector2 point;
            if (globe) {
                // As a player would, wait for a zoom of the globe to end: a touch during one only
                // cancels it.
                for (int frame = 0; frame < 90 && globe->IsZoomLerpInProgress(); ++frame) driver.Frames(1);
                if (!FindGlobeTapPoint(*globe, *region, point)) {
                    failure = "a point of " + code + " facing the player on the location globe; seen: none";
                    return false;
                }
            } else if (!map || !FindTapPoint(*map, *region, point)) {
                failure = "a visible point of " + code + " on the location map; seen: none";
                return false;
            }
            driver.TapAt(point);
            return true;
        });
}
