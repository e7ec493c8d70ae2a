// One page of the region selection menu: a region group's grid of region blocks, one block per
// region of the group, with the page's layout parts that the loader arranges for the edition.
// Every page is a copy of the page template, so the parts below point into the page's own copy.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine::ui {
class Canvas;
class GridLayout;
class Image;
class Scrollbar;
class ScrollView;
}  // namespace engine::ui
class Region;
class RegionBlock;
class RegionGroup;
class TranslatedText;

class CustomRegionGroupMenuOption : public engine::Cloneable<CustomRegionGroupMenuOption> {
public:
    engine::Object* _highScoreObject = nullptr;
    engine::ui::GridLayout* _gridLayoutGroup = nullptr;
    engine::Object* _viewport = nullptr;
    TranslatedText* _titleText = nullptr;
    engine::ui::Image* _thumbnailImage = nullptr;
    engine::ui::Scrollbar* _scrollbar = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::ui::Image* _backgroundImage = nullptr;
    engine::ui::Image* _trophyImage = nullptr;
    engine::Object* _fadeTop = nullptr;
    engine::Object* _fadeBottom = nullptr;
    engine::Object* _fadeScrollerTop = nullptr;
    engine::Object* _fadeScrollerBottom = nullptr;
    // The page's own canvas, when it is drawn apart from the menu; it also switches the page's touches.
    engine::ui::Canvas* canvas = nullptr;
    engine::Object* regionBlocksParent = nullptr;
    engine::Object* regionBlockTemplate = nullptr;

    ::RegionGroup* RegionGroup() const { return _regionGroup; }
    // Builds the page for the group: its title and thumbnail, and one block per region of the
    // group under regionBlocksParent, in the group's order. A page is built once.
    void SetRegionGroup(::RegionGroup* regionGroup);

    const std::vector<RegionBlock*>& RegionBlocks() const { return _regionBlocks; }
    RegionBlock* GetRegionBlock(const Region* region) const;
    // The group's index; -1 before the page has a group.
    int PageIndex() const;
    // The selected regions of the page; 0 as soon as a block without a region is met.
    int NumberOfQuestions() const;

    // Every page built so far, in build order (pages leave the list only when destroyed).
    static const std::vector<CustomRegionGroupMenuOption*>& RegionGroupMenuOptions() { return _regionGroupMenuOptions; }
    // Refreshes every page: its best result and its blocks in order of result.
    static void UpdateAllAppearances();
    // The best run of this group's custom quiz for the current topic pair, in the page's own box
    // or, in an edition of one group, in the menu's shared box.
    void UpdateHighScore();
    // Gives the blocks the group's regions, weakest result first.
    void UpdateRegionOrder();
    // Scrolls a long grid back to its top; short grids stay as they are.
    void ResetScrollerPosition();

    void RemapReferences(const engine::CloneMap& map) override;
    ~CustomRegionGroupMenuOption() override;

private:
    ::RegionGroup* _regionGroup = nullptr;
    std::vector<RegionBlock*> _regionBlocks;
    static inline std::vector<CustomRegionGroupMenuOption*> _regionGroupMenuOptions;
};
