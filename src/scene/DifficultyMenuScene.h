// The difficulty and level menu's objects: the level scroller with its arrows, the level page
// every page is copied from (title, questions line, new-regions badge, map or topic box, three
// result boxes, lock cover) and the select button. It also lets the loader size the pages' map.
#pragma once

namespace engine {
class Object;
}
class SelectDifficultyMenu;

struct DifficultyMenuScene {
    engine::Object* scroller = nullptr;
    engine::Object* pageTemplate = nullptr;

    static DifficultyMenuScene Build(SelectDifficultyMenu& menu, engine::Object* contentArea);
};
