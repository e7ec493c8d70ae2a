#include "scene/MapScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameController.h"
#include "core/GamePalette.h"
#include "core/MapCoordinate.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioScript.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Magnifier.h"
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
#include "maps/MapLoupe.h"
#include "maps/MapReferences.h"
#include "maps/MapTouchController.h"
#include "menus/MasteryMapMenu.h"
#include "menus/Menu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "scene/GlobeScene.h"
#include "scene/MenuScreens.h"
#include "scene/PicturesAhead.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"

namespace {

constexpr float LocationsMapY = 180;
constexpr engine::Vector2 GlobeMaskSize{1125, 1080};
constexpr float GlobeMaskY = 90;

// Size and place are provisional: LocationQuizScene::Build looks the button up by name and lays it
// out afresh.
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
        // The front hit decides whether the map gets the finger: if something else lies on top,
        // its handler has no ClickMapArea and the point is refused.
        if (hits.empty() || !hits.front().object) return false;
        engine::Object* handler = engine::ui::EventSystem::FindHandler<engine::ui::IPointerDownHandler>(hits.front().object);
        if (!handler || !handler->GetComponent<ClickMapArea>()) return false;
        for (const auto& hit : hits) {
            const std::string& name = hit.object->Name();
            // Hits that are not map pictures are passed over; the first one that is settles the
            // answer, even when it belongs to another region.
            if (FlatMapController::ImageType(name).empty()) continue;
            std::size_t first = name.find('_');
            std::size_t second = name.find('_', first + 1);
            // The code is the part between the first two underscores, or all after the first if
            // there is no second. In "x_ab_y" they are at 1 and 4, so 4 - 1 - 1 = 2 characters
            // from position 2 give "ab".
            return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1) == region.Code();
        }
        return false;
    };
    constexpr int Grid = 9;
    for (engine::ui::Image* image : images) {
        // Hidden pictures cannot be tapped, so they are not probed.
        if (!image->IsActiveAndEnabled()) continue;
        // Corners 0 and 2 are opposite ones and span the picture's box.
        auto corners = image->Transform().WorldCorners();
        engine::Vector2 min = corners[0].XY(), max = corners[2].XY();
        engine::Vector2 centre = (min + max) * 0.5f;
        if (resolves(centre)) {
            point = centre;
            return true;
        }
        for (int i = 0; i < Grid; ++i)
            for (int j = 0; j < Grid; ++j) {
                // Probes lie at the centres of 9 by 9 cells, not on the border: on a box 90 wide
                // they fall at 5, 15 and so on up to 85. This helps where the box's centre is sea
                // or another region.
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

std::string SelectedCode() {
    IMapController* location = MapReferences::Instance().locationsMapController;
    Region* selected = location ? location->SelectedRegion() : nullptr;
    return selected ? selected->Code() : "none";
}

// The centre of a region on the flat location map: its dot or touch area where it has one (the
// tiny regions), else the middle of the land its pictures show.
bool FlatRegionCentre(FlatMapController& map, Region& region, engine::Vector2& centre) {
    auto found = map.RegionMaps().find(&region);
    if (found == map.RegionMaps().end()) return false;
    const FlatMapRegion& regionMap = *found->second;
    for (const auto* images : {&regionMap.OverlayImages, &regionMap.ColliderImages})
        for (engine::ui::Image* image : *images)
            if (image->IsActiveAndEnabled()) {
                auto corners = image->Transform().WorldCorners();
                centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
                return true;
            }
    constexpr int Grid = 40;
    engine::Vector2 sum;
    int count = 0;
    for (engine::ui::Image* image : regionMap.LandImages) {
        if (!image->IsActiveAndEnabled()) continue;
        auto corners = image->Transform().WorldCorners();
        engine::Vector2 min = corners[0].XY(), max = corners[2].XY();
        for (int i = 0; i < Grid; ++i)
            for (int j = 0; j < Grid; ++j) {
                engine::Vector2 p{min.x + (max.x - min.x) * (i + 0.5f) / Grid, min.y + (max.y - min.y) * (j + 0.5f) / Grid};
                if (!image->HitTest(p)) continue;
                sum += p;
                ++count;
            }
    }
    if (count == 0) return false;
    centre = sum * (1.f / count);
    return true;
}

// The point a region action aims at: CODE alone, or CODE DX DY millimetres off its centre. On
// the globe the region is first turned to the front, unless the map must stay as it shows (a
// finger is held on it).
bool RegionPoint(engine::ScenarioDriver& driver, const engine::ScenarioStep& step, bool asShown, engine::Vector2& point,
                 std::string& failure) {
    std::string code = step.args.empty() ? "" : step.args[0];
    bool offset = step.args.size() == 3;
    if (step.args.size() != 1 && !offset) {
        failure = step.action + " CODE [DX DY]; seen: " + step.action + " " + step.rest;
        return false;
    }
    engine::Vector2 millimetres;
    if (offset) {
        char* end = nullptr;
        millimetres.x = std::strtof(step.args[1].c_str(), &end);
        bool good = end && *end == 0;
        millimetres.y = std::strtof(step.args[2].c_str(), &end);
        if (!good || !end || *end != 0) {
            failure = "millimetres DX DY as numbers; seen: " + step.args[1] + " " + step.args[2];
            return false;
        }
    }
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
    if (globe) {
        // As a player would, wait for a zoom of the globe to end: a touch during one only
        // cancels it.
        for (int frame = 0; frame < 90 && globe->IsZoomLerpInProgress(); ++frame) driver.Frames(1);
        engine::Vector3 angles = region->zoomInParameters.LocalPosition();
        bool facing = asShown ? globe->ViewPointOf(GlobeContent::PointOn(-angles.x, angles.y), point)
                              : FindGlobeTapPoint(*globe, *region, point);
        if (!facing) {
            failure = "a point of " + code + " facing the player on the location globe; seen: none";
            return false;
        }
    } else if (!map || !(offset || asShown ? FlatRegionCentre(*map, *region, point) : FindTapPoint(*map, *region, point))) {
        failure = "a visible point of " + code + " on the location map; seen: none";
        return false;
    }
    float worldPerMillimetre = engine::Screen::Dpi() / 25.4f * engine::Input::UnitsPerPixel();
    point += engine::Vector2{millimetres.x, -millimetres.y} * worldPerMillimetre;
    return true;
}

// The loupe of the location map on a canvas of its own above the quizzes, so that nothing of the
// find-on-map screen covers it; hidden until a finger brings it up.
MapLoupe* BuildLoupe(engine::Object* mapMask) {
    engine::Object* root = engine::Object::CreateRect("q_Locations_Loupe_Canvas");
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(MapScene::LoupeCanvasOrder);
    engine::Object* object = SceneLayout::Anchored("q_Locations_Loupe", root, {0, 0}, {300, 300});
    auto* lens = object->AddComponent<engine::ui::Magnifier>();
    lens->background = {0.78f, 0.87f, 0.95f, 1};
    lens->SetRaycastTarget(false);
    // The mark at the centre: a dark ring inside a white one, seen on land and on sea alike.
    for (auto [name, size, color] : {std::tuple{"q_Locations_Loupe_Halo", 0.11f, engine::Color{1, 1, 1, 0.9f}},
                                     std::tuple{"q_Locations_Loupe_Mark", 0.09f, engine::Color{0.1f, 0.1f, 0.12f, 1}}}) {
        engine::Object* mark = engine::Object::CreateRect(name, object);
        mark->Transform().SetAnchors({0.5f - size / 2, 0.5f - size / 2}, {0.5f + size / 2, 0.5f + size / 2});
        mark->Transform().SetSizeDelta({0, 0});
        SceneLayout::AddImage(mark, SceneSprites::RoundedFrame(64, 64, 32, 8, 0), color)->SetRaycastTarget(false);
    }
    auto* loupe = object->AddComponent<MapLoupe>();
    loupe->lens = lens;
    loupe->source = mapMask;
    object->SetActive(false);
    return loupe;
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
    static bool followsPalette = false;
    if (!followsPalette) GamePalette::OnChange().Add([] { MapReferences::Instance().ApplyPalette(); });
    followsPalette = true;
    const MenuController::SceneReferences& menus = screens.references;

    engine::Object* quiz = screens.ContentArea("QuizMenu");
    built.mapMask = engine::Object::CreateRect("q_Locations_MapMask", quiz);
    built.mapMask->Transform().SetAnchoredPosition({0, LocationsMapY});
    FitMapMask(*built.mapMask, 679, 399);
    auto* maskImage = built.mapMask->AddComponent<engine::ui::Image>();
    maskImage->SetColor({0.78f, 0.87f, 0.95f, 1});
    built.mapMask->AddComponent<engine::ui::Mask>();
    built.mapMask->AddComponent<ClickMapArea>()->onlyNearRegions = true;
    built.locationsHolder = engine::Object::CreateRect("q_Locations_Map", built.mapMask);
    refs.mapMask = built.mapMask;
    refs.q_Locations_Map = built.locationsHolder;
    refs.loupe = BuildLoupe(built.mapMask);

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
    Menu* masteryMenu = menus.masteryMapMenu;
    refs.IsLocationQuizShowing = [quizMenu, masteryMenu] {
        MenuController* controller = MenuController::Instance;
        GameController* game = GameController::Instance;
        if (!controller || !game) return false;
        // The mastery map borrows the location map, touches and all.
        if (masteryMenu && controller->CurrentMenu() == masteryMenu) return true;
        return controller->CurrentMenu() == static_cast<Menu*>(quizMenu) && game->QuizSettings().IsLocationQuiz();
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
            PicturesAhead::Begin();
            return;
        }
        if (!loader.map_Template) return;
        MapInstances::InstantiateMap(*loader.map_Template, errors);
        PicturesAhead::Begin();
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

    // tap-region CODE [DX DY], press-region CODE [DX DY]: a tap, or a finger put down and held,
    // DX and DY millimetres (at the screen's dots per inch; DY down) off the region's centre.
    // Without an offset a tap lands on a point of the region that resolves to it.
    engine::ScenarioDriver::RegisterAction(
        "tap-region", [](engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
            engine::Vector2 point;
            if (!RegionPoint(driver, step, false, point, failure)) return false;
            // A player's next tap comes after the map takes taps again.
            auto* touch = dynamic_cast<MapTouchController*>(MapReferences::Instance().mapTouchController);
            for (int frame = 0; frame < 30 && touch && touch->isReclickDelayed; ++frame) driver.Frames(1);
            driver.TapAt(point);
            return true;
        });
    engine::ScenarioDriver::RegisterAction(
        "press-region", [](engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
            engine::Vector2 point;
            if (!RegionPoint(driver, step, false, point, failure)) return false;
            driver.Press(point);
            return true;
        });
    // slide-region CODE [DX DY] SECONDS: the finger held by press slides until what it points at
    // is that point of the region as the map shows it now: the loupe's centre while the loupe
    // shows (its focus follows the finger at a third of its pace), else the finger itself.
    engine::ScenarioDriver::RegisterAction(
        "slide-region", [](engine::ScenarioDriver& driver, const engine::ScenarioStep& step, std::string& failure) {
            float seconds = 0;
            if (step.args.size() != 2 && step.args.size() != 4) {
                failure = "slide-region CODE [DX DY] SECONDS; seen: slide-region " + step.rest;
                return false;
            }
            if (!driver.IsPressed()) {
                failure = "a finger held down by press-region; seen: none";
                return false;
            }
            engine::ScenarioStep target = step;
            seconds = std::strtof(target.args.back().c_str(), nullptr);
            target.args.pop_back();
            engine::Vector2 point;
            if (!RegionPoint(driver, target, true, point, failure)) return false;
            engine::Vector2 finger = point;
            auto* touch = dynamic_cast<MapTouchController*>(MapReferences::Instance().mapTouchController);
            if (touch && touch->IsLoupeShowing()) {
                engine::Vector2 focus = touch->LoupeFocus() * engine::Input::UnitsPerPixel();
                finger = driver.PressedPoint() + (point - focus) * MapLoupe::Magnification;
            }
            driver.SlideTo(finger, seconds);
            return true;
        });
    // expect-selected CODE|none: the region the location map has selected.
    engine::ScenarioDriver::RegisterAction(
        "expect-selected", [](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            std::string seen = SelectedCode();
            std::string expected = step.args.size() == 1 ? step.args[0] : "";
            if (!expected.empty() && seen == expected) return true;
            failure = "the location map's selected region " + (expected.empty() ? "CODE|none" : expected) + "; seen: " + seen;
            return false;
        });
    // expect-loupe yes|no: whether the loupe shows over the location map.
    engine::ScenarioDriver::RegisterAction(
        "expect-loupe", [](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            MapLoupe* loupe = MapReferences::Instance().loupe;
            bool shown = loupe && loupe->GetObject().ActiveInHierarchy();
            if (step.args.size() == 1 && (step.args[0] == "yes" || step.args[0] == "no") && shown == (step.args[0] == "yes"))
                return true;
            failure = "expect-loupe " + (step.args.size() == 1 ? step.args[0] : std::string("yes|no")) + "; seen: " + (shown ? "yes" : "no");
            return false;
        });
    // expect-region-color CODE|@selected R G B [TOLERANCE]: the land colour the location map gives
    // the region (0 to 1, alpha aside; tolerance 0.02 unless given).
    engine::ScenarioDriver::RegisterAction(
        "expect-region-color", [](engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
            float values[4] = {0, 0, 0, 0.02f};
            bool good = step.args.size() == 4 || step.args.size() == 5;
            for (std::size_t i = 1; good && i < step.args.size(); ++i) {
                char* end = nullptr;
                values[i - 1] = std::strtof(step.args[i].c_str(), &end);
                good = end && *end == 0;
            }
            if (!good) {
                failure = "expect-region-color CODE R G B [TOLERANCE]; seen: expect-region-color " + step.rest;
                return false;
            }
            IMapController* location = MapReferences::Instance().locationsMapController;
            GameController* game = GameController::Instance;
            Region* region = step.args[0] == "@selected" ? (location ? location->SelectedRegion() : nullptr)
                                                         : (game ? game->CodeToRegion(step.args[0]) : nullptr);
            engine::Color color;
            bool found = false;
            if (auto* map = dynamic_cast<FlatMapController*>(location); map && region) {
                auto it = map->RegionMaps().find(region);
                if (it != map->RegionMaps().end() && !it->second->LandImages.empty()) {
                    color = it->second->LandImages.front()->GetColor();
                    found = true;
                }
            } else if (auto* globe = dynamic_cast<GlobeController*>(location); globe && region && !region->MapCoordinates.empty()) {
                int k = region->MapCoordinates.front()->index;
                if (k >= 0 && k < static_cast<int>(globe->LandRegionColors.size())) {
                    color = globe->LandRegionColors[static_cast<std::size_t>(k)];
                    found = true;
                }
            }
            if (!found) {
                failure = "a region \"" + step.args[0] + "\" on the location map; seen: none";
                return false;
            }
            float tolerance = values[3];
            if (std::fabs(color.r - values[0]) <= tolerance && std::fabs(color.g - values[1]) <= tolerance &&
                std::fabs(color.b - values[2]) <= tolerance)
                return true;
            char seen[64];
            std::snprintf(seen, sizeof seen, "%.3f %.3f %.3f", color.r, color.g, color.b);
            failure = region->Code() + " coloured " + step.args[1] + " " + step.args[2] + " " + step.args[3] + "; seen: " + seen;
            return false;
        });
    engine::ScenarioDriver::RegisterDumpField("selectedRegion", [] { return nlohmann::json(SelectedCode()); });
}
