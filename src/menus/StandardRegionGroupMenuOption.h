// One page of the region group menu: the group's name, its picture and the row of level blocks
// that shows how far the player has come through the group's levels. The pages are built once
// while loading, one per group.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/Component.h"

class LevelSeries;
class Menu;
class ProgressBar;
class RegionGroup;
class Topic;
class TranslatedText;

class StandardRegionGroupMenuOption : public engine::Cloneable<StandardRegionGroupMenuOption> {
public:
    TranslatedText* _titleText = nullptr;
    engine::Object* _imageParent = nullptr;
    // Holds the row of level blocks; the row is made on it when the page is built.
    engine::Object* _progressHolder = nullptr;

    // Builds a group's menu-picture template under a parent (the scene provides it); unset, the
    // page shows the group's thumbnail.
    static inline std::function<engine::Object*(const std::filesystem::path& folder, engine::Object* parent)> InstantiateTemplate;
    // Makes the row of level blocks on its holder (the scene provides the blocks' look).
    static inline std::function<ProgressBar*(engine::Object& holder)> MakeProgressBar;

    // The blocks of the group's difficulty series, drawn while the menu shows.
    void Initialize(::RegionGroup* regionGroup, Menu* menu);
    // Refreshes the row for the series the question topic plays.
    void UpdateData(const LevelSeries* series, const Topic* questionTopic);
    ::RegionGroup* RegionGroup() const { return _regionGroup; }
    ProgressBar* Progress() const { return _progressBar; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    ::RegionGroup* _regionGroup = nullptr;
    ProgressBar* _progressBar = nullptr;
};
