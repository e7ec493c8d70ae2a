// The mastery map's screen: its title and the pair of topics, the legend below the map (never
// asked; mostly wrong to mostly right), "Practise the weakest", and the buttons that open it on
// the custom topic menu and the region selection menu. The map itself is the find-on-map
// screen's, borrowed by the menu while it shows.
#pragma once

#include <memory>

#include "menus/MenuController.h"

namespace engine {
class Object;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class MasteryMapMenu;

struct MasteryMapScene {
    engine::ui::Button* practiseButton = nullptr;
    engine::ui::Button* regionsEntryButton = nullptr;  // on the region selection menu
    engine::ui::Button* topicsEntryButton = nullptr;   // on the custom topic menu

    static MasteryMapScene Build(MasteryMapMenu& menu, engine::Object* contentArea, engine::Object* regionsContent,
                                 engine::Object* topicsContent, const MenuController::SceneReferences& menus);
    // Four tiles in the current palette: all wrong, half right, all right, never asked.
    static std::shared_ptr<engine::Sprite> Icon(int size);
};
