/*
 * Fills a page with blocks for a region group and keeps its best result and block order up to
 * date. SetRegionGroup comes first: it creates the blocks and enters the page in a static list,
 * which UpdateAllAppearances walks to refresh each page. Blocks are not moved when the order
 * changes; they are handed other regions instead. With a single group the result goes to a box
 * shared through the game controller rather than the page's own.
 */
#include "menus/CustomRegionGroupMenuOption.h"

#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "menus/RegionBlock.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/RegionsGenerator.h"
#include "engine/ui/Text.h"
#include "quiz/CustomLevel.h"
#include "quiz/Score.h"
#include "core/Utilities.h"

namespace {

// Without a generator the count is 1, which selects the single-group behaviour.
int GroupCount() { return RegionsGenerator::Instance ? static_cast<int>(RegionsGenerator::Instance->regionGroups.size()) : 1; }

void SetChildText(engine::Object* box, int index, const std::string& text) {
    if (!box || index >= box->ChildCount()) return;
    if (auto* label = box->Child(index)->GetComponent<engine::ui::Text>()) label->SetText(text);
}

}  // namespace

void CustomRegionGroupMenuOption::SetRegionGroup(::RegionGroup* regionGroup) {
    // A second call is ignored, as it would add a second set of blocks and list the page twice.
    if (_regionGroup || !regionGroup) return;
    _regionGroup = regionGroup;
    if (_titleText) _titleText->SetTranslation(&regionGroup->NameTranslation());
    if (_thumbnailImage) _thumbnailImage->SetOverrideSprite(regionGroup->ThumbnailSprite());
    // Entered before the template check below, so a page without blocks still gets its best result
    // refreshed.
    _regionGroupMenuOptions.push_back(this);
    if (_trophyImage) _trophyImage->SetColor({1, 235.f / 255, 4.f / 255, 1});
    if (!regionBlockTemplate || !regionBlocksParent) return;
    for (Region* region : regionGroup->Regions()) {
        engine::Object* blockObject = engine::Object::Instantiate(*regionBlockTemplate, regionBlocksParent);
        blockObject->SetActive(true);
        auto* block = blockObject->GetComponent<RegionBlock>();
        if (!block) continue;
        block->RegionGroup = regionGroup;
        // A block shows its region from the start, so the question count is right before the
        // menu first reorders the blocks by result.
        block->SetRegion(region);
        _regionBlocks.push_back(block);
    }
    // Makes the grid 60 units taller than its laid-out size; without a layout component the
    // blocks' parent is resized.
    engine::Transform& grid = _gridLayoutGroup ? _gridLayoutGroup->Transform() : regionBlocksParent->Transform();
    grid.SetSizeDelta(grid.SizeDelta() + engine::Vector2{0, 60});
}

CustomRegionGroupMenuOption::~CustomRegionGroupMenuOption() {
    // The list holds plain pointers, so a destroyed page has to leave it before the next refresh.
    std::erase(_regionGroupMenuOptions, this);
}

void CustomRegionGroupMenuOption::UpdateAllAppearances() {
    for (CustomRegionGroupMenuOption* page : _regionGroupMenuOptions) {
        if (page->_gridLayoutGroup) page->_gridLayoutGroup->SetEnabled(false);
        page->UpdateHighScore();
        page->UpdateRegionOrder();
    }
}

void CustomRegionGroupMenuOption::UpdateHighScore() {
    bool single = GroupCount() <= 1;
    engine::Object* box = _highScoreObject;
    if (single) {
        if (_highScoreObject) _highScoreObject->SetActive(false);
        // From here on the shared box takes the place of the page's own, which stays hidden.
        box = GameController::Instance ? GameController::Instance->m3_HighScore : nullptr;
    }
    if (!box || !GameController::Instance || !_regionGroup) return;
    std::optional<Score> best = Score::Load(CustomLevel::GetHighScoreKey(GameController::Instance->QuizSettings(), _regionGroup));
    std::string score, time;
    if (best) {
        // 7 correct out of 10 reads "7/10" behind the sprite tag. With no stored result both texts
        // stay empty and the box is hidden.
        score = "<sprite=0>" + std::to_string(best->Correct) + "/" + std::to_string(best->Total());
        time = Utilities::ConvertSecToMinSec(best->Time);
    }
    box->SetActive(best.has_value());
    // The two boxes differ in layout: score and time are children 1 and 2 of the shared box, but 3
    // and 4 of the page's own.
    SetChildText(box, single ? 1 : 3, score);
    SetChildText(box, single ? 2 : 4, time);
}

void CustomRegionGroupMenuOption::UpdateRegionOrder() {
    if (!_regionGroup) return;
    _regionGroup->SortRegionsByFractionCorrect();
    const std::vector<Region*>& regions = _regionGroup->Regions();
    // Blocks beyond the group's regions are emptied, and one such block makes NumberOfQuestions
    // return 0.
    for (std::size_t i = 0; i < _regionBlocks.size(); ++i) _regionBlocks[i]->SetRegion(i < regions.size() ? regions[i] : nullptr);
}

void CustomRegionGroupMenuOption::ResetScrollerPosition() {
    if (!_regionGroup || !_scrollView) return;
    std::size_t count = _regionGroup->Regions().size();
    // From 13 regions on the page always scrolls back; 10 to 12 regions do so only when there are
    // several groups.
    if (count >= 13 || (count >= 10 && GroupCount() > 1)) _scrollView->SetVerticalNormalizedPosition(1);
}

RegionBlock* CustomRegionGroupMenuOption::GetRegionBlock(const Region* region) const {
    if (!region) return nullptr;
    for (RegionBlock* block : _regionBlocks)
        if (block->Region() == region) return block;
    return nullptr;
}

int CustomRegionGroupMenuOption::PageIndex() const { return _regionGroup ? _regionGroup->Index() : -1; }

int CustomRegionGroupMenuOption::NumberOfQuestions() const {
    int count = 0;
    for (RegionBlock* block : _regionBlocks) {
        if (!block->Region()) return 0;
        if (block->IsSelected()) ++count;
    }
    return count;
}

void CustomRegionGroupMenuOption::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_highScoreObject);
    map.RemapInPlace(_gridLayoutGroup);
    map.RemapInPlace(_viewport);
    map.RemapInPlace(_titleText);
    map.RemapInPlace(_thumbnailImage);
    map.RemapInPlace(_scrollbar);
    map.RemapInPlace(_scrollView);
    map.RemapInPlace(_backgroundImage);
    map.RemapInPlace(_trophyImage);
    map.RemapInPlace(_fadeTop);
    map.RemapInPlace(_fadeBottom);
    map.RemapInPlace(_fadeScrollerTop);
    map.RemapInPlace(_fadeScrollerBottom);
    map.RemapInPlace(canvas);
    map.RemapInPlace(regionBlocksParent);
    map.RemapInPlace(regionBlockTemplate);
    // Taken by reference, so that the entries of the vector itself are replaced and not a copy of
    // each pointer.
    for (RegionBlock*& block : _regionBlocks) map.RemapInPlace(block);
}
