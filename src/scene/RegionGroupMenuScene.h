// The region group menu's objects: the title, the scroller of group pages with its arrows, the
// page every group's page is copied from (name, picture, progress) and the continue button. It
// lets the loader build the pages once the region groups exist.
#pragma once

namespace engine {
class Object;
}
class SelectRegionGroupMenu;

struct RegionGroupMenuScene {
    engine::Object* scroller = nullptr;
    engine::Object* pageTemplate = nullptr;

    static RegionGroupMenuScene Build(SelectRegionGroupMenu& menu, engine::Object* contentArea);
};
