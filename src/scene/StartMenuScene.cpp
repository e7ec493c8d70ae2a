/*
 * Assembles the start menu: a title, one paging view for the kind of quiz, one for the way to
 * play, and a continue button. Pages are plain rects whose position comes from the paging view,
 * while their contents are placed by hand around the page centre. Example pictures and names are
 * left empty at this stage, and the objects holding them go to StartMenu through its scene
 * references. Once the menu is configured, a loader hook is set through which its templates can be
 * initialized later.
 */
#include "scene/StartMenuScene.h"

#include "core/ContentError.h"
#include "core/GameColor.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "maps/MapTemplate.h"
#include "menus/StartMenu.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"
#include "ui/ScrollSnapRect.h"

using engine::Color;
using engine::Object;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Both cards are 40 lower than their paging views (840 and 420), which leaves 20 above and below.
// The card's shadow hangs 12 lower and needs part of that, since the view clips its pages.
constexpr Vector2 TypePageCard{820, 800};
constexpr Vector2 ModePageCard{820, 380};

// The key goes to TranslatedText with a leading "^", the same form the title below uses. size is
// the upper limit; long translations shrink down to 40.
TranslatedText* Heading(Object* page, const std::string& key, float y, float size) {
    Object* object = SceneLayout::Anchored(page->Name() + "_Title", page, {0.5f, 0.5f}, {720, 130}, {0, y});
    auto* text = object->AddComponent<TranslatedText>();
    text->SetText("^" + key);
    text->SetFontName(SceneLayout::BoldFont);
    text->SetFontSize(size);
    text->SetAutoSize(true);
    text->SetFontSizeRange(40, size);
    text->SetColor(SceneWidgets::Ink);
    text->SetRaycastTarget(false);
    return text;
}

// Makes an image without a sprite. It ignores taps, so drags over the picture still reach the
// paging view.
ui::Image* CardImage(const std::string& name, Object* parent, Vector2 size, Vector2 offset) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, size, offset);
    ui::Image* image = SceneLayout::AddImage(object, nullptr, Color::White());
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// An example card of the multiple-choice preview: a beige card with a picture or a name on it.
Object* ExampleCard(const std::string& name, Object* parent) {
    // All example cards take the same place in the middle of their parent, one over the other. The
    // border of 42 covers the corner radius of 40, so stretching leaves the corners round.
    Object* card = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {640, 420});
    ui::Image* back = SceneLayout::AddImage(card, SceneSprites::RoundedPanel(120, 120, 40), GameColor::ExampleCardColor);
    back->SetType(ui::ImageType::Sliced);
    back->SetSliceBorder({42, 42, 42, 42});
    back->SetRaycastTarget(false);
    return card;
}

// Adds an empty name to the card, 40 in from each edge and sized between 40 and 110 to fit
// whatever is set later.
void ExampleName(Object* card) {
    Object* object = SceneLayout::Stretched(card->Name() + "_Text", card);
    object->Transform().SetSizeDelta({-80, -80});
    auto* text = object->AddComponent<TranslatedText>();
    text->SetFontName(SceneLayout::BoldFont);
    text->SetAutoSize(true);
    text->SetFontSizeRange(40, 110);
    text->SetFontSize(110);
    text->SetColor(SceneWidgets::Ink);
    text->SetRaycastTarget(false);
}

// Two pictures of 270 by 180, centred 140 to each side, moved 30 up and down and tilted 6 degrees
// in opposite directions. Before tilting they cover -275 to -5 and 5 to 275, well inside the 640
// wide card.
void ExamplePair(Object* card) {
    for (int i = 0; i < 2; ++i) {
        ui::Image* image = CardImage(card->Name() + "_Image" + std::to_string(i + 1), card, {270, 180}, {i == 0 ? -140.f : 140.f, i == 0 ? 30.f : -30.f});
        // Undoes the setting from CardImage: the picture fills its whole rect, so the outline has
        // the same size on both.
        image->SetPreserveAspect(false);
        image->GetObject().Transform().SetLocalEulerAngles({0, 0, i == 0 ? 6.f : -6.f});
        auto* outline = image->GetObject().AddComponent<ui::Outline>();
        outline->SetEffectColor({0, 0, 0, 0.35f});
        outline->SetEffectDistance({3, -3});
    }
}

// The disc is drawn at one pixel per unit, and the glyph takes 0.72 of its size, about 274 for a
// disc of 380. The mark is a child, so hiding the returned object hides both.
Object* BigQuestionMark(const std::string& name, Object* parent, float size) {
    Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {size, size}, {0, -60});
    SceneLayout::AddImage(object, SceneSprites::Disc(static_cast<int>(size)), GameColor::ExampleCardColor)->SetRaycastTarget(false);
    Object* mark = SceneLayout::Stretched(name + "_Mark", object);
    ui::Text* text = SceneLayout::AddText(mark, "?", size * 0.72f, SceneWidgets::ForwardColor);
    text->SetAlignment(ui::TextAlignment::Midline);
    text->SetRaycastTarget(false);
    return object;
}

// Three level blocks rising from left to right: levels one after the other.
void LevelSteps(Object* page) {
    for (int i = 0; i < 3; ++i) {
        // Heights are 70, 105 and 140. The centre is raised by half the height, so that term
        // cancels out and all three blocks stand on the same line at -130.
        float height = 70.f + 35.f * static_cast<float>(i);
        Object* step = SceneLayout::Anchored(page->Name() + "_Step" + std::to_string(i + 1), page, {0.5f, 0.5f}, {110, height},
                                             {-130.f + 130.f * static_cast<float>(i), -60 + height / 2 - 70});
        // Only the last and highest block gets the full green.
        ui::Image* block = SceneLayout::AddImage(step, SceneSprites::RoundedPanel(90, 90, 24), i == 2 ? GameColor::Green : GameColor::LightGreen);
        block->SetType(ui::ImageType::Sliced);
        block->SetSliceBorder({26, 26, 26, 26});
        block->SetRaycastTarget(false);
        Object* number = SceneLayout::Stretched(step->Name() + "_Number", step);
        ui::Text* label = SceneLayout::AddText(number, std::to_string(i + 1), 56, Color::White());
        label->SetAlignment(ui::TextAlignment::Midline);
        label->SetRaycastTarget(false);
    }
}

// A small grid of chosen and unchosen squares: the player's own pick of regions.
void ChoiceGrid(Object* page) {
    for (int i = 0; i < 6; ++i) {
        // Index to cell, row by row: i = 4 gives column 1 and row 1, so x = 0 and y = -125.
        // Squares of 90 stand 110 apart across and 105 down, leaving gaps of 20 and 15.
        int column = i % 3, row = i / 3;
        bool chosen = i == 0 || i == 2 || i == 4;
        Object* cell = SceneLayout::Anchored(page->Name() + "_Cell" + std::to_string(i + 1), page, {0.5f, 0.5f}, {90, 90},
                                             {-110.f + 110.f * static_cast<float>(column), -20.f - 105.f * static_cast<float>(row)});
        ui::Image* square = SceneLayout::AddImage(cell, SceneSprites::RoundedPanel(90, 90, 22), chosen ? GameColor::Green : Color{0, 0, 0, 0.1f});
        // No slicing is needed here, as the sprite is drawn at the cell's own 90 by 90.
        square->SetRaycastTarget(false);
    }
}

// The page is made without size or position, since the row component of the paging view sets both.
// It must be a direct child of the panel, because that component divides the width by the number
// of children. The card is made first so that later contents lie over it.
Object* Page(const std::string& name, Object* panel, Vector2 card) {
    Object* page = Object::CreateRect(name, panel);
    SceneWidgets::Card(name + "_Card", page, card, {0, 0}, SceneWidgets::CardColor);
    return page;
}

// Returns null after logging the collected errors when the folder cannot be read, so the caller
// has to expect no object. The template itself is freed on return, once Build has run.
engine::Object* InstantiateMapTemplate(const std::filesystem::path& folder, Object* parent) {
    ContentErrors errors;
    std::unique_ptr<MapTemplate> map = MapTemplate::Read(folder, errors, false);
    if (!map) {
        engine::Log::Error("The map thumbnail template cannot be read:\n" + errors.Report());
        return nullptr;
    }
    return map->Build(parent);
}

}  // namespace

StartMenuScene StartMenuScene::Build(StartMenu& menu, Object* contentArea) {
    StartMenuScene scene;
    Object* title = SceneLayout::Anchored("m1_Title", contentArea, {0.5f, 1.f}, {820, 230}, {0, -300});
    // The application's name in the player's language, once the edition is loaded.
    scene.title = SceneLayout::AddTranslatedText(title, "^appName", 140, Color::White());
    scene.title->SetAutoSize(true);
    scene.title->SetFontSizeRange(70, 140);
    scene.title->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    scene.title->SetRaycastTarget(false);

    StartMenu::SceneReferences r;
    // This view covers 440 to 1280 below the top, and the mode view starts at 1310. Changing the
    // height of one means moving the other.
    PagingScroller type = PagingScroller::Build("m9_Scroller_GameType", contentArea, 440, {1125, 840}, true);
    type.content->SetName("m9_Scroller_GameType_Panel");
    scene.gameTypeScroller = r.gameTypeScroller = type.snap;

    // The order in which pages are created is their order in the view: find on map first, multiple
    // choice second.
    Object* findOnMap = Page("m9_FindOnMap_Page", type.content, TypePageCard);
    Heading(findOnMap, "findOnMap", 300, 90);
    // The edition's thumbnail is a white map: it lies on a sea-coloured panel.
    Object* sea = SceneLayout::Anchored("m9_FindOnMap_Sea", findOnMap, {0.5f, 0.5f}, {720, 500}, {0, -70});
    ui::Image* water = SceneLayout::AddImage(sea, SceneSprites::RoundedPanel(120, 120, 40), Color{0.29f, 0.55f, 0.76f, 1});
    water->SetType(ui::ImageType::Sliced);
    water->SetSliceBorder({42, 42, 42, 42});
    water->SetRaycastTarget(false);
    Object* preview = SceneLayout::Anchored("m9_FindOnMap_Preview", findOnMap, {0.5f, 0.5f}, {300, 176}, {0, -70});
    // Whatever is put under the preview is enlarged with it: 300 by 176 becomes 660 by 387, which
    // fits the 720 by 500 sea panel behind.
    preview->Transform().SetLocalScale({2.2f, 2.2f, 1});
    r.findOnMapOption = preview;

    Object* multipleChoice = Page("m9_MultipleChoice_Page", type.content, TypePageCard);
    Heading(multipleChoice, "multipleChoice", 300, 90);
    r.multipleChoiceStaticQuestionMark = BigQuestionMark("m9_MultipleChoice_StaticQuestionMark", multipleChoice, 380);
    // Holds the stacked example cards. They share one spot, so the order of creation decides which
    // lies in front.
    Object* cards = SceneLayout::Anchored("m9_MultipleChoice_Cards", multipleChoice, {0.5f, 0.5f}, {640, 420}, {0, -60});
    r.multipleChoiceParent = cards;
    r.multipleChoiceMap = ExampleCard("m9_MultipleChoice_Map", cards);
    CardImage("m9_MultipleChoice_Map_Image", r.multipleChoiceMap, {560, 360}, {0, 0})->SetColor({0.56f, 0.76f, 0.58f, 1});
    r.multipleChoiceRegionName = ExampleCard("m9_MultipleChoice_RegionName", cards);
    ExampleName(r.multipleChoiceRegionName);
    r.multipleChoiceFlags = ExampleCard("m9_MultipleChoice_Flags", cards);
    ExamplePair(r.multipleChoiceFlags);
    r.multipleChoiceCityName = ExampleCard("m9_MultipleChoice_CityName", cards);
    ExampleName(r.multipleChoiceCityName);
    r.multipleChoiceShields = ExampleCard("m9_MultipleChoice_Shields", cards);
    ExamplePair(r.multipleChoiceShields);
    r.multipleChoiceQuestionMark = BigQuestionMark("m9_MultipleChoice_QuestionMark", cards, 300);
    // Created last so that it covers the cards and the question mark. It has the cards' shape and
    // colour but starts fully transparent; raising its alpha blends what lies below into a blank
    // card.
    Object* fader = SceneLayout::Stretched("m9_MultipleChoice_Fader", cards);
    r.faderImage = SceneLayout::AddImage(fader, SceneSprites::RoundedPanel(120, 120, 40), GameColor::ExampleCardColor.WithAlpha(0));
    r.faderImage->SetType(ui::ImageType::Sliced);
    r.faderImage->SetSliceBorder({42, 42, 42, 42});
    r.faderImage->SetRaycastTarget(false);

    PagingScroller mode = PagingScroller::Build("m9_Scroller_GameMode", contentArea, 1310, {1125, 420}, true);
    mode.content->SetName("m9_Scroller_GameMode_Panel");
    scene.gameModeScroller = r.gameModeScroller = mode.snap;
    Object* standard = Page("m9_Standard_Page", mode.content, ModePageCard);
    Heading(standard, "standard", 120, 80);
    LevelSteps(standard);
    Object* custom = Page("m9_Custom_Page", mode.content, ModePageCard);
    Heading(custom, "custom", 120, 80);
    ChoiceGrid(custom);

    r.continueButton = SceneWidgets::ForwardButton("m9_Continue_Button", contentArea, "continue");
    // Set before Configure, so the menu already knows how to build a map thumbnail when it is
    // given its references.
    menu.InstantiateTemplate = InstantiateMapTemplate;
    menu.Configure(r);
    if (RegionsGenerator* loader = RegionsGenerator::Instance) {
        // The hook keeps a bare pointer to the menu, so the menu must live for as long as the
        // loader may call it. Without a loader no hook is set.
        StartMenu* start = &menu;
        loader->hooks.StartMenuInitializeTemplates = [start] { start->InitializeTemplates(); };
    }
    return scene;
}
