// One canvas per menu, each a root of the scene with its own safe area and content area, in
// which the screens' own scene files place their objects. It also makes the few named objects
// the loader and the game controller reach into, so that loading finds them before the screens
// are filled in.
#pragma once

#include <map>
#include <string>

#include "menus/MenuController.h"

namespace engine {
class Object;
}
class Menu;

struct MenuScreens {
    MenuController::SceneReferences references;
    // The content area of every menu, by the menu's class name.
    std::map<std::string, engine::Object*> contentAreas;

    static MenuScreens Build();

    engine::Object* ContentArea(const std::string& menuName) const { return contentAreas.at(menuName); }

    static constexpr int MenuCanvasOrder = 10;
};
