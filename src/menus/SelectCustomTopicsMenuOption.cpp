/*
 * Dresses one page of a topic scroller according to the id of its topic. Initialize() stores the
 * topic and calls CustomizeAppearance(), which hides the example parts, sets the title and then
 * switches on what the topic needs. Example data comes from RegionsGenerator, and the symbol
 * topics for the subtitle come from GameController. Texts get their markup through callbacks
 * applied to the translated words, so markup and translation stay separate.
 */
#include "menus/SelectCustomTopicsMenuOption.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/Region.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

namespace {

// A sprite tag picks its picture by position, so the topic's sprite has to sit at its own index.
// Index 3 gives four entries, the first three empty and the sprite last.
std::vector<std::shared_ptr<engine::Sprite>> SymbolSpriteSet(const Topic& topic) {
    std::vector<std::shared_ptr<engine::Sprite>> set(static_cast<std::size_t>(std::max(0, topic.SpriteAssetIndex())) + 1);
    set.back() = topic.Sprite();
    return set;
}

// Where an example picture goes: local position, size and a tilt around the z axis in degrees.
struct Placement {
    engine::Vector3 position;
    engine::Vector2 size;
    float degrees;
};

// Also switches the image on, which CustomizeAppearance() has turned off beforehand. A null image
// is skipped.
void Place(engine::ui::Image* image, const Placement& placement, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    engine::Transform& t = image->Transform();
    t.SetLocalPosition(placement.position);
    t.SetSizeDelta(placement.size);
    t.SetRotation(engine::Quaternion::Euler(0, 0, placement.degrees));
    image->SetSprite(sprite);
    image->GetObject().SetActive(true);
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetObject().SetActive(active);
}

}  // namespace

void SelectCustomTopicsMenuOption::Initialize(Topic* topic, int pageIndex) {
    _topic = topic;
    _pageIndex = pageIndex;
    // Without a topic the page keeps the look of its template.
    if (topic) CustomizeAppearance(*topic);
}

// Used as the callback of the title text, so it receives the translated topic word. The tags are
// not closed and carry on into the next line, which is why both lines set their own font, colour
// and size; "size=100%" undoes the 70% of the faint line.
std::string SelectCustomTopicsMenuOption::ProcessTitleText(const std::string& topicString) {
    std::string lineA = std::string("<font=\"Barlow Bold TMP\">") + "<color=\"black\"><size=70%><alpha=#80>" +
                        GameTranslations::Get().GetLocalizedRegionalString();
    std::string lineB = std::string("<font=\"Barlow Bold TMP\" material=\"Barlow Bold TMP - Outline\">") +
                        "<color=\"white\"><size=100%>" + topicString;
    GameController* game = GameController::Instance;
    bool reversed = game && game->Language() && game->Language()->IsReversed();
    return reversed ? lineB + "\n" + lineA : lineA + "\n" + lineB;
}

void SelectCustomTopicsMenuOption::CustomizeAppearance(const Topic& topic) {
    // Starts from a blank page. The subtitle is not part of this reset: each topic branch below
    // shows or hides it, and an id without a branch leaves it as it is.
    SetActive(_overlayExampleText, false);
    SetActive(_overlayExampleImage, false);
    if (_cardsGraphic) _cardsGraphic->SetActive(false);
    SetActive(_exampleImage1, false);
    SetActive(_exampleImage2, false);
    if (_titleText) {
        // Set before the translation, so that the callback is in place when the text gets its
        // words.
        _titleText->SetProcessTranslationCallback(&SelectCustomTopicsMenuOption::ProcessTitleText);
        _titleText->SetTranslation(&topic.TitleTranslation());
    }

    RegionsGenerator* loader = RegionsGenerator::Instance;
    GameController* game = GameController::Instance;
    // Without the generator or the game there is no example data, and the page shows its title
    // alone.
    if (!loader || !game) return;
    // The example region's own type supplies the words for the subtitle, with the type of the
    // edition as a fallback. Both can be missing, hence the checks on type below.
    const RegionType* type = loader->exampleRegion && loader->exampleRegion->regionType ? loader->exampleRegion->regionType
                                                                                         : loader->gameRegionType;
    auto showOverlayText = [&](const Translation* text) {
        if (_overlayExampleText) {
            _overlayExampleText->SetTranslation(text);
            _overlayExampleText->GetObject().SetActive(true);
        }
        if (_cardsGraphic) _cardsGraphic->SetActive(true);
    };
    // Shows a word with the symbol of symbolTopic in front. The sprite set and the callback are
    // prepared before the translation, because the finished text refers to both.
    auto showSubtitle = [&](const Topic* symbolTopic, const Translation* word) {
        if (!_overlaySubtitleText) return;
        if (symbolTopic) {
            _overlaySubtitleText->SetSpriteSet(SymbolSpriteSet(*symbolTopic));
            int index = symbolTopic->SpriteAssetIndex();
            // Without a symbol picture the sprite would only leave a gap.
            bool hasSymbol = symbolTopic->Sprite() != nullptr;
            // Captures copies, as the text may call this after the function has returned. Index 3
            // and the word "Capital" give "<sprite=3>  Capital".
            _overlaySubtitleText->SetProcessTranslationCallback([index, hasSymbol](const std::string& s) {
                return hasSymbol ? "<sprite=" + std::to_string(index) + ">  " + s : s;
            });
        }
        _overlaySubtitleText->SetTranslation(word);
        _overlaySubtitleText->GetObject().SetActive(true);
    };
    auto hideSubtitle = [&] { SetActive(_overlaySubtitleText, false); };

    const std::string& id = topic.Id();
    if (id == "name") {
        showOverlayText(loader->exampleRegion ? &loader->exampleRegion->regionName : nullptr);
        showSubtitle(game->RegionName(), type ? type->ShortSingularTranslation : nullptr);
    } else if (id == "flagImg") {
        // The two pictures are tilted in opposite directions and offset from each other, so they
        // look like a loose pair.
        Place(_exampleImage1, {{187.8f, 59.9f, 0}, {247.1f, 188.1f}, 6}, loader->exampleFlag1);
        Place(_exampleImage2, {{260.2f, -50.8f, 0}, {235, 175.8f}, -6}, loader->exampleFlag2);
        hideSubtitle();
    } else if (id == "shieldImg") {
        Place(_exampleImage1, {{289.6f, -30, 0}, {200, 225}, -8}, loader->exampleShield1);
        Place(_exampleImage2, {{170, 35, 0}, {200, 240}, 5}, loader->exampleShield2);
        hideSubtitle();
    } else if (id == "birdImg" || id == "flowerImg") {
        // Birds and flowers share the same placement and differ in their sprites alone.
        bool bird = id == "birdImg";
        Place(_exampleImage1, {{185, -45, 0}, {200, 200}, 8.7f}, bird ? loader->exampleBird1 : loader->exampleFlower1);
        Place(_exampleImage2, {{280, 45, 0}, {200, 200}, -6.3f}, bird ? loader->exampleBird2 : loader->exampleFlower2);
        hideSubtitle();
    } else if (id == "mapImg") {
        // The key is checked before its value is read, so an edition without the entry counts as
        // not using the thumbnail.
        bool thumbnailAsExample = loader->HasGameDataKey("useMapThumbnailAsMCexample") &&
                                  loader->GetGameDataValue("useMapThumbnailAsMCexample") == "T";
        if (_overlayExampleImage) {
            // The outline is kept for a thumbnail and turned off for other map pictures.
            if (!thumbnailAsExample)
                if (auto* outline = _overlayExampleImage->GetComponent<engine::ui::Outline>()) outline->SetEnabled(false);
            _overlayExampleImage->SetSprite(loader->ExampleMap());
            _overlayExampleImage->GetObject().SetActive(true);
        }
        if (_cardsGraphic) _cardsGraphic->SetActive(true);
        hideSubtitle();
    } else if (id == "capitalName") {
        showOverlayText(loader->exampleCapitalCity);
        showSubtitle(game->CapitalName(), type ? type->CapitalCityTranslation : nullptr);
    } else if (id == "largestCityName") {
        showOverlayText(loader->exampleLargestCity);
        showSubtitle(game->LargestCityName(), type ? type->LargestCityTranslation : nullptr);
    } else if (id == "twoLetterCode") {
        // The abbreviation is plain text and not a Translation. The helper is therefore called
        // with null to show the cards and the text object, and the text is written afterwards.
        showOverlayText(nullptr);
        if (_overlayExampleText) {
            _overlayExampleText->SetText(loader->exampleAbbreviation);
            // Limits the upper end of the font size range to 70 and keeps the lower end.
            _overlayExampleText->SetFontSizeRange(_overlayExampleText->FontSizeMin(), 70);
        }
        if (_overlaySubtitleText) _overlaySubtitleText->SetWrapping(false);
        showSubtitle(game->TwoLetterCode(), type ? type->AbbreviationTranslation : nullptr);
    }
}

// Pages are copies of a template, so these pointers have to be moved from the template's child
// objects to those of the copy.
void SelectCustomTopicsMenuOption::RemapReferences(const engine::CloneMap& map) {
    map.RemapInPlace(_titleText);
    map.RemapInPlace(_overlayExampleText);
    map.RemapInPlace(_overlaySubtitleText);
    map.RemapInPlace(_cardsGraphic);
    map.RemapInPlace(_exampleImage1);
    map.RemapInPlace(_exampleImage2);
    map.RemapInPlace(_overlayExampleImage);
}
