// The start menu's objects: the application's translated name as the title, the paging view of the two kinds of
// quiz (find on map, with the map thumbnail and its gliding arrow; multiple choice, with its
// question mark and example cards), the paging view of the two ways to play and the continue
// button.
#pragma once

#include <string>

namespace engine {
class Object;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class ScrollSnapRect;
class StartMenu;

struct StartMenuScene {
    engine::ui::Text* title = nullptr;
    ScrollSnapRect* gameTypeScroller = nullptr;  // m9_Scroller_GameType
    ScrollSnapRect* gameModeScroller = nullptr;  // m9_Scroller_GameMode

    static StartMenuScene Build(StartMenu& menu, engine::Object* contentArea);
};
