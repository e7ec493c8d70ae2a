// The start menu's objects: the product's name as the title and the edition's map picture below
// it, shown as soon as the content is loaded, so a player sees at once which game has started.
#pragma once

#include <string>

namespace engine {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class StartMenu;

struct StartMenuScene {
    engine::ui::Text* title = nullptr;
    engine::ui::Image* mapPicture = nullptr;

    static StartMenuScene Build(StartMenu& menu, engine::Object* contentArea, const std::string& productName);
};
