/*
 * Builds the level menu as a horizontal scroller plus one inactive page that serves as the pattern
 * for the others. PageTemplate fills a page and nests the pattern of a result box in it, and both
 * store their parts in the component that sits on the same object. Build then passes the scroller,
 * the page and the select button to the menu through Configure. After that it adds a listener that
 * fills in the map pictures, and hooks through which the loader and the end menu reach the level
 * menu.
 */
#include "scene/DifficultyMenuScene.h"

#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "menus/DifficultyHighScoreView.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectDifficultyMenuOption.h"
#include "scene/LevelSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"
#include "ui/ScrollSnapRect.h"
#include "core/GamePalette.h"
#include "ui/PaletteListener.h"

namespace {

const engine::Color Ink{0.13f, 0.2f, 0.35f, 1};
const engine::Color Muted{0.42f, 0.47f, 0.56f, 1};
const engine::Color BoxTint{0.92f, 0.95f, 0.98f, 1};
const engine::Color Green{0.27f, 0.72f, 0.36f, 1};
const engine::Color LockTint{0.08f, 0.1f, 0.18f, 1};

// Shared by every panel of the screen while any of them lives; no copy outlives the scene.
std::shared_ptr<engine::Sprite> Panel() {
    static std::weak_ptr<engine::Sprite> shared;
    std::shared_ptr<engine::Sprite> panel = shared.lock();
    // The weak pointer alone would not keep a new sprite alive. The chain assigns from the right,
    // so the local pointer owns the sprite before the weak one records it, and the caller receives
    // that ownership.
    if (!panel) shared = panel = SceneSprites::RoundedPanel(128, 128, 44);
    return panel;
}

// The border of 44 is the same number that Panel passes to RoundedPanel, so the corners keep their
// shape at any box size. Only the middle of the 128 pixel picture stretches, 128 - 2 * 44 = 40
// pixels each way. Change the two numbers together.
engine::ui::Image* RoundedImage(engine::Object* object, engine::Color color) {
    auto* image = SceneLayout::AddImage(object, Panel(), color);
    image->SetType(engine::ui::ImageType::Sliced);
    image->SetSliceBorder({44, 44, 44, 44});
    return image;
}

// The width is chosen for three boxes side by side: 3 * 292 = 876, which leaves 24 units of the
// 900 wide row for the gaps.
engine::Object* HighScoreTemplate(engine::Object* parent) {
    engine::Object* item = SceneLayout::Anchored("m7_HighScore", parent, {0.5f, 0.5f}, {292, 285});
    auto* view = item->AddComponent<DifficultyHighScoreView>();
    view->boxImage = RoundedImage(item, BoxTint);
    view->boxImage->SetRaycastTarget(false);
    view->boxOutline = item->AddComponent<engine::ui::Outline>();
    view->boxOutline->SetEffectDistance({4, -4});

    engine::Object* trophy = SceneLayout::Anchored("m7_HighScore_Trophy", item, {0.5f, 1.f}, {110, 110}, {0, -70});
    view->trophyImage = SceneLayout::AddImage(trophy, LevelSprites::Trophy(160), engine::Color::White());
    view->trophyImage->SetRaycastTarget(false);
    trophy->AddComponent<engine::ui::Outline>()->SetEffectColor({0.3f, 0.25f, 0.1f, 0.35f});

    engine::Object* score = SceneLayout::Anchored("m7_HighScore_Score", item, {0.5f, 0.5f}, {260, 76}, {0, -30});
    view->scoreText = SceneLayout::AddText(score, "", 66, Ink);
    view->scoreText->SetAutoSize(true);
    // The listener works on the object it is given and captures nothing. A captured scoreText
    // would still point at the pattern's text when the listener runs for a copied box.
    score->AddComponent<PaletteListener>([](engine::Object& self) {
        const GamePalette& palette = GamePalette::Current();
        self.GetComponent<engine::ui::Text>()->SetSpriteSet({LevelSprites::Check(96, palette.isStandard ? Green : palette.right)});
    });
    view->scoreText->SetAlignment(engine::ui::TextAlignment::Center);
    view->scoreText->SetRaycastTarget(false);

    engine::Object* time = SceneLayout::Anchored("m7_HighScore_Time", item, {0.5f, 0.f}, {260, 56}, {0, 42});
    view->timeText = SceneLayout::AddText(time, "", 48, Muted);
    view->timeText->SetAutoSize(true);
    view->timeText->SetAlignment(engine::ui::TextAlignment::Center);
    view->timeText->SetRaycastTarget(false);
    // The pattern itself stays out of sight; its texts are still empty.
    item->SetActive(false);
    return item;
}

// Children draw in the order they are made, so the badge follows the boxes it lies on and the lock
// cover comes last, over everything. Measured from the page's centre, the map box spans 335 down
// to -305 and the result row starts at about -313, so a taller map box would soon run into the
// results.
engine::Object* PageTemplate(engine::Object* parent) {
    engine::Object* page = SceneLayout::Anchored("m7_LevelPage", parent, {0.5f, 0.5f}, {SelectDifficultyMenuOption::PageWidth, 1260});
    // The page takes the finger so that a swipe anywhere on it turns the page.
    RoundedImage(page, engine::Color::White());
    auto* option = page->AddComponent<SelectDifficultyMenuOption>();

    engine::Object* title = SceneLayout::Anchored("m7_Title", page, {0.5f, 1.f}, {760, 120}, {0, -95});
    option->title_Text = SceneLayout::AddTranslatedText(title, "", 96, Ink);
    engine::Object* questions = SceneLayout::Anchored("m7_NumOfQuestions", page, {0.5f, 1.f}, {760, 70}, {0, -185});
    option->numOfQuestions_Text = SceneLayout::AddTranslatedText(questions, "", 54, Muted);


    // The map box: a borrowed map goes into the mask; until one does, the edition's map picture.
    // Tall enough for a whole globe at the level menu's size, clear of the results below.
    engine::Object* locations = SceneLayout::Anchored("m7_Details_Locations", page, {0.5f, 0.5f}, {850, 640}, {0, 15});
    RoundedImage(locations, BoxTint)->SetRaycastTarget(false);
    option->details_Locations = locations;
    engine::Object* mask = SceneLayout::Anchored("m7_Details_Locations_Mask", locations, {0.5f, 0.5f}, {820, 610});
    RoundedImage(mask, BoxTint)->SetRaycastTarget(false);
    // The rounded image gives the mask its shape but is not drawn itself; the tint that shows is
    // the box behind it. At 820 by 610 inside 850 by 640, the mask leaves a rim of 15 units on
    // every side.
    mask->AddComponent<engine::ui::Mask>()->SetShowMaskGraphic(false);
    option->detailsLocationsMask = mask;
    engine::Object* standIn = SceneLayout::Anchored("m7_MapStandIn", mask, {0.5f, 0.5f}, {760, 520});
    // Has no picture yet. The listener added in Build supplies one when the menu is shown, and the
    // preserved aspect lets a picture of any proportions fit the 760 by 520 area.
    auto* standInImage = SceneLayout::AddImage(standIn, nullptr, engine::Color::White());
    standInImage->SetPreserveAspect(true);
    standInImage->SetRaycastTarget(false);
    option->mapStandIn = standIn;
    engine::Object* symbol = SceneLayout::Anchored("m7_SymbolOnMap", locations, {0.f, 1.f}, {96, 96}, {70, -70});
    option->symbolOnMap = SceneLayout::AddImage(symbol, nullptr, engine::Color::White());
    option->symbolOnMap->SetRaycastTarget(false);
    // Only the image is switched off, not its object, as long as it has no sprite.
    option->symbolOnMap->SetEnabled(false);

    // Sits at nearly the same place as the map box and would cover it, so it starts inactive. A
    // page shows one or the other.
    engine::Object* topics = SceneLayout::Anchored("m7_Details_MC", page, {0.5f, 0.5f}, {850, 560});
    RoundedImage(topics, BoxTint)->SetRaycastTarget(false);
    option->details_MC = topics;
    engine::Object* includes = SceneLayout::Anchored("m7_Includes", topics, {0.5f, 1.f}, {760, 90}, {0, -90});
    option->includes_Text = SceneLayout::AddTranslatedText(includes, "", 64, Muted);
    engine::Object* one = SceneLayout::Anchored("m7_TopicOne", topics, {0.5f, 0.5f}, {760, 110}, {0, -10});
    option->topicOneText = SceneLayout::AddTranslatedText(one, "", 72, Ink);
    engine::Object* two = SceneLayout::Anchored("m7_TopicTwo", topics, {0.5f, 0.5f}, {760, 110}, {0, -150});
    option->topicTwoText = SceneLayout::AddTranslatedText(two, "", 72, Ink);
    topics->SetActive(false);

    engine::Object* results = SceneLayout::Anchored("m7_HighScores", page, {0.5f, 0.5f}, {900, 285}, {-5, -456});
    option->highScoreParent = results;
    option->difficultyHighScoreTemplate = HighScoreTemplate(results);
    engine::Object* noScore = SceneLayout::Anchored("m7_NoScore", page, {0.5f, 0.f}, {760, 80}, {0, 95});
    option->highScore_NoScore_Text = SceneLayout::AddTranslatedText(noScore, "", 54, Muted);
    // The line lies within the strip of the result boxes, so it starts hidden and is meant for a
    // level without results.
    noScore->SetActive(false);

    // The badge sits in the top corner of the map or topic box, clear of the title.
    engine::Object* badge = SceneLayout::Anchored("m7_AdditionalRegions", page, {0.5f, 0.5f}, {300, 70}, {250, 270});
    option->additionalRegionsNum_Text = SceneLayout::AddTranslatedText(badge, "", 50, Green);
    // Aligned to the right so that a longer text grows towards the middle. The badge ends at 250 +
    // 150 = 400, still inside the box edge at 425.
    option->additionalRegionsNum_Text->SetAlignment(engine::ui::TextAlignment::Right);

    // The lock cover's first child is what the level-up shrinks away.
    engine::Object* cover = SceneLayout::Stretched("m7_Unlock_Image", page);
    RoundedImage(cover, {LockTint.r, LockTint.g, LockTint.b, SelectDifficultyMenuOption::LockAlpha});
    option->unlock_Image = cover;
    // The lock and its text hang under this one object so that they shrink together. Nothing may
    // be added to the cover ahead of it, or the level-up would shrink the wrong child.
    engine::Object* hint = SceneLayout::Anchored("m7_Unlock", cover, {0.5f, 0.5f}, {700, 460}, {0, 40});
    engine::Object* lock = SceneLayout::Anchored("m7_Unlock_Lock", hint, {0.5f, 1.f}, {260, 260}, {0, -130});
    SceneLayout::AddImage(lock, LevelSprites::Lock(260), engine::Color::White())->SetRaycastTarget(false);
    // Says what unlocks the level, on up to three lines.
    engine::Object* hintText = SceneLayout::Anchored("m7_Unlock_Text", hint, {0.5f, 0.f}, {700, 200}, {0, 40});
    option->unlock_Text = SceneLayout::AddTranslatedText(hintText, "", 72, engine::Color::White());
    option->unlock_Text->SetAutoSize(true);
    // The explanation differs in length from level to level and language to language, so the size
    // may drop from 72 to 40 before the text no longer fits.
    option->unlock_Text->SetFontSizeRange(40, 72);
    option->unlock_Text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    cover->SetActive(false);

    page->SetActive(false);
    return page;
}

// Beside the pages, clear of their edges.
constexpr float ArrowX = 925.f / 2 + 55;

// The arrow's centre lies 925 / 2 + 55 = 517.5 units from the middle. With half its width of 45,
// it starts 10 units beyond the page and ends at 562.5, exactly half of the 1125 wide scroller.
engine::Object* Arrow(const std::string& name, engine::Object* parent, float x, float y, bool next) {
    engine::Object* arrow = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {90, 90}, {x, y});
    SceneLayout::AddImage(arrow, SceneSprites::BackArrow(128), engine::Color::White());
    arrow->AddComponent<engine::ui::Outline>()->SetEffectColor({0, 0, 0, 0.3f});
    arrow->AddComponent<engine::ui::Button>();
    // There is one picture, pointing back; half a turn makes it point forward.
    if (next) arrow->Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow;
}

}  // namespace

DifficultyMenuScene DifficultyMenuScene::Build(SelectDifficultyMenu& menu, engine::Object* contentArea) {
    DifficultyMenuScene scene;
    engine::Object* scrollerObject = SceneLayout::Anchored("m7_Scroller_Difficulty", contentArea, {0.5f, 0.5f}, {1125, 1420}, {0, 110});
    auto* view = scrollerObject->AddComponent<engine::ui::ScrollView>();
    view->SetHorizontal(true);
    view->SetVertical(false);
    // With inertia the content would slide on after the finger lifts and work against
    // ScrollSnapRect, which settles it on a page.
    view->SetInertia(false);
    // The neighbouring pages stay out of sight on screens wider than a phone's, where the layout is
    // drawn smaller and the space beside it would show them.
    scrollerObject->AddComponent<engine::ui::Mask>();
    engine::Object* panel = SceneLayout::Anchored("m7_Scroller_Difficulty_Panel", scrollerObject, {0.5f, 0.5f}, {1125, 1420});
    view->SetContent(panel);
    auto* snap = scrollerObject->AddComponent<ScrollSnapRect>();
    // The arrows belong to the content area and not to the scroller, so they neither move with the
    // pages nor fall under its mask. Their y of 110 repeats the scroller's own offset and has to
    // follow it.
    snap->prevButton = Arrow("m7_Previous", contentArea, -ArrowX, 110, false);
    snap->nextButton = Arrow("m7_Next", contentArea, ArrowX, 110, true);
    scene.scroller = scrollerObject;
    // Kept outside the scrolled panel so that the pattern does not count as one of its pages.
    scene.pageTemplate = PageTemplate(contentArea);

    SelectDifficultyMenu::SceneReferences references;
    references.selectButton = SceneWidgets::PlayButton("m7_Select_Button", contentArea, "select", SceneWidgets::PlayMark::Play);
    references.m7_Scroller_Difficulty = scrollerObject;
    references.m7_Scroller_Difficulty_Panel = panel;
    references.levelPageTemplate = scene.pageTemplate;
    // Every reference has to be set before this call, since the struct is local to Build.
    menu.Configure(references);

    // The stand-in shows the edition's map picture once it is loaded.
    menu.OnShow.Add([&menu] {
        // Looked up at each showing, because the picture may arrive after the scene is built.
        // Without a loader or a picture nothing changes, and the next showing tries again.
        RegionsGenerator* loader = RegionsGenerator::Instance;
        if (!loader || !loader->mapThumbnailSprite) return;
        for (SelectDifficultyMenuOption* option : menu.LevelMenuOptions())
            if (auto* image = option->mapStandIn ? option->mapStandIn->GetComponent<engine::ui::Image>() : nullptr)
                if (!image->GetSprite()) image->SetSprite(loader->mapThumbnailSprite);
    });
    // Installed only if the loader exists at this moment, so the loader has to be created before
    // this scene.
    if (RegionsGenerator* loader = RegionsGenerator::Instance)
        loader->hooks.SetDifficultyMenuMapScale = [&menu](float scale) { menu.MapScale = scale; };
    // Reached through the controller, so that the hook outlives no menu.
    EndMenu::hooks.SelectNextLevel = [] {
        // Does nothing when there is no controller or it has no level menu.
        if (MenuController* menus = MenuController::Instance)
            if (SelectDifficultyMenu* levels = menus->SelectDifficultyMenu()) levels->SelectNextLevel();
    };
    return scene;
}
