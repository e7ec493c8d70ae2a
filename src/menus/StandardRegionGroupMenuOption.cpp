/*
 * Fills one cloned page from its region group: title, then a built picture or the thumbnail, then
 * the progress row, which UpdateData later redraws for the chosen series.
 */
#include "menus/StandardRegionGroupMenuOption.h"

#include "core/RegionGroup.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "quiz/LevelSeries.h"
#include "quiz/ProgressBar.h"

// A null group is recorded, but the page's contents stay as they were.
void StandardRegionGroupMenuOption::Initialize(::RegionGroup* regionGroup, Menu* menu) {
    _regionGroup = regionGroup;
    if (!regionGroup) return;
    if (_titleText) _titleText->SetTranslation(&regionGroup->NameTranslation());
    if (_imageParent) {
        engine::Object* picture = regionGroup->MenuImageTemplate() && InstantiateTemplate
                                      ? InstantiateTemplate(*regionGroup->MenuImageTemplate(), _imageParent)
                                      : nullptr;
        // Editions without a menu picture show the group's thumbnail in its place.
        auto* image = _imageParent->GetComponent<engine::ui::Image>();
        // The holder's own image is switched off once a picture is built, so the two are not drawn
        // together.
        if (image) image->SetEnabled(!picture && regionGroup->ThumbnailSprite());
        if (image && !picture && regionGroup->ThumbnailSprite()) {
            image->SetSprite(regionGroup->ThumbnailSprite());
            image->SetPreserveAspect(true);
        }
        // With neither picture nor thumbnail the whole holder is hidden.
        _imageParent->SetActive(picture || regionGroup->ThumbnailSprite());
    }
    if (_progressHolder && MakeProgressBar) _progressBar = MakeProgressBar(*_progressHolder);
    // The row is sized from the group's own series; without one the bar exists but is not set up.
    if (_progressBar && regionGroup->LevelSeries()) _progressBar->Initalize(regionGroup->LevelSeries()->NumberOfLevels(), menu);
}

void StandardRegionGroupMenuOption::UpdateData(const LevelSeries* series, const Topic* questionTopic) {
    if (_progressBar && series) _progressBar->UpdateAppearance(*series, questionTopic);
}

// A clone starts with pointers into the template, so they are turned to the copy's own objects.
// The group and the bar are not remapped, as Initialize sets them for each page.
void StandardRegionGroupMenuOption::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_titleText);
    map.RemapInPlace(_imageParent);
    map.RemapInPlace(_progressHolder);
}
