/*
 * Builds an empty canvas with a safe area and content area for each menu, and returns the menu
 * components together with a map of those content areas. Build makes the menus first, because the
 * later steps look content areas up by menu name and hand finished menus on. It then puts
 * placeholder objects into some of those areas and stores them in the loader and the game
 * controller, where these exist. The attribution screen is filled in last, as it needs its own
 * menu, its content area and the end menu.
 */
#include "scene/MenuScreens.h"

#include "core/GameController.h"
#include "core/RegionsGenerator.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/AttributionMenu.h"
#include "menus/EndMenu.h"
#include "menus/MasteryMapMenu.h"
#include "menus/QuizMenu.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectLanguageMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "scene/AttributionMenuScene.h"
#include "scene/ContentAreaFitter.h"
#include "scene/SafeAreaFitter.h"
#include "scene/SceneLayout.h"

namespace {

// Which corner buttons a menu shows: {false, true} gives the start menu settings but no way back.
struct Corners {
    bool back;
    bool settings;
};

// The name serves as key in contentAreas and as prefix for the child objects, so a second menu of
// the same name would replace the first one's entry. The two flags are set after AddComponent
// returns, so code that runs while the component is being added sees its own defaults.
template <typename M>
M* AddMenu(MenuScreens& screens, const std::string& name, Corners corners) {
    engine::Object* root = engine::Object::CreateRect(name);
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(MenuScreens::MenuCanvasOrder);
    engine::Object* safeArea = engine::Object::CreateRect(name + "_SafeArea", root);
    safeArea->AddComponent<SafeAreaFitter>();
    engine::Object* content = SceneLayout::Stretched(name + "_ContentArea", safeArea);
    // Shrinking by the strip's height takes half off the top and half off the bottom; moving up by
    // half puts the top edge back. The whole strip thus stays free at the bottom.
    content->Transform().SetSizeDelta({0, -SceneLayout::BannerStripHeight});
    content->Transform().SetAnchoredPosition({0, SceneLayout::BannerStripHeight / 2});
    content->AddComponent<ContentAreaFitter>();
    screens.contentAreas[name] = content;
    M* menu = root->AddComponent<M>();
    menu->showBackButton = corners.back;
    menu->showSettingsButton = corners.settings;
    return menu;
}

engine::Object* Placeholder(const std::string& name, engine::Object* parent) {
    return SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {100, 100});
}

}  // namespace

MenuScreens MenuScreens::Build() {
    MenuScreens s;
    MenuController::SceneReferences& r = s.references;
    r.startMenu = AddMenu<StartMenu>(s, "StartMenu", {false, true});
    r.selectStandardTopicMenu = AddMenu<SelectStandardTopicMenu>(s, "SelectStandardTopicMenu", {true, true});
    r.selectCustomTopicMenu = AddMenu<SelectCustomTopicMenu>(s, "SelectCustomTopicMenu", {true, true});
    r.selectRegionGroupMenu = AddMenu<SelectRegionGroupMenu>(s, "SelectRegionGroupMenu", {true, true});
    r.selectDifficultyMenu = AddMenu<SelectDifficultyMenu>(s, "SelectDifficultyMenu", {true, true});
    r.selectRegionsMenu = AddMenu<SelectRegionsMenu>(s, "SelectRegionsMenu", {true, true});
    r.quizMenu = AddMenu<QuizMenu>(s, "QuizMenu", {true, false});
    r.endMenu = AddMenu<EndMenu>(s, "EndMenu", {true, false});
    r.settingsMenu = AddMenu<SettingsMenu>(s, "SettingsMenu", {true, false});
    r.selectLanguageMenu = AddMenu<SelectLanguageMenu>(s, "SelectLanguageMenu", {true, false});
    // The consent menu decides about its back button itself.
    r.adPersonalizationMenu = AddMenu<AdPersonalizationMenu>(s, "AdPersonalizationMenu", {false, false});
    r.attributionMenu = AddMenu<AttributionMenu>(s, "AttributionMenu", {true, false});
    r.masteryMapMenu = AddMenu<MasteryMapMenu>(s, "MasteryMapMenu", {true, false});

    // Objects the loader and the game controller switch on and off while loading.
    RegionsGenerator* loader = RegionsGenerator::Instance;
    GameController* game = GameController::Instance;
    // ContentArea uses at(), which throws for an unknown name, so these strings must match the
    // ones given to AddMenu above.
    engine::Object* regions = s.ContentArea("SelectRegionsMenu");
    engine::Object* topics = s.ContentArea("SelectCustomTopicMenu");
    // Without a loader its placeholders are not made at all; the menus are still complete.
    if (loader) {
        loader->m3_FadedBack_Bird = Placeholder("m3_FadedBack_Bird", regions);
        loader->m3_FadedBack_Flower = Placeholder("m3_FadedBack_Flower", regions);
        loader->AnswerOptionBirds = Placeholder("AnswerOptionBirds", topics);
        loader->AnswerOptionFlowers = Placeholder("AnswerOptionFlowers", topics);
        loader->QuestionOptionBirds = Placeholder("QuestionOptionBirds", topics);
        loader->QuestionOptionFlowers = Placeholder("QuestionOptionFlowers", topics);
        loader->m4_PhotoCredits_Image = Placeholder("m4_PhotoCredits_Image", s.ContentArea("EndMenu"));
    }
    if (game) {
        game->m3_RegionInfo_Shield = Placeholder("m3_RegionInfo_Shield", regions);
        game->m3_RegionInfo_Map = Placeholder("m3_RegionInfo_Map", regions);
        game->m3_HighScore = Placeholder("m3_HighScore", regions);
        game->q_Locations_Zoom = Placeholder("q_Locations_Zoom", s.ContentArea("QuizMenu"));
    }
    AttributionMenuScene::Build(*r.attributionMenu, s.ContentArea("AttributionMenu"), *r.endMenu);
    return s;
}
