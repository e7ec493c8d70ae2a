// Everything the maps reach outside themselves: the holders and zoom buttons of each role, the
// shared pictures, the five standard region appearances, the seven map controllers and the
// location map's touch controller, the menu events the maps follow, and the calls into the
// quizzes, menus and sound that are built on top of the maps. The scene fills it; an unset call
// does nothing (an unset CanClick allows clicks), so the maps run on their own in tests.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "maps/RegionAppearance.h"

namespace engine {
class Object;
class Sprite;
}
class IMapController;
class IMapTouchController;
class MapLoupe;
class Region;
class Topic;

class MapReferences {
public:
    static MapReferences& Instance();
    // Back to a fresh set of references (tests, and a scene built anew).
    static void Reset();

    // Holders of the roles.
    engine::Object* q_MC_Question_Box_Mask = nullptr;
    std::array<engine::Object*, 4> q_MC_Option_Masks{};  // q_MC_Option_1_Mask ... q_MC_Option_4_Mask
    engine::Object* m3_RegionInfo_Map = nullptr;
    // The location map's frame (the location quiz's mapMask) and the holder of that map.
    engine::Object* mapMask = nullptr;
    engine::Object* q_Locations_Map = nullptr;

    // Zoom buttons of the roles.
    engine::Object* q_MC_Question_Box_Magnify = nullptr;
    std::array<engine::Object*, 4> q_MC_Option_Button_Magnifies{};  // q_MC_Option_1_Button_Magnify ...
    engine::Object* m3_RegionInfo_Magnify = nullptr;
    // The object whose lower-right corner is the right edge of the content area on screen.
    engine::Object* contentAreaScaler = nullptr;

    std::shared_ptr<engine::Sprite> zoomInImage, zoomOutImage, solidCircle;
    // The templates a globe makes its camera and, in every role but the location quiz's, its
    // render view from (inactive objects of the scene).
    engine::Object* globeCameraTemplate = nullptr;
    engine::Object* globeRenderImageTemplate = nullptr;
    // The cut-off of the alpha-clip material used from a zoom of 2.5 on.
    float defaultUIMaterialWithAlphaCutoff = 0.5f;

    RegionAppearance yellowRegionAppearance = RegionAppearance::Yellow();
    RegionAppearance greenRegionAppearance = RegionAppearance::Green();
    RegionAppearance defaultRegionAppearance = RegionAppearance::Default();
    RegionAppearance redRegionAppearance = RegionAppearance::Red();
    RegionAppearance inactiveRegionAppearance = RegionAppearance::Inactive();
    // Makes the standard appearances again from the current palette; a globe's right, ordinary
    // and wrong ones colour the dot like the water (UseGlobeAppearances, kept for later changes).
    void ApplyPalette();
    void UseGlobeAppearances();

    IMapController* infoMapController = nullptr;
    IMapController* option1MapController = nullptr;
    IMapController* option2MapController = nullptr;
    IMapController* option3MapController = nullptr;
    IMapController* option4MapController = nullptr;
    IMapController* questionMapController = nullptr;
    IMapController* locationsMapController = nullptr;
    IMapTouchController* mapTouchController = nullptr;
    // The lens that comes up over a finger held among tiny regions on the location map.
    MapLoupe* loupe = nullptr;

    // Events the maps subscribe to by role; null where the screen does not exist.
    engine::Event<>* OnNewMCQuestion = nullptr;
    engine::Event<>* quizMenuOnHide = nullptr;
    engine::Event<>* levelMenuOnShow = nullptr;
    engine::Event<>* levelMenuOnHide = nullptr;
    engine::Event<>* regionSelectionMenuOnShow = nullptr;
    engine::Event<>* regionSelectionMenuOnHide = nullptr;
    engine::Event<>* OnChangeCurrentMenu = nullptr;

    // MenuController.CanClick.
    std::function<bool()> CanClick;
    // The find-on-map screen places what lies below the map area again after the area changed size.
    std::function<void()> PlaceBelowMapMask;
    // The location map takes touches: the quiz menu with the location quiz is current, or a menu
    // that borrows the map (the mastery map).
    std::function<bool()> IsLocationQuizShowing;
    // While set, a tap that would select a region goes here instead; true takes it.
    std::function<bool(Region*)> TakeTap;
    // The question and option topics of the current multiple-choice question (null: none).
    std::function<const Topic*()> CurrentQuestionTopic;
    std::function<const Topic*()> CurrentOptionTopic;
    // AudioController.PlayClickRegionAudio, LocationQuiz.ShowSubmitButton, LocationQuiz.EnableStencil.
    std::function<void()> PlayClickRegionAudio;
    std::function<void()> ShowSubmitButton;
    std::function<void(bool)> EnableStencil;
    // AutoPlayController.allowScreenshots.
    std::function<bool()> AllowScreenshots;
    // SelectDifficultyMenu.MapScale (0 when the game data gives none).
    std::function<float()> LevelMenuMapScale;

    bool MayClick() const { return !CanClick || CanClick(); }

private:
    bool _globeAppearances = false;
};
