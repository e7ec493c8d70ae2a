// Where the maps sit in the scene: the location quiz's map frame and holder on the quiz screen,
// the zoom buttons that are held to zoom, the finger bookkeeping of the location map, and the
// wiring of the maps to the menus, the loader and the scenario driver's region actions, and the
// loupe that comes up over a finger held among tiny regions.
#pragma once

namespace engine {
class Object;
}
struct MenuScreens;
class MenuController;
class RegionsGenerator;

struct MapScene {
    engine::Object* mapMask = nullptr;       // the location map's frame
    engine::Object* locationsHolder = nullptr;

    static MapScene Build(const MenuScreens& screens, RegionsGenerator& loader, MenuController& menuController);
    // The location map's frame for a template of that size at the location scale.
    static void FitMapMask(engine::Object& mapMask, float templateWidth, float templateHeight);
    static void RegisterTapRegion();

    // Above the quizzes' own canvases.
    static constexpr int LoupeCanvasOrder = 30;
};
