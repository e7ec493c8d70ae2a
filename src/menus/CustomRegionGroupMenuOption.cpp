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

void CustomRegionGroupMenuOption::SetRegionGroup(::RegionGroup* regionGroup) {
    if (_regionGroup || !regionGroup) return;
    _regionGroup = regionGroup;
    if (_titleText) _titleText->SetTranslation(&regionGroup->NameTranslation());
    if (_thumbnailImage) _thumbnailImage->SetOverrideSprite(regionGroup->ThumbnailSprite());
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
    for (RegionBlock*& block : _regionBlocks) map.RemapInPlace(block);
}
