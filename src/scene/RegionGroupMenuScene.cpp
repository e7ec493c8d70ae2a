#include "scene/RegionGroupMenuScene.h"

#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/StandardRegionGroupMenuOption.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"
#include "ui/ScrollSnapRect.h"

namespace {

const engine::Color Ink{0.13f, 0.2f, 0.35f, 1};
const engine::Color Track{0.88f, 0.91f, 0.95f, 1};
const engine::Color Green{0.27f, 0.72f, 0.36f, 1};

engine::ui::Image* RoundedImage(engine::Object* object, engine::Color color) {
    // Shared by every panel of the screen while any of them lives; no copy outlives the scene.
    static std::weak_ptr<engine::Sprite> shared;
    std::shared_ptr<engine::Sprite> panel = shared.lock();
    if (!panel) shared = panel = SceneSprites::RoundedPanel(128, 128, 44);
    auto* image = SceneLayout::AddImage(object, panel, color);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder({44, 44, 44, 44});
    image->SetRaycastTarget(false);
    return image;
}

engine::Object* PageTemplate(engine::Object* parent) {
    engine::Object* page = SceneLayout::Anchored("m6_RegionGroupPage", parent, {0.5f, 0.5f}, {925, 1260});
    // The page takes the finger so that a swipe anywhere on it turns the page.
    RoundedImage(page, engine::Color::White())->SetRaycastTarget(true);
    auto* option = page->AddComponent<StandardRegionGroupMenuOption>();
    engine::Object* title = SceneLayout::Anchored("m6_Title", page, {0.5f, 1.f}, {800, 140}, {0, -110});
    option->_titleText = SceneLayout::AddTranslatedText(title, "", 100, Ink);

    engine::Object* picture = SceneLayout::Anchored("m6_Image", page, {0.5f, 0.5f}, {800, 760}, {0, 20});
    SceneLayout::AddImage(picture, nullptr, engine::Color::White())->SetRaycastTarget(false);
    picture->SetActive(false);
    option->_imageParent = picture;

    engine::Object* progress = SceneLayout::Anchored("m6_ProgressBar", page, {0.5f, 0.f}, {780, 150}, {0, 130});
    option->_progressBar = progress;
    engine::Object* track = SceneLayout::Anchored("m6_ProgressBar_Track", progress, {0.5f, 0.f}, {780, 50}, {0, 25});
    RoundedImage(track, Track);
    engine::Object* fill = SceneLayout::Anchored("m6_ProgressBar_Fill", progress, {0.5f, 0.f}, {780, 50}, {0, 25});
    option->_progressFill = SceneLayout::AddImage(fill, SceneSprites::RoundedPanel(780, 50, 25), Green);
    option->_progressFill->SetType(engine::ui::ImageType::Filled);
    option->_progressFill->SetFillOrigin(engine::ui::FillOrigin::Left);
    option->_progressFill->SetFillAmount(0);
    option->_progressFill->SetRaycastTarget(false);
    engine::Object* label = SceneLayout::Anchored("m6_ProgressBar_Text", progress, {0.5f, 1.f}, {780, 80}, {0, -40});
    option->_progressText = SceneLayout::AddTranslatedText(label, "", 56, Ink);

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
    if (next) arrow->Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow;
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
    if (RegionsGenerator* loader = RegionsGenerator::Instance)
        loader->hooks.InitializeRegionGroupScrollerOptions = [&menu] { menu.InitializeScrollerOptions(); };
    return scene;
}
