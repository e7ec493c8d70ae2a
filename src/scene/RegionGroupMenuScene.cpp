/*
 * Builds the region group menu: title, masked horizontal scroller with two arrows, hidden page
 * template and continue button. Build collects these in a reference set for the menu, then
 * installs the callbacks through which pages get their progress bars and pictures. No group page
 * is made here; the loader's hook asks the menu for them later.
 */
#include "scene/RegionGroupMenuScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/ContentError.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "menus/SelectRegionGroupMenu.h"
#include "maps/MapTemplate.h"
#include "menus/StandardRegionGroupMenuOption.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"
#include "ui/ScrollSnapRect.h"

namespace {

const engine::Color Ink{0.13f, 0.2f, 0.35f, 1};

engine::ui::Image* RoundedImage(engine::Object* object, engine::Color color) {
    // Shared by every panel of the screen while any of them lives; no copy outlives the scene.
    static std::weak_ptr<engine::Sprite> shared;
    std::shared_ptr<engine::Sprite> panel = shared.lock();
    // The strong pointer takes the new sprite first and the weak one is set from it; held by the
    // weak pointer alone, the sprite would be freed at once.
    if (!panel) shared = panel = SceneSprites::RoundedPanel(128, 128, 44);
    auto* image = SceneLayout::AddImage(object, panel, color);
    image->SetType(engine::ui::ImageType::Sliced);
    // The borders equal the corner radius, so the corners keep their shape at any size and the
    // middle 128 - 2 × 44 = 40 pixels stretch.
    image->SetSliceBorder({44, 44, 44, 44});
    image->SetRaycastTarget(false);
    return image;
}

// Builds the page that group pages are copied from and stores its title, picture box and progress
// holder in the option component, which is how later code reaches them. The page is left inactive,
// so the template itself does not show.
engine::Object* PageTemplate(engine::Object* parent) {
    engine::Object* page = SceneLayout::Anchored("m6_RegionGroupPage", parent, {0.5f, 0.5f}, {925, 1260});
    // The page takes the finger so that a swipe anywhere on it turns the page.
    RoundedImage(page, engine::Color::White())->SetRaycastTarget(true);
    auto* option = page->AddComponent<StandardRegionGroupMenuOption>();
    engine::Object* title = SceneLayout::Anchored("m6_Title", page, {0.5f, 1.f}, {800, 140}, {0, -110});
    option->_titleText = SceneLayout::AddTranslatedText(title, "", 100, Ink);

    engine::Object* picture = SceneLayout::Anchored("m6_Image", page, {0.5f, 0.5f}, {800, 760}, {0, 40});
    SceneLayout::AddImage(picture, nullptr, engine::Color::White())->SetRaycastTarget(false);
    picture->SetActive(false);
    option->_imageParent = picture;

    // The row of level blocks under the picture, as on the topic pages.
    engine::Object* progress = SceneLayout::Anchored("m6_ProgressBar", page, {0.5f, 0.f}, {780, 110}, {0, 110});
    option->_progressHolder = progress;

    page->SetActive(false);
    return page;
}

// Beside the pages, clear of their edges.
constexpr float ArrowX = 925.f / 2 + 55;

engine::Object* Arrow(const std::string& name, engine::Object* parent, float x, float y, bool next) {
    engine::Object* arrow = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {90, 90}, {x, y});
    SceneLayout::AddImage(arrow, SceneSprites::BackArrow(128), engine::Color::White());
    arrow->AddComponent<engine::ui::Outline>()->SetEffectColor({0, 0, 0, 0.3f});
    arrow->AddComponent<engine::ui::Button>();
    // Both arrows use the back arrow's picture; half a turn makes it point forward.
    if (next) arrow->Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow;
}

// A group's menu picture (templates/MenuImage_<group>/, in the map-template format), drawn as large
// as fits the page's picture box.
engine::Object* InstantiateMenuImage(const std::filesystem::path& folder, engine::Object* parent) {
    ContentErrors errors;
    std::unique_ptr<MapTemplate> picture = MapTemplate::Read(folder, errors, false);
    // A folder that cannot be read is logged with its collected errors and yields null, so whoever
    // calls this through the option's callback has to expect no picture.
    if (!picture) {
        engine::Log::Error("The menu picture " + folder.filename().string() + " cannot be read:\n" + errors.Report());
        return nullptr;
    }
    engine::Object* built = picture->Build(parent);
    engine::Vector2 box = parent->Transform().SizeDelta(), size = picture->Size();
    // The smaller ratio keeps the whole picture inside the box: one of 1600 × 1000 in a box of 800
    // × 760 gives 0.5 and 0.76, so it is drawn at 0.5 as 800 × 500. A size of zero is left
    // unscaled, which avoids dividing by it.
    if (size.x > 0 && size.y > 0) {
        float scale = std::min(box.x / size.x, box.y / size.y);
        built->Transform().SetLocalScale({scale, scale, 1});
    }
    return built;
}

}  // namespace

RegionGroupMenuScene RegionGroupMenuScene::Build(SelectRegionGroupMenu& menu, engine::Object* contentArea) {
    RegionGroupMenuScene scene;
    engine::Object* title = SceneLayout::Anchored("m6_Title", contentArea, {0.5f, 1.f}, {760, 150}, {0, -300});
    auto* titleText = SceneLayout::AddTranslatedText(title, "", 100, engine::Color::White());
    titleText->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    engine::Object* scrollerObject = SceneLayout::Anchored("m6_Scroller_RegionGroups", contentArea, {0.5f, 0.5f}, {1125, 1300}, {0, 20});
    auto* view = scrollerObject->AddComponent<engine::ui::ScrollView>();
    view->SetHorizontal(true);
    view->SetVertical(false);
    view->SetInertia(false);
    // The neighbouring pages stay out of sight on screens wider than a phone's, where the layout is
    // drawn smaller and the space beside it would show them.
    scrollerObject->AddComponent<engine::ui::Mask>();
    engine::Object* panel = SceneLayout::Anchored("m6_Scroller_RegionGroups_Panel", scrollerObject, {0.5f, 0.5f}, {1125, 1300});
    view->SetContent(panel);
    auto* snap = scrollerObject->AddComponent<ScrollSnapRect>();
    // The arrows belong to the content area, so the scroller's mask does not cut them and they
    // stay put while pages move. ArrowX is 517.5, which leaves 10 units between the page's edge at
    // 462.5 and the inner edge of a 90-unit arrow.
    snap->prevButton = Arrow("m6_Previous", contentArea, -ArrowX, 20, false);
    snap->nextButton = Arrow("m6_Next", contentArea, ArrowX, 20, true);
    scene.scroller = scrollerObject;
    scene.pageTemplate = PageTemplate(contentArea);

    engine::ui::Button* button = SceneWidgets::ForwardButton("m6_Continue_Button", contentArea, "continue");

    SelectRegionGroupMenu::SceneReferences references;
    references.titleText = titleText;
    references.continueButton = button;
    references.scroller = snap;
    references.standardRegionGroupScrollerTemplate = scene.pageTemplate;
    references.scrollerPanel = panel;
    menu.Configure(references);
    engine::Object* blockTemplate = SceneWidgets::ProgressBlockTemplate(contentArea);
    // Both callbacks are static members, shared by all options, so building another scene replaces
    // them. This one keeps a pointer to the block template, which has to live as long as progress
    // bars are made.
    StandardRegionGroupMenuOption::MakeProgressBar = [blockTemplate](engine::Object& holder) {
        return SceneWidgets::MakeProgressBar(holder, blockTemplate);
    };
    StandardRegionGroupMenuOption::InstantiateTemplate = InstantiateMenuImage;
    // The hook holds the menu by reference and runs after Build has returned, so the menu must
    // outlive the loader's use of it. Without a loader no hook is set.
    if (RegionsGenerator* loader = RegionsGenerator::Instance)
        loader->hooks.InitializeRegionGroupScrollerOptions = [&menu] { menu.InitializeScrollerOptions(); };
    return scene;
}
