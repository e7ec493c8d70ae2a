#include "scene/RegionSelectionScene.h"

#include <algorithm>
#include <cmath>

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/LoaderHooks.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollView.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/RegionBlock.h"
#include "menus/SelectRegionsMenu.h"
#include "scene/LevelSprites.h"
#include "scene/MenuScreens.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "ui/ScrollSnapRect.h"

using engine::Color;
using engine::Object;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

const Color Ink{0.13f, 0.2f, 0.35f, 1};
const Color Grey{0.45f, 0.5f, 0.58f, 1};
const Color Green{0.27f, 0.72f, 0.36f, 1};
const Color BoxFill{0.93f, 0.95f, 0.98f, 1};

// Sizes of the page and its grid: six columns of square tiles, nine rows on a tall phone.
constexpr Vector2 PageSize{1010, 1400};
constexpr Vector2 ViewportSize{950, 1340};
constexpr Vector2 CellSize{148, 142};
constexpr Vector2 CellSpacing{6, 5};
constexpr int Columns = 6;
constexpr int AnswerBoxes = 10;

// A rectangle whose pivot is its anchor, so that the offset is the distance from that edge.
Object* Place(const std::string& name, Object* parent, Vector2 anchor, Vector2 size, Vector2 offset = {0, 0}) {
    Object* object = SceneLayout::Anchored(name, parent, anchor, size, offset);
    object->Transform().SetPivot(anchor);
    return object;
}

ui::Image* SlicedPanel(Object* object, Color color, int radius) {
    int side = radius * 3;
    ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(side, side, radius), color);
    image->SetType(ui::ImageType::Sliced);
    float border = static_cast<float>(radius) + 2;
    image->SetSliceBorder({border, border, border, border});
    image->SetRaycastTarget(false);
    return image;
}

TranslatedText* AddLabel(Object* object, const std::string& text, float maxSize, Color color,
                         ui::TextAlignment alignment = ui::TextAlignment::Center) {
    auto* label = object->AddComponent<TranslatedText>();
    label->SetText(text);
    label->SetFontName(SceneLayout::BoldFont);
    label->SetFontSize(maxSize);
    label->SetAutoSize(true);
    label->SetFontSizeRange(std::min(22.f, maxSize), maxSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

Object* Arrow(const std::string& name, Object* parent, float x, float y, bool next) {
    Object* arrow = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {90, 90}, {x, y});
    SceneLayout::AddImage(arrow, SceneSprites::BackArrow(128), Color::White());
    arrow->AddComponent<ui::Outline>()->SetEffectColor({0, 0, 0, 0.3f});
    arrow->AddComponent<ui::Button>();
    if (next) arrow->Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow;
}

Object* BlockTemplate(Object* parent) {
    Object* block = Place("m3_RegionBlock_Template", parent, {0.5f, 0.5f}, CellSize);
    auto* component = block->AddComponent<RegionBlock>();
    Object* shadow = Place("m3_RegionBlock_Shadow", block, {0.5f, 0.5f}, CellSize - Vector2{6, 6}, {0, -4});
    component->shadowImage = SlicedPanel(shadow, {0, 0, 0, 0.18f}, 22);

    // The tile itself opens the card; the corner switch takes the region in or out.
    Object* tile = Place("m3_RegionBlock_MoreInfo", block, {0.5f, 0.5f}, CellSize - Vector2{6, 6});
    component->buttonImage = SlicedPanel(tile, GameColor::Inactive, 22);
    component->buttonImage->SetRaycastTarget(true);
    component->moreInfoButton = tile->AddComponent<ui::Button>();

    Object* adjuster = Place("m3_RegionBlock_SilhouetteAdjuster", tile, {0.5f, 0.5f}, {100, 84});
    component->silhouetteAdjuster = adjuster;
    Object* silhouette = Place("m3_RegionBlock_Silhouette", adjuster, {0.5f, 0.5f}, {92, 80}, {0, 0});
    component->silhouetteImage = SceneLayout::AddImage(silhouette, nullptr, Color::Black());
    component->silhouetteImage->SetPreserveAspect(true);
    component->silhouetteImage->SetRaycastTarget(false);

    Object* code = Place("m3_RegionBlock_Abbr", tile, {0.5f, 1.f}, {96, 44}, {-14, -8});
    component->abbrText = AddLabel(code, "", 38, Color::Black(), ui::TextAlignment::Left);
    Object* result = Place("m3_RegionBlock_HighScore", tile, {0.5f, 0.f}, {132, 34}, {0, 6});
    component->highScoreText = AddLabel(result, "", 28, GameColor::HalfFadedBlack);
    component->highScoreText->SetSpriteSet({ResultSprites::Tick(64)});

    Object* toggle = Place("m3_RegionBlock_SetActive", block, {1.f, 1.f}, {56, 56}, {-4, -4});
    auto* hit = SceneLayout::AddImage(toggle, SceneSprites::Disc(64), {1, 1, 1, 0.001f});
    hit->SetRaycastTarget(true);
    component->setActiveButton = toggle->AddComponent<ui::Button>();
    Object* symbol = Place("m3_RegionBlock_SetActive_Symbol", toggle, {0.5f, 0.5f}, {34, 34});
    component->setActiveImage = SceneLayout::AddImage(symbol, nullptr, Color::Black());
    component->setActiveImage->SetRaycastTarget(false);
    component->setInactiveSprite = ResultSprites::Tick(64);
    component->setActiveSprite = ResultSprites::Cross(64);
    block->SetActive(false);
    return block;
}

Object* PageTemplate(Object* parent) {
    Object* page = Place("m3_Scroller_Page_Template", parent, {0.5f, 0.5f}, PageSize);
    Object* background = SceneLayout::Stretched("m3_Page_Background", page);
    auto* option = page->AddComponent<CustomRegionGroupMenuOption>();
    // The page takes the finger so that a swipe anywhere on it turns the page.
    option->_backgroundImage = SlicedPanel(background, Color::White(), 44);
    option->_backgroundImage->SetRaycastTarget(true);
    page->AddComponent<ui::CanvasGroup>();
    Object* viewport = Place("m3_Page_Viewport", page, {0.5f, 0.5f}, ViewportSize);
    SlicedPanel(viewport, {1, 1, 1, 1}, 30);
    viewport->AddComponent<ui::Mask>()->SetShowMaskGraphic(true);
    Object* grid = Place("m3_Page_GridLayoutGroup", viewport, {0.5f, 1.f}, {ViewportSize.x, ViewportSize.y});
    auto* layout = grid->AddComponent<ui::GridLayout>();
    layout->SetCellSize(CellSize);
    layout->SetSpacing(CellSpacing);
    layout->SetConstraint(ui::GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(Columns);
    layout->SetAlignment(ui::ChildAlignment::UpperCenter);
    layout->SetPadding({0, 0, 8, 8});
    option->_viewport = viewport;
    option->_gridLayoutGroup = layout;
    option->regionBlocksParent = grid;
    page->SetActive(false);
    return page;
}

struct AnswerRow {
    Object* row = nullptr;
    std::vector<Object*> boxes;
};

AnswerRow AnswerBoxRow(Object* parent, Vector2 offset) {
    AnswerRow r;
    r.row = Place("m3_RegionInfo_ProgressBar", parent, {0.5f, 1.f}, {700, 76}, offset);
    for (int i = 0; i < AnswerBoxes; ++i) {
        Object* box = Place("m3_RegionInfo_ProgressBar_Box" + std::to_string(i), r.row, {0.f, 0.5f}, {62, 62},
                                            {static_cast<float>(i) * 70 + 4, 0});
        auto* image = SlicedPanel(box, GameColor::Background, 14);
        (void)image;
        box->AddComponent<ui::Outline>()->SetEffectColor({0, 0, 0, 0.6f});
        Object* symbol = Place("m3_RegionInfo_ProgressBar_Symbol" + std::to_string(i), box, {0.5f, 0.5f}, {40, 40});
        SceneLayout::AddImage(symbol, nullptr, Color::White())->SetRaycastTarget(false);
        r.boxes.push_back(box);
    }
    return r;
}

Object* FactBox(const std::string& name, Object* parent, Vector2 offset, Vector2 size) {
    Object* box = Place(name, parent, {0.5f, 1.f}, size, offset);
    SlicedPanel(box, BoxFill, 26);
    return box;
}

// The card that grows out of a tapped block, on a layer above the menu.
void BuildMoreInfo(RegionSelectionScene& scene, SelectRegionsMenu::SceneReferences& r, Object* menuContent) {
    scene.moreInfoRoot = Object::Create("m3_MoreInfo_Canvas");
    r.moreInfoCanvas = scene.moreInfoRoot->AddComponent<ui::Canvas>();
    r.moreInfoCanvas->SetSortingOrder(MenuScreens::MenuCanvasOrder + 1);
    Object* shade = SceneLayout::Stretched("m3_MoreInfo_Shade", scene.moreInfoRoot);
    SceneLayout::AddImage(shade, nullptr, {0, 0, 0, 0.35f})->SetRaycastTarget(true);

    Object* info = Place("m3_RegionInfo", scene.moreInfoRoot, {0.5f, 0.5f}, {1010, 1560}, {0, 60});
    info->Transform().SetPivot({0.5f, 1.f});
    info->Transform().SetAnchoredPosition({0, 840});
    SlicedPanel(info, GameColor::Inactive, 44);
    r.regionInfo = info;
    r.infoRect = info;
    Object* contents = SceneLayout::Stretched("m3_RegionInfo_Contents", info);

    Object* name = Place("m3_RegionInfo_Name", contents, {0.f, 1.f}, {800, 110}, {50, -40});
    r.regionInfoName = AddLabel(name, "", 84, Ink, ui::TextAlignment::Left);
    Object* kind = Place("m3_RegionInfo_ProvinceTerritory", contents, {0.f, 1.f}, {800, 64}, {52, -150});
    r.regionInfoKind = AddLabel(kind, "", 48, Grey, ui::TextAlignment::Left);

    Object* cancel = Place("m3_RegionInfo_Cancel", contents, {1.f, 1.f}, {110, 110}, {-30, -30});
    SceneLayout::AddImage(cancel, SceneSprites::Disc(128), {1, 1, 1, 0.9f});
    Object* cross = Place("m3_RegionInfo_Cancel_Symbol", cancel, {0.5f, 0.5f}, {60, 60});
    SceneLayout::AddImage(cross, ResultSprites::Cross(96), Ink)->SetRaycastTarget(false);
    r.moreInfoCancelButton = cancel->AddComponent<ui::Button>();

    Object* flagBox = FactBox("m3_FadedBack_Flag", contents, {-240, -235}, {450, 300});
    AddLabel(Place("m3_FadedBack_Flag_Title", flagBox, {0.5f, 1.f}, {400, 60}, {0, -14}), "^flag", 44, Grey);
    Object* flag = Place("m3_RegionInfo_Flag", flagBox, {0.5f, 0.f}, {380, 200}, {0, 22});
    r.regionInfoFlag = SceneLayout::AddImage(flag, nullptr, Color::White());
    r.regionInfoFlag->SetPreserveAspect(true);
    r.regionInfoFlag->SetRaycastTarget(false);

    Object* codeBox = FactBox("m3_FadedBack_TwoLetterCode", contents, {240, -235}, {450, 300});
    AddLabel(Place("m3_FadedBack_TwoLetterCode_Title", codeBox, {0.5f, 1.f}, {400, 60}, {0, -14}), "^abbreviation",
             44, Grey);
    Object* code = Place("m3_RegionInfo_2LetterCode", codeBox, {0.5f, 0.f}, {400, 190}, {0, 24});
    r.regionInfoCode = AddLabel(code, "", 150, Ink);

    Object* capitalBox = FactBox("m3_FadedBack_Capital", contents, {-240, -555}, {450, 190});
    AddLabel(Place("m3_FadedBack_Capital_Title", capitalBox, {0.5f, 1.f}, {400, 56}, {0, -14}), "^capital", 42, Grey);
    Object* capital = Place("m3_RegionInfo_Capital", capitalBox, {0.5f, 0.f}, {410, 100}, {0, 16});
    r.regionInfoCapital = AddLabel(capital, "", 58, Ink);

    Object* cityBox = FactBox("m3_FadedBack_LargestCity", contents, {240, -555}, {450, 190});
    AddLabel(Place("m3_FadedBack_LargestCity_Title", cityBox, {0.5f, 1.f}, {400, 56}, {0, -14}), "^largestCity", 42,
             Grey);
    Object* city = Place("m3_RegionInfo_LargestCity", cityBox, {0.5f, 0.f}, {410, 100}, {0, 16});
    r.regionInfoLargestCity = AddLabel(city, "", 58, Ink);

    // The small map and the shield keep the holders the loader and the map scene already know.
    if (GameController* game = GameController::Instance) {
        if (game->m3_RegionInfo_Map) {
            // The holder's own position comes from the edition; the frame centres it.
            Object* mapFrame = SceneLayout::Anchored("m3_RegionInfo_MapFrame", contents, {0.5f, 1.f}, {930, 405}, {0, -965});
            SlicedPanel(mapFrame, BoxFill, 26);
            game->m3_RegionInfo_Map->SetParent(mapFrame);
            game->m3_RegionInfo_Map->Transform().SetLocalScale({0.9f, 0.9f, 1});
        }
        if (game->m3_RegionInfo_Shield) game->m3_RegionInfo_Shield->SetParent(contents);
    }
    if (RegionsGenerator* loader = RegionsGenerator::Instance) {
        if (loader->m3_FadedBack_Bird) loader->m3_FadedBack_Bird->SetParent(contents);
        if (loader->m3_FadedBack_Flower) loader->m3_FadedBack_Flower->SetParent(contents);
    }

    Object* score = Place("m3_RegionInfo_LastFive", contents, {0.5f, 1.f}, {930, 60}, {0, -1180});
    AddLabel(score, "^lastFive", 40, Grey);
    r.progressBarTitle2 = Place("m3_RegionInfo_ProgressBar_Title2", contents, {0.5f, 1.f}, {930, 56}, {0, -1180});
    AddLabel(r.progressBarTitle2, "", 40, Grey)->SetSpriteSet({ResultSprites::Chevron(64)});
    score->SetActive(false);
    r.progressBarTitle3 = score;
    AnswerRow row = AnswerBoxRow(contents, {-100, -1250});
    r.progressBar = row.row;
    r.progressBarBoxes = row.boxes;
    Object* percent = Place("m3_RegionInfo_Percent", contents, {0.5f, 1.f}, {200, 76}, {360, -1250});
    r.infoScoreText = AddLabel(percent, "", 56, Ink);
    (void)menuContent;
    r.moreInfoCanvas->SetEnabled(false);
}

}  // namespace

RegionSelectionScene RegionSelectionScene::Build(SelectRegionsMenu& menu, Object* contentArea) {
    RegionSelectionScene scene;
    SelectRegionsMenu::SceneReferences r;
    Object* title = SceneLayout::Anchored("m3_Title_SelectRegions", contentArea, {0.5f, 1.f}, {760, 140}, {0, -300});
    r.titleText = AddLabel(title, "", 96, Color::White());
    r.titleText->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    Object* scrollerObject = SceneLayout::Anchored("m3_Scroller_SelectRegions", contentArea, {0.5f, 0.5f}, {1125, 1420}, {0, -30});
    auto* view = scrollerObject->AddComponent<ui::ScrollView>();
    view->SetHorizontal(true);
    view->SetVertical(false);
    view->SetInertia(false);
    scene.panel = SceneLayout::Anchored("m3_Scroller_SelectRegions_Panel", scrollerObject, {0.5f, 0.5f}, {1125, 1420});
    view->SetContent(scene.panel);
    auto* snap = scrollerObject->AddComponent<ScrollSnapRect>();
    snap->prevButton = Arrow("m3_Scroller_SelectRegions_LeftArrow", contentArea, -520, -30, false);
    snap->nextButton = Arrow("m3_Scroller_SelectRegions_RightArrow", contentArea, 520, -30, true);
    scene.scroller = scrollerObject;
    r.scroller = snap;
    r.scrollerPanel = scene.panel;
    r.leftArrow = snap->prevButton;
    r.rightArrow = snap->nextButton;
    scene.pageTemplate = PageTemplate(contentArea);
    scene.blockTemplate = BlockTemplate(contentArea);
    scene.pageTemplate->GetComponent<CustomRegionGroupMenuOption>()->regionBlockTemplate = scene.blockTemplate;

    Object* count = SceneLayout::Anchored("m3_QuestionNum_Text", contentArea, {0.5f, 0.f}, {700, 80}, {0, 312});
    r.questionNumText = AddLabel(count, "", 64, Color::White());
    r.questionNumText->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    if (GameController* game = GameController::Instance; game && game->m3_HighScore) {
        Object* best = game->m3_HighScore;
        best->SetParent(contentArea);
        engine::Transform& rect = best->Transform();
        rect.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        rect.SetSizeDelta({900, 70});
        rect.SetAnchoredPosition({0, 236});
        r.highScoreText = AddLabel(Place("m3_HighScore_Text", best, {0.5f, 0.5f}, {900, 64}), "", 48, Color::White());
        r.highScoreText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
        r.highScoreText->SetSpriteSet({LevelSprites::Trophy(96)});
    }

    Object* start = SceneLayout::Anchored("m3_StartQuiz_Button", contentArea, {0.5f, 0.f}, {620, 160}, {0, 105});
    SlicedPanel(start, Green, 44)->SetRaycastTarget(true);
    start->AddComponent<ui::Outline>()->SetEffectColor({0, 0, 0, 0.25f});
    r.startButton = start->AddComponent<ui::Button>();
    Object* label = SceneLayout::Stretched("m3_StartQuiz_Text", start);
    r.startText = AddLabel(label, "^start", 84, Color::White());
    r.startText->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    BuildMoreInfo(scene, r, contentArea);
    menu.Configure(r);

    if (RegionsGenerator* loader = RegionsGenerator::Instance) {
        RegionSelectionScene built = scene;
        SelectRegionsMenu* target = &menu;
        loader->hooks.GenerateRegionGroupPage = [target, built](RegionGroup& group, const RegionGroupPageLayout& layout) {
            return GenerateRegionGroupPage(*target, built, group, layout);
        };
        loader->hooks.InitializeM3Scroller = [target](bool scrollable) { target->InitializeM3Scroller(scrollable); };
        loader->hooks.InitializeRegionSelectionScrollerOptions = [target] { target->InitializeScrollerOptions(); };
        loader->hooks.RemoveBirdsAndFlowersFromMoreInfo = [target] { target->RemoveBirdsAndFlowersFromMoreInfo(); };
        loader->hooks.RepositionPanel = [target] { target->RepositionPanel(); };
    }
    return scene;
}

Object* RegionSelectionScene::GenerateRegionGroupPage(SelectRegionsMenu& menu, const RegionSelectionScene& scene, RegionGroup& group,
                                                      const RegionGroupPageLayout& layout) {
    Object* page = Object::Instantiate(*scene.pageTemplate, scene.panel);
    page->SetName("m3_RegionGroupPage_" + group.Id());
    page->SetActive(true);
    auto* option = page->GetComponent<CustomRegionGroupMenuOption>();
    Object* viewport = option->_viewport;
    Object* grid = option->regionBlocksParent;
    option->SetRegionGroup(&group);

    auto rows = static_cast<int>(std::ceil(static_cast<float>(layout.regionCount) / Columns));
    float gridHeight = (CellSize.y + CellSpacing.y) * static_cast<float>(rows) + 16;
    engine::Transform& gridRect = grid->Transform();
    // A grid taller than the page scrolls inside it; the page still turns with a sideways swipe.
    if (layout.hasOwnScrolling && gridHeight > ViewportSize.y) {
        gridRect.SetSizeDelta({ViewportSize.x, gridHeight});
        auto* inner = viewport->AddComponent<ui::ScrollView>();
        inner->SetHorizontal(false);
        inner->SetVertical(true);
        inner->SetViewport(viewport);
        inner->SetContent(grid);
        option->_scrollView = inner;
    }
    // A short group sits as one centred block in the middle of its page.
    ui::GridLayout* gridLayout = option->_gridLayoutGroup;
    if (layout.regionCount > 0 && layout.regionCount < Columns) gridLayout->SetConstraintCount(layout.regionCount);
    if (rows <= 2) gridLayout->SetAlignment(ui::ChildAlignment::MiddleCenter);
    menu.RegionGroupMenuOptions.push_back(option);
    return page;
}
