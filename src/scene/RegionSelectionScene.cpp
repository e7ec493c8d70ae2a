/*
 * Builds the screen for choosing regions: a sideways scroller of group pages, hidden page and
 * block templates, the start button, and two further canvases for a region's card and for an
 * enlarged picture. Build gathers pointers to these parts in one reference set, passes it to the
 * menu with Configure, and then gives the loader its hooks. Pages come later, when the loader
 * calls GenerateRegionGroupPage for a group: it copies the page template and fits the grid to the
 * number of regions. Some parts are objects owned by the game controller or the loader, which are
 * moved into this layout if they exist.
 */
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
#include "engine/ui/Scrollbar.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/RegionBlock.h"
#include "menus/SelectRegionsMenu.h"
#include "scene/ContentAreaFitter.h"
#include "scene/LevelSprites.h"
#include "maps/MapReferences.h"
#include "scene/MenuScreens.h"
#include "scene/MultipleChoiceScene.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"
#include "ui/ScrollSnapRect.h"
#include "ui/SecondScrollView.h"

using engine::Color;
using engine::Object;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

const Color Ink{0.13f, 0.2f, 0.35f, 1};
const Color Grey{0.45f, 0.5f, 0.58f, 1};
const Color BoxFill{0.93f, 0.95f, 0.98f, 1};

// Sizes of the page and its grid: six columns of square tiles, nine rows on a tall phone.
constexpr Vector2 PageSize{1010, 1400};
// Leaves a margin of 30 units on each side of the 1010 × 1400 page.
constexpr Vector2 ViewportSize{950, 1340};
// Used when there are several groups: these pages are 1000 × 1260, and the lower viewport leaves
// room above the grid for the group's name, thumbnail and best run.
constexpr Vector2 PagedViewportSize{970, 935};
// Six cells and five gaps take 6 × 148 + 5 × 6 = 918 units, which fits both viewport widths. A
// change here also changes how many rows fit before a page scrolls.
constexpr Vector2 CellSize{148, 142};
constexpr Vector2 CellSpacing{6, 5};
constexpr int Columns = 6;
constexpr int AnswerBoxes = 10;
// The card's designed height: an edition with birds and flowers fills it, others take less.
constexpr float CardHeight = 1610;
const Color MapWater{0.78f, 0.87f, 0.95f, 1};

// A rectangle whose pivot is its anchor, so that the offset is the distance from that edge.
Object* Place(const std::string& name, Object* parent, Vector2 anchor, Vector2 size, Vector2 offset = {0, 0}) {
    Object* object = SceneLayout::Anchored(name, parent, anchor, size, offset);
    // With the pivot on the anchor, an anchor of {1, 1} and an offset of {-4, -4} put the object's
    // top right corner 4 units in from its parent's.
    object->Transform().SetPivot(anchor);
    return object;
}

ui::Image* SlicedPanel(Object* object, Color color, int radius) {
    // The picture is three radii wide and the slice border is the radius plus 2, so the curved
    // corners lie wholly inside the border. Radius 22 gives 66 pixels, borders of 24 and a middle
    // of 18 that stretches; the radius must stay above 4 for any middle to remain.
    int side = radius * 3;
    ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(side, side, radius), color);
    image->SetType(ui::ImageType::Sliced);
    float border = static_cast<float>(radius) + 2;
    image->SetSliceBorder({border, border, border, border});
    // Panels let touches through unless the caller turns this on again, as the tiles, pages and
    // the card do.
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
    // The text shrinks from maxSize down to 22 to fit its box. For a maxSize below 22 the lower
    // limit follows it, so that the range is never upside down: 10 gives 10 to 10.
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
    // The next arrow is the back arrow's picture turned half round.
    if (next) arrow->Transform().SetLocalEulerAngles({0, 0, 180});
    return arrow;
}

// Builds the hidden tile that region blocks are copied from and fills the RegionBlock's fields
// with its parts. It holds two separate buttons: the tile, and a switch that is the tile's sibling
// and is made after it, so the switch lies on top and takes the touches in its corner.
Object* BlockTemplate(Object* parent) {
    Object* block = Place("m3_RegionBlock_Template", parent, {0.5f, 0.5f}, CellSize);
    auto* component = block->AddComponent<RegionBlock>();
    // Made before the tile so that it is drawn beneath, and set 4 units lower so that its edge
    // shows. Both are 6 units smaller than the cell, which widens the visible gap between
    // neighbours.
    Object* shadow = Place("m3_RegionBlock_Shadow", block, {0.5f, 0.5f}, CellSize - Vector2{6, 6}, {0, -4});
    component->shadowImage = SlicedPanel(shadow, {0, 0, 0, 0.18f}, 22);

    // The tile itself opens the card; the corner switch takes the region in or out.
    Object* tile = Place("m3_RegionBlock_MoreInfo", block, {0.5f, 0.5f}, CellSize - Vector2{6, 6});
    component->buttonImage = SlicedPanel(tile, GameColor::Inactive, 22);
    // SlicedPanel turned touches off, and the button on this object needs its image to receive
    // them.
    component->buttonImage->SetRaycastTarget(true);
    component->moreInfoButton = tile->AddComponent<ui::Button>();

    Object* adjuster = Place("m3_RegionBlock_SilhouetteAdjuster", tile, {0.5f, 0.5f}, {100, 84});
    component->silhouetteAdjuster = adjuster;
    Object* silhouette = Place("m3_RegionBlock_Silhouette", adjuster, {0.5f, 0.5f}, {92, 80}, {0, 0});
    // No picture yet: the template has no region, so this image and the switch's symbol start
    // without a sprite.
    component->silhouetteImage = SceneLayout::AddImage(silhouette, nullptr, Color::Black());
    component->silhouetteImage->SetPreserveAspect(true);
    component->silhouetteImage->SetRaycastTarget(false);

    Object* code = Place("m3_RegionBlock_Abbr", tile, {0.5f, 1.f}, {96, 44}, {-14, -8});
    component->abbrText = AddLabel(code, "", 38, Color::Black(), ui::TextAlignment::Left);
    Object* result = Place("m3_RegionBlock_HighScore", tile, {0.5f, 0.f}, {132, 34}, {0, 6});
    component->highScoreText = AddLabel(result, "", 28, GameColor::HalfFadedBlack);
    component->highScoreText->SetSpriteSet({ResultSprites::Tick(64)});

    Object* toggle = Place("m3_RegionBlock_SetActive", block, {1.f, 1.f}, {56, 56}, {-4, -4});
    // Practically invisible, but it gives the switch a touch area of 56 units around a symbol of
    // 34.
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

// Builds the hidden page that group pages are copied from. The parts that depend on the layout are
// stored in the option component, because GenerateRegionGroupPage reaches them through the copy's
// option. The header parts are made for all pages; a page that stands alone hides its thumbnail
// and title afterwards.
Object* PageTemplate(Object* parent) {
    Object* page = Place("m3_Scroller_Page_Template", parent, {0.5f, 0.5f}, PageSize);
    Object* background = SceneLayout::Stretched("m3_Page_Background", page);
    auto* option = page->AddComponent<CustomRegionGroupMenuOption>();
    // The page takes the finger so that a swipe anywhere on it turns the page.
    option->_backgroundImage = SlicedPanel(background, Color::White(), 44);
    option->_backgroundImage->SetRaycastTarget(true);
    page->AddComponent<ui::CanvasGroup>();
    Object* viewport = Place("m3_Page_Viewport", page, {0.5f, 0.5f}, ViewportSize);
    // The gaps between the blocks take the finger too, so the grid scrolls wherever it is touched.
    SlicedPanel(viewport, {1, 1, 1, 1}, 30)->SetRaycastTarget(true);
    // The panel is both the mask's shape and the visible white ground, so blocks are clipped to
    // its rounded corners while it stays in view.
    viewport->AddComponent<ui::Mask>()->SetShowMaskGraphic(true);
    // Anchor and pivot are at the top centre, so a grid that is made taller grows downward and its
    // first row stays at the top of the viewport.
    Object* grid = Place("m3_Page_GridLayoutGroup", viewport, {0.5f, 1.f}, {ViewportSize.x, ViewportSize.y});
    auto* layout = grid->AddComponent<ui::GridLayout>();
    layout->SetCellSize(CellSize);
    layout->SetSpacing(CellSpacing);
    layout->SetConstraint(ui::GridConstraint::FixedColumnCount);
    layout->SetConstraintCount(Columns);
    layout->SetAlignment(ui::ChildAlignment::UpperCenter);
    // The 8 units above and 8 below are the 16 that GenerateRegionGroupPage adds to the height of
    // the rows; the two have to change together.
    layout->SetPadding({0, 0, 8, 8});
    option->_viewport = viewport;
    option->_gridLayoutGroup = layout;
    option->regionBlocksParent = grid;

    // In an edition of several groups each page names its group above the grid and shows the
    // best run of the group's custom quiz: trophy, right answers, time.
    Object* thumbnail = Place("m3_Page_Thumbnail", page, {0.5f, 0.5f}, {150, 150}, {-395, 520});
    // The group thumbnails are drawn white for dark backgrounds; on the white page they take a blue.
    option->_thumbnailImage = SceneLayout::AddImage(thumbnail, nullptr, Color{0.3f, 0.5f, 0.72f, 1});
    option->_thumbnailImage->SetPreserveAspect(true);
    option->_thumbnailImage->SetRaycastTarget(false);
    Object* title = Place("m3_Page_Title", page, {0.5f, 0.5f}, {700, 100}, {90, 560});
    option->_titleText = AddLabel(title, "", 72, Ink);
    Object* best = Place("m3_Page_HighScore", page, {0.5f, 0.5f}, {520, 80}, {90, 455});
    SlicedPanel(best, BoxFill, 30);
    Object* trophy = Place("m3_Page_HighScore_Trophy", best, {0.f, 0.5f}, {60, 60}, {20, 0});
    option->_trophyImage = SceneLayout::AddImage(trophy, LevelSprites::Trophy(96), Color::White());
    option->_trophyImage->SetRaycastTarget(false);
    AddLabel(Place("m3_Page_HighScore_Title", best, {0.f, 0.5f}, {0, 0}), "", 10, Ink)->GetObject().SetActive(false);
    AddLabel(Place("m3_Page_HighScore_Score", best, {0.5f, 0.5f}, {220, 64}, {-20, 0}), "", 48, Ink)
        ->SetSpriteSet({LevelSprites::Trophy(96)});
    AddLabel(Place("m3_Page_HighScore_Time", best, {1.f, 0.5f}, {150, 64}, {-20, 0}), "", 44, Grey, ui::TextAlignment::Right);
    // Hidden from the start; the option keeps the object so that it can be shown once there is a
    // run to show.
    best->SetActive(false);
    option->_highScoreObject = best;
    page->SetActive(false);
    return page;
}

// The row and its boxes from left to right; the boxes are kept apart so that the card can reach
// each one by index, with the newest answer at index 0.
struct AnswerRow {
    Object* row = nullptr;
    std::vector<Object*> boxes;
};

// Newest answer first, left to right; the newest box wears a coloured ring inside a dark one.
AnswerRow AnswerBoxRow(Object* parent, Vector2 position) {
    AnswerRow r;
    constexpr float Step = 78, Side = 68;
    // Ten steps of 78 make the row 780 wide. Each 68-unit box sits in the middle of its step: box
    // 0 covers 5 to 73 and box 9 covers 707 to 775, with gaps of 10 between boxes.
    r.row = SceneLayout::Anchored("m3_RegionInfo_ProgressBar", parent, {0.5f, 0.5f}, {Step * AnswerBoxes, 84}, position);
    for (int i = 0; i < AnswerBoxes; ++i) {
        Object* box = Place("m3_RegionInfo_ProgressBar_Box" + std::to_string(i), r.row, {0.f, 0.5f}, {Side, Side},
                            {static_cast<float>(i) * Step + (Step - Side) / 2, 0});
        SlicedPanel(box, GameColor::Background, 14);
        box->AddComponent<ui::Outline>()->SetEffectColor({0, 0, 0, 0.6f});
        if (i == 0) {
            // Widened while the box still has a single outline, so GetComponent cannot mean the
            // dark one that is added next.
            box->GetComponent<ui::Outline>()->SetEffectDistance({3, -3});
            box->AddComponent<ui::Outline>()->SetEffectColor(Color::Black());
        }
        Object* symbol = Place("m3_RegionInfo_ProgressBar_Symbol" + std::to_string(i), box, {0.5f, 0.5f}, {44, 44});
        SceneLayout::AddImage(symbol, nullptr, Color::White())->SetRaycastTarget(false);
        r.boxes.push_back(box);
    }
    return r;
}

// A pale box of the card, centred at a place of its parent, with a heading near its top.
Object* FactBox(const std::string& name, Object* parent, Vector2 position, Vector2 size, const std::string& heading,
                TranslatedText*& title, ui::Image*& symbol, Vector2 headingPosition) {
    // The box's heading and symbol go back through the reference parameters, which the callers
    // point at fields of the menu's reference set, so they are filled as the box is built.
    Object* box = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, position);
    SlicedPanel(box, BoxFill, 26);
    Object* headingObject = SceneLayout::Anchored(name + "_Title", box, {0.5f, 0.5f}, {size.x - 40, 64}, headingPosition);
    title = AddLabel(headingObject, heading, 44, Grey);
    // Pinned to the top left corner: with its centre 46 units in and a size of 56, the symbol
    // keeps 18 units from both edges whatever the box's size.
    Object* symbolObject = SceneLayout::Anchored(name + "_Symbol", box, {0.f, 1.f}, {56, 56}, {46, -46});
    symbol = SceneLayout::AddImage(symbolObject, nullptr, Grey);
    symbol->SetPreserveAspect(true);
    symbol->SetRaycastTarget(false);
    return box;
}

// A picture of the card that enlarges when tapped: the button's last image is the picture.
ui::Image* EnlargeablePicture(const std::string& name, Object* parent, Vector2 position, Vector2 size, ui::Button*& button) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, position);
    ui::Image* image = SceneLayout::AddImage(object, nullptr, Color::White());
    image->SetPreserveAspect(true);
    // The button sits on the same object and is pressed through this image, so touches must be on
    // even while there is no sprite.
    image->SetRaycastTarget(true);
    button = object->AddComponent<ui::Button>();
    // Without a transition a press does not tint the picture.
    button->SetTransition(ui::SelectableTransition::None);
    return image;
}

// Bird or flower: its picture beside its name.
Object* SymbolBox(const std::string& name, Object* host, Object* parent, Vector2 position, const std::string& heading, TranslatedText*& title,
                  ui::Image*& symbol, ui::Image*& picture, ui::Text*& label, ui::Button*& button) {
    Vector2 size{487.5f, 200};
    // The given host is used if there is one, so that whoever owns it can still hide the whole
    // box; otherwise a new object takes its place and the layout comes out the same.
    Object* box = host ? host : Object::CreateRect(name, parent);
    box->SetParent(parent);
    engine::Transform& rect = box->Transform();
    // A host may come with a layout of its own, so anchors, pivot, size and position are all set
    // here instead of being assumed.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    SlicedPanel(box, BoxFill, 26);
    title = AddLabel(SceneLayout::Anchored(name + "_Title", box, {0.5f, 0.5f}, {440, 50}, {0, 68}), heading, 40, Grey);
    Object* symbolObject = SceneLayout::Anchored(name + "_Symbol", box, {0.f, 1.f}, {52, 52}, {44, -44});
    symbol = SceneLayout::AddImage(symbolObject, nullptr, Grey);
    symbol->SetRaycastTarget(false);
    // The box's name decides the names of its children: "m3_FadedBack_Bird" gives the bird names
    // and anything else the flower names. The picture covers -215 to -15 across and the name -10
    // to 230, so they stay apart inside the 487.5-unit box.
    picture = EnlargeablePicture(name == "m3_FadedBack_Bird" ? "m3_RegionInfo_Bird" : "m3_RegionInfo_Flower", box, {-115, -22}, {200, 130},
                                 button);
    Object* text = SceneLayout::Anchored(name == "m3_FadedBack_Bird" ? "m3_RegionInfo_Bird_Name" : "m3_RegionInfo_Flower_Name", box,
                                         {0.5f, 0.5f}, {240, 130}, {110, -22});
    label = AddLabel(text, "", 40, Ink);
    label->SetWrapping(true);
    return box;
}

// The card that grows out of a tapped block, on a layer above the menu. Its contents sit in an
// adjuster that follows the card's top as the card's height changes with the edition and with
// the answers shown; the answer row sits in a second adjuster that follows its bottom.
void BuildMoreInfo(RegionSelectionScene& scene, SelectRegionsMenu::SceneReferences& r) {
    // The card has a root and canvas of its own instead of a place in the content area, so it is
    // not clipped or moved with the scroller, and the canvas can be switched on and off as one.
    scene.moreInfoRoot = Object::Create("m3_MoreInfo_Canvas");
    r.moreInfoCanvas = scene.moreInfoRoot->AddComponent<ui::Canvas>();
    // One above the menu; the enlarged picture takes two above, so the order is menu, card,
    // picture. These numbers have to stay in that order.
    r.moreInfoCanvas->SetSortingOrder(MenuScreens::MenuCanvasOrder + 1);
    Object* shade = SceneLayout::Stretched("m3_MoreInfo_Shade", scene.moreInfoRoot);
    // Covers the screen and takes touches, so that the menu under the open card does not receive
    // them.
    SceneLayout::AddImage(shade, nullptr, {0, 0, 0, 0.35f})->SetRaycastTarget(true);

    // The card keeps the menus' proportions on short screens, like their content areas.
    Object* area = SceneLayout::Stretched("m3_MoreInfo_Area", scene.moreInfoRoot);
    area->AddComponent<ContentAreaFitter>();
    // Half the banner strip's height moves the card down, as it does the frame of the enlarged
    // picture below, so both are centred in what the strip leaves.
    Object* info = SceneLayout::Anchored("m3_RegionInfo", area, {0.5f, 0.5f}, {1070, CardHeight}, {0, -10 - SceneLayout::BannerStripHeight / 2});
    SlicedPanel(info, GameColor::Inactive, 44)->SetRaycastTarget(true);
    r.regionInfo = info;
    r.infoRect = info;
    // The contents reach from 830 at the shield's top to -697 at the foot of the answer row. Moved
    // down by 50 they run from 780 to -747, inside the 805 units that a card of 1610 has each way
    // from its centre.
    Object* contents = SceneLayout::Anchored("m3_RegionInfo_Contents", info, {0.5f, 0.5f}, {0, 0}, {0, -50});
    // This object has no size; its children are placed from its centre, so moving it carries the
    // whole card's contents along.
    Object* adjuster = SceneLayout::Anchored("m3_RegionInfo_SizeAdjuster", contents, {0.5f, 0.5f}, {0, 0});
    r.infoSizeAdjusterRect = adjuster;

    Object* header = SceneLayout::Anchored("m3_RegionInfo_Header", adjuster, {0.5f, 0.5f}, {0, 0}, {-490, 0});
    Object* name = SceneLayout::Anchored("m3_RegionInfo_Name", header, {0.5f, 0.5f}, {760, 90}, {10, 775});
    // The pivot on the left edge makes x = 10 the place where the text starts, at -480 from the
    // card's centre. The line below the name does the same, so the two are flush.
    name->Transform().SetPivot({0, 0.5f});
    r.regionInfoName = AddLabel(name, "", 80, Ink, ui::TextAlignment::Left);
    Object* kind = SceneLayout::Anchored("m3_RegionInfo_ProvinceTerritory", header, {0.5f, 0.5f}, {760, 52}, {10, 690});
    kind->Transform().SetPivot({0, 0.5f});
    r.regionInfoKind = AddLabel(kind, "", 44, Grey, ui::TextAlignment::Left);
    // Two references to the same text object: a change through one shows in the other.
    r.regionTypeTitle = r.regionInfoKind;

    Object* cancel = SceneLayout::Anchored("m3_RegionInfo_Cancel", adjuster, {0.5f, 0.5f}, {100, 100}, {460, 765});
    SceneLayout::AddImage(cancel, SceneSprites::Disc(128), {1, 1, 1, 0.9f});
    Object* cross = Place("m3_RegionInfo_Cancel_Symbol", cancel, {0.5f, 0.5f}, {54, 54});
    SceneLayout::AddImage(cross, ResultSprites::Cross(96), Ink)->SetRaycastTarget(false);
    r.moreInfoCancelButton = cancel->AddComponent<ui::Button>();

    GameController* game = GameController::Instance;
    // The shield belongs to the game controller and is moved into the card. Without a controller
    // or a shield, the shield's image and button references are not set here.
    if (game && game->m3_RegionInfo_Shield) {
        Object* shield = game->m3_RegionInfo_Shield;
        shield->SetParent(adjuster);
        engine::Transform& rect = shield->Transform();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({130, 150});
        rect.SetAnchoredPosition({330, 755});
        r.regionInfoShield = SceneLayout::AddImage(shield, nullptr, Color::White());
        r.regionInfoShield->SetPreserveAspect(true);
        r.shieldButton = shield->AddComponent<ui::Button>();
        r.shieldButton->SetTransition(ui::SelectableTransition::None);
    }

    // The small map: the holder keeps the place the edition gives it inside the clipped frame.
    Object* mapFrame = SceneLayout::Anchored("m3_RegionInfo_MapFrame", adjuster, {0.5f, 0.5f}, {1011.5f, 385}, {0, 442.5f});
    SlicedPanel(mapFrame, MapWater, 26);
    // The water panel remains visible as the map's background and also cuts the map off at its
    // rounded corners.
    mapFrame->AddComponent<ui::Mask>()->SetShowMaskGraphic(true);
    if (game && game->m3_RegionInfo_Map) {
        game->m3_RegionInfo_Map->SetParent(mapFrame);
        game->m3_RegionInfo_Map->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    }
    // A child of the adjuster, not of the map frame, so the frame's mask does not cut it. It
    // covers 397 to 493 across and 257 to 353 up, within the frame's lower right corner.
    Object* magnify = SceneLayout::Anchored("m3_RegionInfo_Magnify", adjuster, {0.5f, 0.5f}, {96, 96}, {445, 305});
    auto* magnifyImage = SceneLayout::AddImage(magnify, MultipleChoiceScene::Magnifier(96, true), Color::White());
    magnifyImage->SetRaycastTarget(true);
    Object* magnifyBack = SceneLayout::Anchored("m3_RegionInfo_Magnify_Back", magnify, {0.5f, 0.5f}, {96, 96});
    SceneLayout::AddImage(magnifyBack, SceneSprites::Disc(96), Color{0, 0, 0, 0.35f})->SetRaycastTarget(false);
    magnifyBack->SetAsFirstSibling();
    r.zoomButton = magnify->AddComponent<ui::Button>();
    r.zoomButton->SetTransition(ui::SelectableTransition::None);
    // The map layer takes it from the controller once the maps are made.
    if (game) game->m3_RegionInfo_Magnify = magnify;

    // The boxes of a row share the map frame's width of 1011.5: the flag's runs from -505.75 to
    // 145.75 and the abbreviation's from 174.25 to 505.75. Changing one width or centre means
    // changing its neighbour's too.
    Object* flagBox = FactBox("m3_FadedBack_Flag", adjuster, {-180, 102}, {651.5f, 280}, "^flag", r.flagTitle, r.flagSymbolImage,
                              {0, 100});
    r.regionInfoFlag = EnlargeablePicture("m3_RegionInfo_Flag", flagBox, {0, -30}, {560, 180}, r.flagButton);
    r.abbreviationBox = FactBox("m3_FadedBack_TwoLetterCode", adjuster, {340, 102}, {331.5f, 280}, "^abbreviation",
                                r.abbreviationTitle, r.abbreviationSymbolImage, {0, 100});
    r.regionInfoCode = AddLabel(SceneLayout::Anchored("m3_RegionInfo_2LetterCode", r.abbreviationBox, {0.5f, 0.5f}, {300, 170}, {0, -30}),
                                "", 140, Ink);
    // The two city boxes and the bird and flower boxes beneath split the same width evenly:
    // -505.75 to -18.25 on the left and 18.25 to 505.75 on the right.
    r.capitalBox = FactBox("m3_FadedBack_Capital", adjuster, {-262, -165}, {487.5f, 232.5f}, "^capital", r.capitalCityTitle,
                           r.capitalSymbolImage, {0, 60});
    r.regionInfoCapital =
        AddLabel(SceneLayout::Anchored("m3_RegionInfo_Capital", r.capitalBox, {0.5f, 0.5f}, {440, 110}, {0, -35}), "", 58, Ink);
    // Long city names may break over lines, since shrinking alone would make them small.
    r.regionInfoCapital->SetWrapping(true);
    r.largestCityBox = FactBox("m3_FadedBack_LargestCity", adjuster, {262, -165}, {487.5f, 232.5f}, "^largestCity", r.largestCityTitle,
                               r.largestCitySymbolImage, {0, 60});
    r.regionInfoLargestCity =
        AddLabel(SceneLayout::Anchored("m3_RegionInfo_LargestCity", r.largestCityBox, {0.5f, 0.5f}, {440, 110}, {0, -35}), "", 58, Ink);
    r.regionInfoLargestCity->SetWrapping(true);

    // The bird and flower boxes are the loader's objects: it hides them in editions without.
    RegionsGenerator* loader = RegionsGenerator::Instance;
    // Without a loader, or if the loader has no such object, null is passed and SymbolBox makes
    // the box itself, so the references are filled either way.
    SymbolBox("m3_FadedBack_Bird", loader ? loader->m3_FadedBack_Bird : nullptr, adjuster, {-262, -395}, "^bird", r.birdTitle,
              r.birdSymbolImage, r.regionInfoBird, r.regionInfoBirdName, r.birdButton);
    SymbolBox("m3_FadedBack_Flower", loader ? loader->m3_FadedBack_Flower : nullptr, adjuster, {262, -395}, "^flower", r.flowerTitle,
              r.flowerSymbolImage, r.regionInfoFlower, r.regionInfoFlowerName, r.flowerButton);

    // A child of the first adjuster, so the score part moves with the card's contents and can also
    // be shifted on its own.
    Object* scoreAdjuster = SceneLayout::Anchored("m3_RegionInfo_ScoreSizeAdjuster", adjuster, {0.5f, 0.5f}, {0, 0});
    r.infoScoreSizeAdjusterRect = scoreAdjuster;
    Object* title1 = SceneLayout::Anchored("m3_RegionInfo_Score", scoreAdjuster, {0.5f, 0.5f}, {420, 56}, {-275, -565});
    AddLabel(title1, "^score", 44, Ink, ui::TextAlignment::Left);
    // The score heading serves as both the score object and the progress bar's first title, so
    // hiding one hides the other.
    r.regionInfoScore = title1;
    r.progressBarTitle1 = title1;
    r.progressBarTitle2 = SceneLayout::Anchored("m3_RegionInfo_ProgressBar_Title2", scoreAdjuster, {0.5f, 0.5f}, {600, 56}, {185, -565});
    AddLabel(r.progressBarTitle2, "", 40, Grey, ui::TextAlignment::Right)->SetSpriteSet({ResultSprites::Chevron(64)});
    Object* rowHolder = SceneLayout::Anchored("m3_RegionInfo_ScoreRow", scoreAdjuster, {0.5f, 0.5f}, {0, 0}, {0, -655});
    Object* lastFive = SceneLayout::Anchored("m3_RegionInfo_LastFive", rowHolder, {0.5f, 0.5f}, {300, 40}, {435, 40});
    r.scorePanelTitle3 = AddLabel(lastFive, "", 32, Grey);
    r.progressBarTitle3 = lastFive;
    // Hidden at first; it shares the right end of the row with the percentage, which sits just
    // beneath it.
    lastFive->SetActive(false);
    AnswerRow row = AnswerBoxRow(rowHolder, {-105, 0});
    r.progressBar = row.row;
    r.progressBarBoxes = row.boxes;
    Object* percent = SceneLayout::Anchored("m3_RegionInfo_Percent", rowHolder, {0.5f, 0.5f}, {190, 84}, {435, 14});
    r.infoScoreText = AddLabel(percent, "", 54, Ink);
    // Replaces the anchored height of 14 with 0, so that the percentage starts level with the
    // answer boxes while the caption above it is hidden.
    percent->Transform().SetLocalPosition({435, 0, 0});

    // The shade over the card while a picture is enlarged.
    Object* faded = SceneLayout::Stretched("m3_RegionInfo_Faded", info);
    // Fully transparent at first. As the last child of the card it is drawn over all the contents,
    // and its radius of 44 matches the card's, so the shade does not stick out at the corners.
    r.regionInfoFaded = SlicedPanel(faded, {0, 0, 0, 0}, 44);
    // The canvas is switched off, not the objects, so the card is built and reachable but not
    // drawn until its canvas is enabled.
    r.moreInfoCanvas->SetEnabled(false);

    // The enlarged picture, on a layer of its own above the card: any tap puts it back.
    scene.imageEnlargeRoot = Object::Create("m3_ImageEnlarge_Canvas");
    r.imageEnlargeCanvas = scene.imageEnlargeRoot->AddComponent<ui::Canvas>();
    r.imageEnlargeCanvas->SetSortingOrder(MenuScreens::MenuCanvasOrder + 2);
    Object* catcher = SceneLayout::Stretched("m3_ImageEnlarge_Cancel", scene.imageEnlargeRoot);
    // All but invisible, yet it fills the screen and takes touches, which gives the cancel button
    // an area as large as the screen.
    SceneLayout::AddImage(catcher, nullptr, {0, 0, 0, 0.001f})->SetRaycastTarget(true);
    r.imageEnlargeCancelButton = catcher->AddComponent<ui::Button>();
    r.imageEnlargeCancelButton->SetTransition(ui::SelectableTransition::None);
    Object* frameArea = SceneLayout::Stretched("m3_ImageEnlarge_Area", scene.imageEnlargeRoot);
    frameArea->AddComponent<ContentAreaFitter>();
    Object* frame = SceneLayout::Anchored("m3_ImageEnlarge", frameArea, {0.5f, 0.5f}, {960, 760}, {0, -SceneLayout::BannerStripHeight / 2});
    // Pale grey, so that white flags keep their edges.
    SlicedPanel(frame, BoxFill, 40);
    Object* frameContents = SceneLayout::Anchored("m3_ImageEnlarge_Contents", frame, {0.5f, 0.5f}, {0, 0});
    // The picture's box reaches up to 280 and the cross down to 295, so the cross never covers the
    // picture. SetPreserveAspect fits flags of other proportions inside the box.
    Object* picture = SceneLayout::Anchored("m3_ImageEnlarge_Image", frameContents, {0.5f, 0.5f}, {880, 600}, {0, -20});
    r.imageEnlargeImage = SceneLayout::AddImage(picture, nullptr, Color::White());
    r.imageEnlargeImage->SetPreserveAspect(true);
    r.imageEnlargeImage->SetRaycastTarget(false);
    Object* close = SceneLayout::Anchored("m3_ImageEnlarge_Close", frameContents, {0.5f, 0.5f}, {70, 70}, {420, 330});
    // The cross is a mark and not a button: it, the frame and the picture let touches through, so
    // a tap on them reaches the catcher behind.
    SceneLayout::AddImage(close, ResultSprites::Cross(96), Ink)->SetRaycastTarget(false);
    r.imageEnlarge = frame;
    r.imageEnlargeCanvas->SetEnabled(false);
}

}  // namespace

// Creates the screen's objects under the content area and the card's canvases beside it. The
// reference set is filled along the way and given to the menu after BuildMoreInfo has added the
// card's part, so Configure sees it whole. The hooks come last, when the menu is ready for the
// calls they pass on.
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
    // Without inertia the panel does not glide on when the finger lifts, so it does not work
    // against ScrollSnapRect bringing a page to rest.
    view->SetInertia(false);
    // The neighbouring pages stay out of sight on screens wider than a phone's, where the layout is
    // drawn smaller and the space beside it would show them.
    scrollerObject->AddComponent<ui::Mask>();
    scene.panel = SceneLayout::Anchored("m3_Scroller_SelectRegions_Panel", scrollerObject, {0.5f, 0.5f}, {1125, 1420});
    view->SetContent(scene.panel);
    auto* snap = scrollerObject->AddComponent<ScrollSnapRect>();
    // The arrows are children of the content area, outside the scroller's mask, and use its height
    // of -30 so that they stay level with the middle of the pages.
    snap->prevButton = Arrow("m3_Scroller_SelectRegions_LeftArrow", contentArea, -520, -30, false);
    snap->nextButton = Arrow("m3_Scroller_SelectRegions_RightArrow", contentArea, 520, -30, true);
    scene.scroller = scrollerObject;
    r.scroller = snap;
    r.scrollerPanel = scene.panel;
    r.leftArrow = snap->prevButton;
    r.rightArrow = snap->nextButton;
    scene.pageTemplate = PageTemplate(contentArea);
    scene.blockTemplate = BlockTemplate(contentArea);
    // The page template holds the block template, so the option on a copied page knows what to
    // make its blocks from. Both templates must outlive the making of pages.
    scene.pageTemplate->GetComponent<CustomRegionGroupMenuOption>()->regionBlockTemplate = scene.blockTemplate;

    Object* count = SceneLayout::Anchored("m3_QuestionNum_Text", contentArea, {0.5f, 0.f}, {700, 80}, {0, 312});
    r.questionNumText = AddLabel(count, "", 64, Color::White());
    r.questionNumText->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    // The best run of the one group's custom quiz, between the count and the start button:
    // the trophy's colour, then "right/asked" and the time.
    if (GameController* game = GameController::Instance; game && game->m3_HighScore) {
        // The object is the game controller's own; it is moved here and given anchors, size and
        // place, so that the controller's pointer still reaches it.
        Object* best = game->m3_HighScore;
        best->SetParent(contentArea);
        engine::Transform& rect = best->Transform();
        rect.SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        rect.SetSizeDelta({560, 70});
        rect.SetAnchoredPosition({0, 236});
        // Takes no room and stays hidden; the score text has the trophy in its sprite set instead.
        Object* trophy = Place("m3_HighScore_Trophy", best, {0.f, 0.5f}, {0, 0});
        trophy->SetActive(false);
        ui::Text* score = AddLabel(Place("m3_HighScore_Score", best, {0.5f, 0.5f}, {300, 64}, {-90, 0}), "", 50, Color::White());
        score->SetMaterialName(SceneLayout::BoldOutlineMaterial);
        score->SetSpriteSet({LevelSprites::Trophy(96)});
        ui::Text* time = AddLabel(Place("m3_HighScore_Time", best, {0.5f, 0.5f}, {200, 64}, {150, 0}), "", 46, Color::White());
        time->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    }

    r.startButton = SceneWidgets::PlayButton("m3_StartQuiz_Button", contentArea, "start", SceneWidgets::PlayMark::Play, {760, 160}, 105);
    // The text is found by the button's name with "_Text" added, so renaming the button means
    // changing this string as well.
    r.startText = r.startButton->GetObject().FindChild("m3_StartQuiz_Button_Text")->GetComponent<TranslatedText>();

    BuildMoreInfo(scene, r);
    menu.Configure(r);

    if (RegionsGenerator* loader = RegionsGenerator::Instance) {
        // The hooks run after Build has returned, so they hold a copy of the scene's pointers; a
        // reference to the local would dangle. The menu is held by address and must outlive the
        // loader's use of the hooks.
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

// Makes one group's page by copying the template into the scroller's panel, then sizes its
// viewport and grid for the layout. If the rows do not fit and the layout allows scrolling, the
// page gets an inner view with a bar. The menu's option list grows by one with each call, so the
// order of calls is the order of the pages there.
Object* RegionSelectionScene::GenerateRegionGroupPage(SelectRegionsMenu& menu, const RegionSelectionScene& scene, RegionGroup& group,
                                                      const RegionGroupPageLayout& layout) {
    Object* page = Object::Instantiate(*scene.pageTemplate, scene.panel);
    page->SetName("m3_RegionGroupPage_" + group.Id());
    // The template is inactive, so its copy has to be switched on.
    page->SetActive(true);
    auto* option = page->GetComponent<CustomRegionGroupMenuOption>();
    Object* viewport = option->_viewport;
    Object* grid = option->regionBlocksParent;
    if (!layout.single) {
        // The template's background is stretched, where the size delta is a difference from the
        // parent's size. With both anchors in the centre, 1000 × 1260 is the actual size.
        option->_backgroundImage->GetObject().Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        option->_backgroundImage->GetObject().Transform().SetSizeDelta({1000, 1260});
        viewport->Transform().SetSizeDelta(PagedViewportSize);
        // Moved down by 145, the 935-unit viewport reaches from 322.5 to -612.5 on a page that
        // ends at 630 and -630, so the header has the space above it.
        viewport->Transform().SetLocalPosition({0, -145, 0});
        page->Transform().SetSizeDelta({1000, 1260});
    } else {
        option->_thumbnailImage->GetObject().SetActive(false);
        option->_titleText->GetObject().SetActive(false);
    }
    Vector2 viewportSize = layout.single ? ViewportSize : PagedViewportSize;

    // The division is in floating point so that a part-filled row counts: 13 regions make 2.17,
    // hence 3 rows.
    auto rows = static_cast<int>(std::ceil(static_cast<float>(layout.regionCount) / Columns));
    // Each row counts with one gap, plus 16 for the padding. Nine rows need 147 × 9 + 16 = 1339
    // and just fit the single page's 1340, while ten need 1486 and scroll. On a paged viewport of
    // 935, six rows need 898 and fit, and seven need 1045.
    float gridHeight = (CellSize.y + CellSpacing.y) * static_cast<float>(rows) + 16;
    engine::Transform& gridRect = grid->Transform();
    // A grid taller than the page scrolls inside it; the page still turns with a sideways swipe.
    if (layout.hasOwnScrolling && gridHeight > viewportSize.y) {
        gridRect.SetSizeDelta({viewportSize.x, gridHeight});
        // Sideways drags on the grid turn the outer page. Ahead of the grid's own view, so that
        // it is switched off before that one would take a sideways drag.
        auto* second = viewport->AddComponent<SecondScrollView>();
        second->SetOtherScrollView(scene.scroller->GetComponent<ui::ScrollView>());
        auto* inner = viewport->AddComponent<ui::ScrollView>();
        inner->SetHorizontal(false);
        inner->SetVertical(true);
        inner->SetViewport(viewport);
        inner->SetContent(grid);
        option->_scrollView = inner;
        // A slim bar along the grid's right edge says how much more there is and where the view
        // is; the blocks move left to clear it. A sideways drag on it turns the page too.
        constexpr float BarWidth = 22, BarMargin = 12;
        engine::Vector3 at = viewport->Transform().LocalPosition();
        // The bar is a child of the page, so the viewport's mask and the moving grid leave it
        // alone; that is why the viewport's position is added. On a single page its centre is 475
        // - 12 - 11 = 452, and it is 1340 - 60 = 1280 long, clear of the rounded corners.
        Object* bar = SceneLayout::Anchored("m3_Page_Scrollbar", page, {0.5f, 0.5f}, {BarWidth, viewportSize.y - 2 * 30},
                                            {at.x + viewportSize.x / 2 - BarMargin - BarWidth / 2, at.y});
        SlicedPanel(bar, {0, 0, 0, 0.08f}, 10)->SetRaycastTarget(true);
        Object* handle = Object::CreateRect("m3_Page_Scrollbar_Handle", bar);
        // The handle starts as the top fifth of the bar. Its size delta is zero, so it fills
        // exactly what its anchors span.
        handle->Transform().SetAnchors({0, 0.8f}, {1, 1});
        handle->Transform().SetSizeDelta({0, 0});
        ui::Image* handleImage = SlicedPanel(handle, {0, 0, 0, 0.32f}, 10);
        auto* scrollbar = bar->AddComponent<ui::Scrollbar>();
        scrollbar->SetDirection(ui::ScrollbarDirection::BottomToTop);
        scrollbar->SetHandle(handle);
        scrollbar->SetTargetGraphic(handleImage);
        scrollbar->SetTransition(ui::SelectableTransition::None);
        inner->SetVerticalScrollbar(scrollbar);
        option->_scrollbar = scrollbar;
        // Half of the 34 units that the bar and its margin take. The 918-unit row then ends at
        // 442, and its last tile, 3 units inside the cell, at 439, clear of the bar's left edge at
        // 441. The height is kept, so the grid still starts at the top.
        gridRect.SetAnchoredPosition({-(BarWidth + BarMargin) / 2, gridRect.AnchoredPosition().y});
    } else {
        // A grid that does not scroll takes the viewport's full size, which gives the middle
        // alignment below the whole height to centre in.
        gridRect.SetSizeDelta({viewportSize.x, viewportSize.y});
    }
    // A short group sits as one centred block in the middle of its page.
    ui::GridLayout* gridLayout = option->_gridLayoutGroup;
    // Four regions get four columns, so they are centred as a row of four and not set as the start
    // of a row of six. An empty group keeps the six columns, since a count of zero would leave the
    // grid no column.
    if (layout.regionCount > 0 && layout.regionCount < Columns) gridLayout->SetConstraintCount(layout.regionCount);
    if (rows <= 2) gridLayout->SetAlignment(ui::ChildAlignment::MiddleCenter);
    menu.RegionGroupMenuOptions.push_back(option);
    // The group is given once the grid has its size, columns and alignment, so whatever the option
    // does with it finds the page's layout finished.
    option->SetRegionGroup(&group);
    return page;
}
