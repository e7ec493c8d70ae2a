/*
 * Builds the ad consent menu in code and connects it to the rest of the start sequence. Build
 * creates the title, the box with its paragraph, link and two answers, gives the menu its
 * references, and then creates the consent controller. Two settings of the edition's manifest
 * steer it: the partners' page and the consent host. The hooks set at the end run later and hold
 * plain pointers to the menu, the title, the loader and the controller, so these must live as long
 * as the hooks may be called.
 */
#include "scene/AdPersonalizationMenuScene.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ads/ConsentController.h"
#include "core/GameController.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/MenuController.h"
#include "platform/UrlOpener.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"

using engine::Color;
using engine::Object;
namespace ui = engine::ui;

namespace {

constexpr Color LinkColor{0.13f, 0.42f, 0.78f, 1};
constexpr Color NoColor{0.9f, 0.92f, 0.93f, 1};

// Gives the object a rounded background that can take any size without distorting its corners.
ui::Image* Panel(Object* object, Color color, int radius) {
    // Three radii leave a strip between the corners for the slicing to stretch. A radius of 60
    // gives a sprite of 180 with borders of 62, so the middle 56 stretch and the corners keep
    // their shape.
    int side = radius * 3;
    ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(side, side, radius), color);
    image->SetType(ui::ImageType::Sliced);
    float border = static_cast<float>(radius) + 2;
    image->SetSliceBorder({border, border, border, border});
    return image;
}

// One answer: a rounded card with its label; the grid gives it its size.
ui::Button* Answer(const std::string& name, Object* grid, const std::string& key, Color face, Color ink) {
    Object* object = SceneLayout::Anchored(name, grid, {0.5f, 0.5f}, {AdPersonalizationMenuScene::CellWidth, AdPersonalizationMenuScene::CellHeight});
    ui::Image* image = Panel(object, face, 60);
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(image);
    Object* label = SceneLayout::Stretched(name + "_Text", object);
    // The label follows the button's size, less 90 in width and 40 in height, which keeps the text
    // off the rounded edge.
    label->Transform().SetSizeDelta({-90, -40});
    TranslatedText* text = SceneLayout::AddTranslatedText(label, "^" + key, 60, ink);
    // The range lets a long translation shrink from 60 down to 34 to fit the card.
    text->SetFontSizeRange(34, 60);
    text->SetAlignment(ui::TextAlignment::Midline);
    // Only white labels get the outline; the dark ink on the pale card goes without.
    if (ink == Color::White()) text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    return button;
}

}  // namespace

// Gives an empty string whenever the setting can't be had: no file, damaged JSON, no "settings"
// object, no such key, or a value that is not a string. Callers therefore need only one test and
// no error handling.
std::string AdPersonalizationMenuScene::EditionSetting(const std::filesystem::path& editionFolder, const std::string& key) {
    std::ifstream in(editionFolder / "edition.json", std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, damaged text gives a discarded value, which the object test
    // below turns away.
    nlohmann::json manifest = nlohmann::json::parse(text.str(), nullptr, false);
    if (!manifest.is_object()) return {};
    auto settings = manifest.find("settings");
    if (settings == manifest.end() || !settings->is_object()) return {};
    auto value = settings->find(key);
    // The type is tested before the read because get would throw on another type; a setting of 5
    // reads as empty.
    return value != settings->end() && value->is_string() ? value->get<std::string>() : std::string();
}

AdPersonalizationMenuScene AdPersonalizationMenuScene::Build(AdPersonalizationMenu& menu, Object* contentArea, MenuController& menus,
                                                             RegionsGenerator& loader, const std::filesystem::path& editionFolder) {
    AdPersonalizationMenuScene scene;
    AdPersonalizationMenu::SceneReferences r;
    // The ads of this build come from the house network (AdScene): the paragraph says what that means.
    menu.servesHouseAds = true;

    // The title stands above the box, as every menu's title does, so the white logo shows.
    Object* title = SceneLayout::Anchored("m12_AdConsent_Title", contentArea, {0.5f, 1}, {940, 150}, {0, -330});
    // The title and the paragraph start without text here; the menu receives both through its
    // references.
    r.titleText = SceneLayout::AddTranslatedText(title, "", 100, Color::White());
    r.titleText->SetFontSizeRange(56, 100);
    r.titleText->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    r.titleText->SetAlignment(ui::TextAlignment::Midline);

    // Laid out at its own size and scaled to leave a margin on the narrow reference canvas.
    float boxTop = 450;
    // The anchor is the top of the content area and the offset places the box's centre, so half
    // the scaled height is added to keep the top edge at 450. Were the box 1000 high at a scale of
    // 0.8, its centre would lie at -850 and its top at -450.
    Object* box = SceneLayout::Anchored("m12_AdPersonalization_Box", contentArea, {0.5f, 1},
                                        {AdPersonalizationMenu::BoxSize.x, AdPersonalizationMenu::BoxSize.y},
                                        {0, -boxTop - AdPersonalizationMenu::BoxSize.y * BoxScale / 2});
    box->Transform().SetLocalScale({BoxScale, BoxScale, 1});
    // The background takes no touches; the link and the answers have targets of their own.
    Panel(box, SceneWidgets::CardColor, 70)->SetRaycastTarget(false);
    r.adPersonalizationBox = box;

    // From here on sizes and offsets are in the box's own units, before its scale is applied.
    Object* text = SceneLayout::Anchored("m12_AdConsent_TextBox", box, {0.5f, 0.5f}, {1060, 980}, {0, 260});
    r.boxRect = text;
    r.paragraphText = SceneLayout::AddTranslatedText(text, "", 60, SceneWidgets::Ink);
    r.paragraphText->SetFontSizeRange(34, 60);
    r.paragraphText->SetAlignment(ui::TextAlignment::Center);
    r.paragraphText->SetLineSpacing(1.1f);

    // The partners' page opens only where the edition names it.
    std::string partnersPage = EditionSetting(editionFolder, "consentPartnersPage");
    Object* link = SceneLayout::Anchored("m12_AdConsent_Hyperlink", box, {0.5f, 0.5f}, {1000, 90}, {0, -300});
    TranslatedText* linkText = SceneLayout::AddTranslatedText(link, "^head_hyperlink", 46, LinkColor);
    linkText->SetFontSizeRange(30, 46);
    // The text is the link's only graphic, so it has to receive the touches for the button.
    linkText->SetRaycastTarget(true);
    auto* linkButton = link->AddComponent<ui::Button>();
    linkButton->SetTargetGraphic(linkText);
    // The address is captured by value because the local string is gone when the link is tapped.
    linkButton->OnClick().Add([partnersPage] { platform::OpenUrl(partnersPage); });
    // The link is built in either case and hidden when the setting is empty, so the button can't
    // open an empty address.
    link->SetActive(!partnersPage.empty());

    // The height holds the two answers and the gap of 40 between them; the single column below
    // stacks them.
    Object* grid = SceneLayout::Anchored("m12_AdConsent_Buttons", box, {0.5f, 0.5f}, {1100, 2 * CellHeight + 40}, {0, -570});
    r.buttons = grid->AddComponent<ui::GridLayout>();
    r.buttons->SetCellSize({CellWidth, CellHeight});
    r.buttons->SetSpacing({0, 40});
    r.buttons->SetConstraint(ui::GridConstraint::FixedColumnCount);
    r.buttons->SetConstraintCount(1);
    r.buttons->SetAlignment(ui::ChildAlignment::MiddleCenter);
    r.yesButton = Answer("m12_AdConsent_Yes_Button", grid, "btn0", SceneWidgets::ForwardColor, Color::White());
    r.noButton = Answer("m12_AdConsent_No_Button", grid, "btn1", NoColor, SceneWidgets::Ink);
    menu.SetSceneReferences(r);

    // The controller sits on an object of its own, not under the menu's content area.
    scene.consent = Object::Create("ConsentController")->AddComponent<ConsentController>();
    scene.consent->consentHost = EditionSetting(editionFolder, "consentHost");
    ConsentController* consent = scene.consent;
    AdPersonalizationMenu* consentMenu = &menu;
    // Taken out of r because r ends with this function while the hook keeps the pointer.
    TranslatedText* titleText = r.titleText;
    RegionsGenerator* content = &loader;
    loader.hooks.AdPersonalizationMenuInitializeTranslations = [consentMenu, titleText, content] {
        consentMenu->InitializeTranslations();
        // The logo before the game's name: the edition's logo set, else its map.
        GameController* game = GameController::Instance;
        // The game controller is looked up when the hook runs, so it need not exist yet while the
        // scene is built. Without its logo set the map thumbnail is used, and without that the
        // title keeps the sprites it has.
        if (game && !game->m12_AdConsent_Title_SpriteAsset.empty()) titleText->SetSpriteSet(game->m12_AdConsent_Title_SpriteAsset);
        else if (content->mapThumbnailSprite) titleText->SetSpriteSet({content->mapThumbnailSprite});
    };
    ConnectStartSequence(menus, *consent);
    return scene;
}

// Lets the menu controller read and store the player's choice and ask about consent through hooks
// alone. The consent controller must outlive them, as two of them keep its address.
void AdPersonalizationMenuScene::ConnectStartSequence(MenuController& menus, ConsentController& consent) {
    ConsentController* service = &consent;
    menus.hooks.GetIsShowPersonalizedAds = [] { return AdPersonalizationMenu::IsShowPersonalizedAds(); };
    menus.hooks.SetIsShowPersonalizedAds = [](bool show) { AdPersonalizationMenu::SetIsShowPersonalizedAds(show); };
    menus.hooks.WaitForRequiresConsent = [service] { return service->WaitForRequiresConsent(); };
    // Read at each call and not copied here, so a value that changes after the hooks are connected
    // is seen.
    menus.hooks.RequiresConsent = [service] { return service->requiresConsent; };
}
