/*
 * Fills a region group's page with its name, picture and level progress. Initialize binds the
 * group, while UpdateData can be repeated, since it works out the progress afresh from the series
 * and settings passed in.
 */
#include "menus/StandardRegionGroupMenuOption.h"

#include <algorithm>
#include <string>

#include "core/GameTranslations.h"
#include "core/RegionGroup.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "quiz/LevelSeries.h"
#include "quiz/QuizSettings.h"

void StandardRegionGroupMenuOption::Initialize(::RegionGroup* regionGroup) {
    _regionGroup = regionGroup;
    if (_titleText && regionGroup) _titleText->SetTranslation(&regionGroup->NameTranslation());
    // The group's menu picture; editions without one show the group's thumbnail there.
    if (_imageParent && regionGroup && regionGroup->ThumbnailSprite())
        if (auto* image = _imageParent->GetComponent<engine::ui::Image>()) {
            image->SetSprite(regionGroup->ThumbnailSprite());
            image->SetPreserveAspect(true);
            _imageParent->SetActive(true);
        }
}

void StandardRegionGroupMenuOption::UpdateData(const LevelSeries* series, const QuizSettings& quizSettings) {
    int levels = series ? series->NumberOfLevels() : 0;
    // The level limit is one past the passed levels: limit 4 of 10 gives 3 passed and a fill of
    // 0.3. A limit of 12 gives 11, cut to 10. Without levels both stay 0, which avoids dividing by
    // zero.
    int passed = levels > 0 ? std::min(series->GetLevelLimit(quizSettings) - 1, levels) : 0;
    _progress = levels > 0 ? static_cast<float>(passed) / static_cast<float>(levels) : 0;
    if (_progressFill) _progressFill->SetFillAmount(_progress);
    if (_progressText && GameTranslations::Instance) {
        std::string count = std::to_string(passed) + " / " + std::to_string(levels);
        // The count is captured by value because the callback outlives this call; "Level" would
        // become "Level  3 / 10".
        _progressText->SetProcessTranslationCallback([count](const std::string& text) { return text + "  " + count; });
        _progressText->SetTranslation(&GameTranslations::Get().GetTranslation("level"));
    }
}

void StandardRegionGroupMenuOption::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_titleText);
    map.RemapInPlace(_imageParent);
    map.RemapInPlace(_progressBar);
    map.RemapInPlace(_progressFill);
    map.RemapInPlace(_progressText);
}
