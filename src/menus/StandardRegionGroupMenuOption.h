// One page of the region group menu: the group's name, its picture and how far the player has
// come through the group's levels. The pages are built once while loading, one per group.
#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Image;
}
class LevelSeries;
class QuizSettings;
class RegionGroup;
class TranslatedText;

class StandardRegionGroupMenuOption : public engine::Cloneable<StandardRegionGroupMenuOption> {
public:
    TranslatedText* _titleText = nullptr;
    engine::Object* _imageParent = nullptr;
    // How many of the group's levels are passed: a filled bar and its text.
    engine::Object* _progressBar = nullptr;
    engine::ui::Image* _progressFill = nullptr;
    TranslatedText* _progressText = nullptr;

    void Initialize(::RegionGroup* regionGroup);
    // Refreshes the page's progress for the series the question topic plays.
    void UpdateData(const LevelSeries* series, const QuizSettings& quizSettings);
    float Progress() const { return _progress; }
    ::RegionGroup* RegionGroup() const { return _regionGroup; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    ::RegionGroup* _regionGroup = nullptr;
    float _progress = 0;
};
