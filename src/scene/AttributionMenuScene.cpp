/*
 * Builds the credits list and gives the credits controller two callbacks that fill it, one for a
 * picture's row and one for the edition's statement. A picture's row is a copy of a hidden
 * template whose parts are found again by name, so the names in the template and in the filling
 * code must agree. Each row's subject text is remembered with its attribute and written again
 * whenever the menu opens. The controllers must exist before Build runs, since their part of the
 * wiring is skipped when they are null.
 */
#include "scene/AttributionMenuScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AttributionController.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Licence.h"
#include "core/Region.h"
#include "core/RegionAttribute.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/AttributionMenu.h"
#include "menus/EndMenu.h"
#include "scene/LicenceBadges.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"

namespace {

using engine::Color;
using engine::Object;
using engine::Vector2;
namespace ui = engine::ui;

constexpr Color RowColor{0, 0, 0, 0.2f};
constexpr Color FaintWhite{1, 1, 1, 0.8f};
constexpr Color LinkColor{0.82f, 0.93f, 1, 1};
constexpr Color PillColor{1, 1, 1, 0.16f};

// Everything right of the picture starts here, measured from the row's left edge.
constexpr float TextLeft = 310;
// From 310 the texts reach 970 in a row 1000 wide, which leaves the same margin of 30 on the right
// as the picture has on the left.
constexpr float TextWidth = 660;

// Turns a left edge into the centre position that the anchored part needs. The picture, 250 wide
// with its left edge at 30, is centred at 155 and ends at 280.
Object* RowPart(const std::string& name, Object* row, Vector2 size, float left, float y) {
    return SceneLayout::Anchored(name, row, {0, 0.5f}, size, {left + size.x / 2, y});
}

// The given size is the upper limit: longer text shrinks towards minimumSize. The text ignores
// touches so that it doesn't block the button or the list beneath it.
ui::Text* RowText(Object* object, float fontSize, float minimumSize, Color color) {
    ui::Text* text = SceneLayout::AddText(object, "", fontSize, color);
    text->SetAlignment(ui::TextAlignment::Left);
    text->SetAutoSize(true);
    text->SetFontSizeRange(minimumSize, fontSize);
    text->SetRaycastTarget(false);
    return text;
}

// One row; the licence name is the last text of the row, which is how a tap on its button finds
// the licence.
Object* BuildRowTemplate(Object* parent) {
    Object* row = SceneLayout::Anchored("m8_Credit_Template", parent, {0.5f, 0.5f}, AttributionMenuScene::RowSize);
    ui::Image* card = SceneLayout::AddImage(row, SceneSprites::RoundedPanel(128, 128, 40), RowColor);
    // Sliced drawing keeps 44 units at each edge unstretched, so the rounded corners hold their
    // shape when the 128 by 128 panel is drawn at 1000 by 270.
    card->SetType(ui::ImageType::Sliced);
    card->SetSliceBorder({44, 44, 44, 44});

    Object* picture = RowPart("m8_Credit_Picture", row, {250, 200}, 30, 0);
    ui::Image* image = SceneLayout::AddImage(picture, nullptr, Color::White());
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);

    Object* logo = RowPart("m8_Credit_Logo", row, {180, 52}, TextLeft, -82);
    ui::Image* badge = SceneLayout::AddImage(logo, nullptr, Color::White());
    badge->SetPreserveAspect(true);
    badge->SetRaycastTarget(false);

    // What the picture shows, in the player's language; then who made it.
    ui::Text* subject = RowText(RowPart("m8_Credit_Subject", row, {TextWidth, 60}, TextLeft, 92), 50, 28, Color::White());
    // The subject stays on one line and shrinks from 50 down to 28 to fit; the author below is
    // left free to wrap.
    subject->SetWrapping(false);
    subject->SetFontName(SceneLayout::BoldFont);
    RowText(RowPart("m8_Credit_Title", row, {TextWidth, 40}, TextLeft, 42), 34, 24, FaintWhite)->SetWrapping(false);
    RowText(RowPart("m8_Credit_Author", row, {TextWidth, 60}, TextLeft, -2), 40, 22, Color::White());

    // Starts at 520, 30 to the right of the badge's end at 490, and ends at 970 like the texts. It
    // is created after the other parts so that its text stays the row's last one.
    Object* button = RowPart("m8_Credit_Licence_Button", row, {450, 64}, TextLeft + 210, -82);
    // The panel is made in the button's own size, so it needs no slicing.
    ui::Image* pill = SceneLayout::AddImage(button, SceneSprites::RoundedPanel(450, 64, 32), PillColor);
    button->AddComponent<ui::Button>()->SetTargetGraphic(pill);
    Object* name = SceneLayout::Stretched("m8_Credit_Licence", button);
    name->Transform().SetSizeDelta({-48, -8});
    RowText(name, 40, 24, LinkColor)->SetWrapping(false);

    // The template is never shown itself; FillRow switches each copy on.
    row->SetActive(false);
    return row;
}

// Gives null when the part or its component is missing, which lets FillRow skip that part and
// still fill the rest.
ui::Text* TextOf(Object* row, const char* name) {
    Object* part = row->FindDescendant(name);
    return part ? part->GetComponent<ui::Text>() : nullptr;
}

ui::Image* ImageOf(Object* row, const char* name) {
    Object* part = row->FindDescendant(name);
    return part ? part->GetComponent<ui::Image>() : nullptr;
}

// Copies the template and fills in all but two texts: the title is returned for the caller to
// fill, and the subject is written when the menu opens. A picture without attribution gets an
// empty author and licence name.
ui::Text* FillRow(Object* rowTemplate, Object* content, RegionAttribute& attribute, int index) {
    Object* row = Object::Instantiate(*rowTemplate, content);
    row->SetName("m8_Credit_" + std::to_string(index));
    row->SetActive(true);
    const Attribution* credit = attribute.attribution ? &*attribute.attribution : nullptr;
    const Licence* licence = credit ? credit->licence : nullptr;
    if (ui::Image* picture = ImageOf(row, "m8_Credit_Picture")) picture->SetSprite(attribute.image);
    if (ui::Text* author = TextOf(row, "m8_Credit_Author")) author->SetText(credit ? credit->author : std::string());
    if (ui::Image* logo = ImageOf(row, "m8_Credit_Logo")) {
        logo->SetSprite(licence ? licence->logo : nullptr);
        // Without a sprite the badge's object is switched off, as an image with no picture could
        // otherwise appear as a plain white box.
        logo->GetObject().SetActive(logo->GetSprite() != nullptr);
    }
    if (ui::Text* name = TextOf(row, "m8_Credit_Licence")) name->SetText(licence ? licence->name : std::string());
    // The click handler gets no argument, so it doesn't say which row was tapped; the credits
    // controller has to work that out itself.
    if (Object* button = row->FindDescendant("m8_Credit_Licence_Button"))
        if (auto* click = button->GetComponent<ui::Button>()) click->OnClick().Add([] { AttributionController::ClickLicence(); });
    return TextOf(row, "m8_Credit_Title");
}

// The edition's statement of where its content comes from, on a card like the credits' rows.
void AddStatementRow(Object* content, const std::string& statement) {
    // Uses the same parent and size as the credit rows, so the grid places it among them in the
    // order of creation.
    Object* row = SceneLayout::Anchored("m8_Content_Licences", content, {0.5f, 0.5f}, AttributionMenuScene::RowSize);
    ui::Image* card = SceneLayout::AddImage(row, SceneSprites::RoundedPanel(128, 128, 40), RowColor);
    card->SetType(ui::ImageType::Sliced);
    card->SetSliceBorder({44, 44, 44, 44});
    Object* text = SceneLayout::Stretched("m8_Content_Licences_Text", row);
    text->Transform().SetSizeDelta({-60, -36});
    RowText(text, 36, 20, Color::White())->SetText(statement);
}

// What a credited picture shows, in the current language: the region of a flag or shield with
// the topic's word ("Alabama – Flagge"), the name of a bird or flower with its topic's word.
std::string SubjectOf(const RegionAttribute& attribute) {
    // The match is by address, not by name: the attribute must be the very object that a region
    // holds. One that belongs to no region falls through to its own name, or to an empty text if
    // it has none.
    GameController* game = GameController::Instance;
    if (!game) return {};
    auto with = [](const std::string& name, const Topic* topic) {
        std::string word = topic ? topic->SubtitleTranslation().GetString() : std::string();
        // The dash appears only if there is a word to follow it; without a topic or a translation
        // the name stands alone.
        return word.empty() ? name : name + " \u2013 " + word;
    };
    for (const Region* region : game->Regions()) {
        if (&region->flag == &attribute) return with(Utilities::RemoveBracketedText(region->RegionNameString()), game->FlagImg());
        if (&region->shield == &attribute) return with(Utilities::RemoveBracketedText(region->RegionNameString()), game->ShieldImg());
        if (region->officialBird == &attribute && attribute.name) return with(attribute.name->GetString(), game->BirdImg());
        if (region->officialFlower == &attribute && attribute.name) return with(attribute.name->GetString(), game->FlowerImg());
    }
    return attribute.name ? attribute.name->GetString() : std::string();
}

// Editions whose table lacks the title's key show it in English.
void TranslateTitle(TranslatedText* title) {
    // Runs at each opening of the menu, but a title that already has a translation is left alone,
    // so the fallback is set at most once.
    if (title->GetTranslation()) return;
    GameTranslations& translations = GameTranslations::Get();
    if (translations.HasKey("photoCredits")) title->SetTranslation(&translations.GetTranslation("photoCredits"));
}

}  // namespace

AttributionMenuScene AttributionMenuScene::Build(AttributionMenu& menu, Object* contentArea, EndMenu& endMenu) {
    AttributionMenuScene scene;
    Object* titleObject = SceneLayout::Anchored("m8_Title_PhotoCredits", contentArea, {0.5f, 1}, {940, 150}, {0, -330});
    scene.title = SceneLayout::AddTranslatedText(titleObject, "Picture credits", 104, Color::White());
    scene.title->SetMaterialName(SceneLayout::BoldOutlineMaterial);

    Object* viewport = SceneLayout::Stretched("m8_Scroll_View", contentArea);
    viewport->Transform().SetPivot({0.5f, 1});
    // The height delta is -(450 + 30) = -480. With the pivot at the top and an offset of -450, the
    // viewport begins 450 below the content area's top and ends 30 above its bottom.
    viewport->Transform().SetSizeDelta({0, -(ListTop + ListBottom)});
    viewport->Transform().SetAnchoredPosition({0, -ListTop});
    // The viewport takes the drags between the rows; without a picture it draws nothing.
    SceneLayout::AddImage(viewport, nullptr, Color{1, 1, 1, 0});
    // The mask cuts off rows that scroll past the viewport's edges, without drawing its own
    // picture.
    viewport->AddComponent<ui::Mask>()->SetShowMaskGraphic(false);

    scene.content = Object::CreateRect("m8_Scroll_Content", viewport);
    engine::Transform& content = scene.content->Transform();
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 0.5f});
    content.SetSizeDelta({RowSize.x, 0});
    auto* grid = scene.content->AddComponent<ui::GridLayout>();
    grid->SetCellSize(RowSize);
    grid->SetSpacing({0, RowSpacing});
    // One fixed column of RowSize cells makes the grid a vertical list, in step with the scroll
    // view, which moves up and down only.
    grid->SetConstraint(ui::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    grid->SetAlignment(ui::ChildAlignment::UpperCenter);

    scene.scrollView = viewport->AddComponent<ui::ScrollView>();
    scene.scrollView->SetContent(scene.content);
    scene.scrollView->SetHorizontal(false);
    scene.scrollView->SetVertical(true);
    scene.scrollView->SetMovement(ui::MovementType::Elastic);

    // The template hangs on the content area and not in the list, so the grid doesn't have to deal
    // with it.
    scene.rowTemplate = BuildRowTemplate(contentArea);

    if (GameController* game = GameController::Instance) game->m8_Title_PhotoCredits = titleObject;
    // Copied to a local because the lambda outlives scene, which is a local of this function.
    TranslatedText* title = scene.title;
    menu.OnShow.Add([title] { TranslateTitle(title); });

    if (AttributionController* credits = AttributionController::Instance) {
        credits->m8_Scroll_Content = scene.content;
        credits->licencePublicDomainImg = LicenceBadges::PublicDomain();
        credits->licenceCCBYImg = LicenceBadges::Attribution();
        credits->licenceCCBYSAImg = LicenceBadges::ShareAlike();
        Object* rowTemplate = scene.rowTemplate;
        Object* list = scene.content;
        // The subjects follow the language each time the menu opens, as the titles do.
        auto subjects = std::make_shared<std::vector<std::pair<ui::Text*, const RegionAttribute*>>>();
        // The counter lives inside the lambda and numbers the rows m8_Credit_0, m8_Credit_1 and so
        // on. The list of subjects is shared with the OnShow handler below, which therefore sees
        // rows added after it was connected. It stores the attributes' addresses, so these must
        // stay in place as long as the menu can open.
        credits->CreateCreditRow = [rowTemplate, list, subjects, count = 0](RegionAttribute& attribute) mutable {
            ui::Text* title = FillRow(rowTemplate, list, attribute, count++);
            // The title is a direct child of its row, so its parent is the row in which the
            // subject is looked up.
            if (ui::Text* subject = title ? TextOf(title->GetObject().Parent(), "m8_Credit_Subject") : nullptr)
                subjects->push_back({subject, &attribute});
            return title;
        };
        credits->CreateStatementRow = [list](const std::string& statement) { AddStatementRow(list, statement); };
        menu.OnShow.Add([subjects] {
            for (auto& [text, attribute] : *subjects) text->SetText(SubjectOf(*attribute));
        });
        endMenu.OnShow.Add([credits] { credits->KeepRowPositions(); });
    }
    return scene;
}
