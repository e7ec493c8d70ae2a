// The loader's calls into the menus, maps, ads, sound and scene objects that are built on top of
// the core. Each member is named after the operation it stands for; an unset member does nothing,
// so the content loads (and can be checked) before any screen exists. The scene builder sets them.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
class Sprite;
}
class ContentErrors;
class Language;
class RegionGroup;

// What a region-group page of the region selection menu needs to lay itself out.
struct RegionGroupPageLayout {
    bool single = false;        // the edition has exactly one group
    int regionCount = 0;        // codes of the group's row
    bool hasOwnScrolling = false;  // the page scrolls its own grid of regions
};

struct LoaderHooks {
    // Language menu: instantiate the language-button template under m5_GridLayoutGroup and
    // AddLanguageBlock (SelectLanguageMenu).
    std::function<void(Language& language, const std::shared_ptr<engine::Sprite>& flag, const std::string& displayName)>
        CreateLanguageButton;
    // SelectRegionsMenu.RemoveBirdsAndFlowersFromMoreInfo, for editions without birds and flowers.
    std::function<void()> RemoveBirdsAndFlowersFromMoreInfo;
    // Instantiate m3_Scroller_Page_Template for a group, append its option to
    // SelectRegionsMenu.RegionGroupMenuOptions, lay it out; returns the page object.
    std::function<engine::Object*(RegionGroup& group, const RegionGroupPageLayout& layout)> GenerateRegionGroupPage;
    // The paging component and arrows of m3_Scroller_SelectRegions (InitializeM3Scroller).
    std::function<void(bool isMenuThreeScrollable)> InitializeM3Scroller;
    // BackgroundController.UpdateSprite(sprite, index).
    std::function<void(const std::shared_ptr<engine::Sprite>& sprite, int index)> UpdateBackgroundSprite;
    // The seven map instances.
    std::function<void()> CreateMapInstances;
    // RegionsGenerator.InstantiateMap: the seven maps from the map template; faults of the
    // template are added to the load's errors and stop the load.
    std::function<void(ContentErrors& errors)> InstantiateMap;
    // SelectDifficultyMenu.MapScale.
    std::function<void(float scale)> SetDifficultyMenuMapScale;
    // InitializeScrollerOptions of the custom topic, standard topic, region group and region
    // selection menus, called in that order.
    std::function<void()> InitializeCustomTopicScrollerOptions;
    std::function<void()> InitializeStandardTopicScrollerOptions;
    std::function<void()> InitializeRegionGroupScrollerOptions;
    std::function<void()> InitializeRegionSelectionScrollerOptions;
    // StartMenu.InitializeTemplates.
    std::function<void()> StartMenuInitializeTemplates;
    // SelectRegionsMenu.RepositionPanel, MultipleChoiceQuiz.RepositionZoomButtonsForGlobe,
    // AdPersonalizationMenu.InitializeTranslations, AudioController.Initialize.
    std::function<void()> RepositionPanel;
    std::function<void()> RepositionZoomButtonsForGlobe;
    std::function<void()> AdPersonalizationMenuInitializeTranslations;
    std::function<void()> AudioControllerInitialize;
    // SelectLanguageMenu.InitializeLanguage; when unset the loader chooses the start language
    // itself (RegionsGenerator::SelectStartLanguage), which the menu's version should call too.
    std::function<void()> InitializeLanguage;
};
