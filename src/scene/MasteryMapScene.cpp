/*
 * Builds the mastery map screen's title, legend and practise button, and two entry cards on other
 * menus that open it. Build fills a set of references as it creates the widgets, hands it to the
 * menu through Configure, and returns the buttons it made. The small helpers give panels, labels
 * and entry cards one look, and the cards' icon is painted pixel by pixel from the current
 * palette. The click handlers look up the game controller and the chosen topics when pressed, so
 * they follow the player's latest choice.
 */
#include "scene/MasteryMapScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/GamePalette.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "menus/MasteryMapMenu.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "scene/ResultSprites.h"
#include "scene/SceneLayout.h"
#include "scene/SceneSprites.h"
#include "scene/TopicMenuScene.h"
#include "ui/PaletteListener.h"

namespace {

using engine::Color;
using engine::Object;
namespace ui = engine::ui;

// Shared by the legend's first swatch, one tile of the icon and the grade swatches as first built,
// so that the legend and the icon agree.
constexpr Color NeverAsked{0.93f, 0.93f, 0.93f, 1};
// Measured from the middle of the content area: the legend is 300 high, so it spans -740 to -440.
constexpr float LegendY = -590;

// Borders of 44 on a 128 sprite leave a middle of 40 to stretch, so the rounded corners keep their
// shape at other sizes.
ui::Image* Panel(Object* object, Color color) {
    ui::Image* image = SceneLayout::AddImage(object, SceneSprites::RoundedPanel(128, 128, 40), color);
    image->SetType(ui::ImageType::Sliced);
    image->SetSliceBorder({44, 44, 44, 44});
    return image;
}

// An empty key gives an empty text instead of a lone caret. The text shrinks to as little as half
// of fontSize to fit its box, so longer translations have room.
ui::Text* Label(Object* parent, const std::string& name, const std::string& key, engine::Vector2 size, engine::Vector2 position,
                float fontSize, engine::Vector2 anchor = {0.5f, 0.5f}) {
    Object* object = SceneLayout::Anchored(name, parent, anchor, size, position);
    TranslatedText* text = SceneLayout::AddTranslatedText(object, key.empty() ? "" : "^" + key, fontSize, Color::White());
    text->SetMaterialName(SceneLayout::BoldOutlineMaterial);
    text->SetAutoSize(true);
    text->SetFontSizeRange(fontSize / 2, fontSize);
    text->SetRaycastTarget(false);
    return text;
}

// A card with the mastery icon and its name, for the menus that open the map.
ui::Button* EntryButton(const std::string& name, Object* parent, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Vector2 position, bool withLabel) {
    Object* object = SceneLayout::Anchored(name, parent, anchor, size, position);
    ui::Image* card = Panel(object, SceneWidgets::CardColor);
    object->AddComponent<ui::Outline>()->SetEffectColor({0, 0, 0, 0.25f});
    auto* button = object->AddComponent<ui::Button>();
    button->SetTargetGraphic(card);
    // With a label on a card 220 high, the icon is 110 and sits 35.2 up, reaching down to -19.8;
    // the label's top is at -28.6, so the two stay apart. Without a label the icon is centred and
    // larger for its card.
    float iconSize = withLabel ? size.y * 0.5f : size.y * 0.66f;
    Object* icon = SceneLayout::Anchored(name + "_Icon", object, {0.5f, 0.5f}, {iconSize, iconSize}, {0, withLabel ? size.y * 0.16f : 0});
    // The icon takes no touches, so they reach the card beneath, which is the button's target. It
    // has no sprite until the palette listener sets one.
    SceneLayout::AddImage(icon, nullptr, Color::White())->SetRaycastTarget(false);
    icon->AddComponent<PaletteListener>([](Object& self) { self.GetComponent<ui::Image>()->SetSprite(MasteryMapScene::Icon(96)); });
    if (withLabel) {
        Object* label = SceneLayout::Anchored(name + "_Text", object, {0.5f, 0.5f}, {size.x - 30, size.y * 0.3f}, {0, -size.y * 0.28f});
        TranslatedText* text = SceneLayout::AddTranslatedText(label, "^masteryMap", 44, SceneWidgets::Ink);
        text->SetAutoSize(true);
        text->SetFontSizeRange(22, 44);
        text->SetRaycastTarget(false);
    }
    return button;
}

}  // namespace

std::shared_ptr<engine::Sprite> MasteryMapScene::Icon(int size) {
    const GamePalette& palette = GamePalette::Current();
    // Indexed as row * 2 + column. The painter captures the colours by value, so it needs nothing
    // of this call's locals when it runs.
    std::array<Color, 4> tiles{palette.Grade(0), palette.Grade(0.5f), NeverAsked, palette.Grade(1)};
    return engine::Sprite::FromPainter(size, size, "mastery_icon", [size, tiles] {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
        float s = static_cast<float>(size), gap = s * 0.06f, half = s / 2, radius = s * 0.12f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Sampling at pixel centres keeps the picture symmetrical: at size 96, columns 0
                // to 47 fall in the first tile and 48 to 95 in the second.
                float px = x + 0.5f, py = y + 0.5f;
                int column = px < half ? 0 : 1, row = py < half ? 0 : 1;
                // Each tile a rounded square inside its quarter, with a dark rim.
                float cx = column ? half + half / 2 : half / 2, cy = row ? half + half / 2 : half / 2;
                float extent = half / 2 - gap;
                float qx = std::abs(px - cx) - (extent - radius), qy = std::abs(py - cy) - (extent - radius);
                // Signed distance to the rounded square's edge: negative inside, zero on the edge,
                // positive outside. At size 96 the extent is 18.24 and the radius 11.52, so a
                // tile's exact centre gives -6.72 - 11.52 = -18.24.
                float distance = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
                // Fades over one pixel to smooth the edge: distance -0.5 is fully covered, 0 is
                // half covered, 0.5 is clear.
                float cover = std::clamp(0.5f - distance, 0.f, 1.f);
                // The same fade moved inwards by 3.5% of the size, which leaves a rim about 3.4
                // pixels wide at size 96.
                float inner = std::clamp(0.5f - (distance + s * 0.035f), 0.f, 1.f);
                Color fill = tiles[row * 2 + column];
                Color rim{0.2f, 0.22f, 0.25f, 1};
                Color c = Color::Lerp(rim, fill, inner);
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
                // Colour is not multiplied by coverage. Pixels outside a tile have inner 0, so
                // they keep the rim's colour at zero alpha.
                p[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
                p[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
                p[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
                p[3] = static_cast<std::uint8_t>(std::lround(cover * 255));
            }
        return rgba;
    });
}

// Either entry parent may be null, and then its button is not made. The click handlers hold the
// menu by reference, so it must outlive the buttons.
MasteryMapScene MasteryMapScene::Build(MasteryMapMenu& menu, Object* contentArea, Object* regionsContent, Object* topicsContent,
                                       const MenuController::SceneReferences& menus) {
    MasteryMapScene scene;
    MasteryMapMenu::SceneReferences r;
    r.mapArea = contentArea;
    Label(contentArea, "m11_Title", "masteryMap", {940, 130}, {0, -235}, 100, {0.5f, 1});
    r.pairText = Label(contentArea, "m11_Pair", "", {940, 70}, {0, -335}, 50, {0.5f, 1});
    r.pairText->SetSpriteSet({ResultSprites::Chevron(64)});

    // The legend: the ordinary colour for never asked, then the grade with its two ends named.
    Object* legend = SceneLayout::Anchored("m11_Legend", contentArea, {0.5f, 0.5f}, {1000, 300}, {0, LegendY});
    Object* never = SceneLayout::Anchored("m11_Legend_NeverAsked", legend, {0.5f, 0.5f}, {90, 70}, {-400, 80});
    r.neverAskedSwatch = Panel(never, NeverAsked);
    Label(legend, "m11_Legend_NeverAsked_Text", "masteryNeverAsked", {780, 70}, {80, 80}, 52)->SetAlignment(ui::TextAlignment::Left);
    for (std::size_t i = 0; i < r.gradeSwatches.size(); ++i) {
        // Swatches 150 wide at steps of 160 leave gaps of 10: the first is centred at -320, the
        // next at -160. Five of them centre the row on the legend; another count would need a new
        // start.
        Object* swatch = SceneLayout::Anchored("m11_Legend_Grade_" + std::to_string(i), legend, {0.5f, 0.5f}, {150, 70},
                                               {-320.f + 160.f * static_cast<float>(i), -20});
        r.gradeSwatches[i] = Panel(swatch, NeverAsked);
    }
    // The two end labels span -470 to -30 and 30 to 470, so even full-width translations don't
    // meet.
    Label(legend, "m11_Legend_MostlyWrong", "masteryMostlyWrong", {440, 64}, {-250, -100}, 46)->SetAlignment(ui::TextAlignment::Left);
    Label(legend, "m11_Legend_MostlyRight", "masteryMostlyRight", {440, 64}, {250, -100}, 46)->SetAlignment(ui::TextAlignment::Right);

    r.practiseButton = SceneWidgets::ForwardButton("m11_Practise_Button", contentArea, "practiseWeakest");
    scene.practiseButton = r.practiseButton;
    // Comes after all the widgets exist, since r carries their pointers to the menu.
    menu.Configure(r);
    menu.PrimaryButtons = {r.practiseButton};

    // The ways in: a card beside the custom topic menu's progress, a round one beside start.
    if (topicsContent) {
        scene.topicsEntryButton = EntryButton("m2_Mastery_Button", topicsContent, {0.5f, 0}, {330, 220}, {-345, 450}, true);
        ::SelectCustomTopicMenu* topics = menus.selectCustomTopicMenu;
        // Copied to a local so that the handlers capture the pointer itself; scene is a local of
        // this call and must not be captured by reference.
        ui::Button* button = scene.topicsEntryButton;
        button->OnClick().Add([&menu, topics, button] {
            GameController* game = GameController::Instance;
            if (topics && game) menu.Open(topics->QuestionTopic(), topics->AnswerTopic(), game->allRegionsGroup, button);
        });
        // Availability is checked afresh whenever the topic menu shows, so the card can appear or
        // vanish between visits.
        if (topics) topics->OnShow.Add([button] { button->GetObject().SetActive(MasteryMapMenu::IsAvailable()); });
    }
    if (regionsContent) {
        scene.regionsEntryButton = EntryButton("m3_Mastery_Button", regionsContent, {0.5f, 0}, {150, 150}, {-450, 110}, false);
        ::SelectRegionsMenu* regions = menus.selectRegionsMenu;
        ui::Button* button = scene.regionsEntryButton;
        button->OnClick().Add([&menu, regions, button] {
            GameController* game = GameController::Instance;
            // A press does nothing while the regions menu shows its further information. Unlike
            // the topic card, this one opens the map for the region group chosen at that moment,
            // not for all regions.
            if (!regions || !game || regions->IsShowingMoreInfo()) return;
            const QuizSettings& settings = game->QuizSettings();
            menu.Open(settings.QuestionTopic, settings.AnswerTopic, regions->CurrentRegionGroup(), button);
        });
        if (regions) regions->OnShow.Add([button] { button->GetObject().SetActive(MasteryMapMenu::IsAvailable()); });
    }
    return scene;
}
