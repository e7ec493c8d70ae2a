// The region selection menu's objects: the title, the paging view of region-group pages with its
// arrows, the page and block templates the loader copies for every group, the question count, the
// start button and the more-information panel on a layer of its own above the menu.
#pragma once

namespace engine {
class Object;
}
class RegionGroup;
class SelectRegionsMenu;
struct RegionGroupPageLayout;

struct RegionSelectionScene {
    engine::Object* scroller = nullptr;
    engine::Object* panel = nullptr;
    engine::Object* pageTemplate = nullptr;
    engine::Object* blockTemplate = nullptr;
    engine::Object* moreInfoRoot = nullptr;
    engine::Object* imageEnlargeRoot = nullptr;

    static RegionSelectionScene Build(SelectRegionsMenu& menu, engine::Object* contentArea);

    // One page for the group, its blocks in the group's order, laid out for the edition.
    static engine::Object* GenerateRegionGroupPage(SelectRegionsMenu& menu, const RegionSelectionScene& scene, RegionGroup& group,
                                                   const RegionGroupPageLayout& layout);
};
