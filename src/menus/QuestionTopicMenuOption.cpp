/*
 * Fills one topic page by choosing, from the topic's id, which of the prepared example parts to
 * show and which to destroy. Initialize sets the symbol, has CustomizeAppearance build the example
 * and then sets up the progress bar from the topic's level series. UpdateProgressBar refreshes
 * that bar later, while HideProgressBar gives the example more room instead. The example pictures
 * and texts come from RegionsGenerator, the topics for the symbols from GameController, and
 * without either one only the title is set.
 */
#include "menus/QuestionTopicMenuOption.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "quiz/LevelSeries.h"

namespace {

// Turns a null component into a null object, which Show and Remove both skip, so a page may lack
// some of its parts.
engine::Object* ObjectOf(engine::Component* component) { return component ? &component->GetObject() : nullptr; }

void Show(engine::Object* object) {
    if (object) object->SetActive(true);
}

// A removed part is gone for good: the page never changes its topic.
void Remove(std::initializer_list<engine::Object*> parts) {
    for (engine::Object* part : parts)
        if (part) engine::Object::Destroy(part);
}

void ShowPicture(engine::ui::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    image->SetOverrideSprite(sprite);
    image->SetSprite(sprite);
    image->GetObject().SetActive(true);
}

// The topic's symbol sits at its own index of the sprite set, where "<sprite=N>" finds it.
std::vector<std::shared_ptr<engine::Sprite>> SymbolSpriteSet(const Topic& topic) {
    // The set is just long enough to end at the symbol. For index 3 it has four entries, 0 to 2
    // empty and the sprite at 3. The index is clamped to 0, so there is at least one entry and
    // back() is valid.
    std::vector<std::shared_ptr<engine::Sprite>> set(static_cast<std::size_t>(std::max(0, topic.SpriteAssetIndex())) + 1);
    set.back() = topic.Sprite();
    return set;
}

// With index 3 and the word "Capital" this gives "<sprite=3>  Capital".
std::string WithSymbol(int spriteIndex, const std::string& text) { return "<sprite=" + std::to_string(spriteIndex) + ">  " + text; }

// The example region's own type wins; the game's general type is the fallback when there is no
// example region or it has no type. The result can be null, and the callers check for that.
const RegionType* ExampleRegionType(const RegionsGenerator& loader) {
    if (loader.exampleRegion && loader.exampleRegion->regionType) return loader.exampleRegion->regionType;
    return loader.gameRegionType;
}

}  // namespace

void QuestionTopicMenuOption::Initialize(Topic* topic, Menu& menu) {
    _topic = topic;
    // With a null topic the page's parts stay as they are, and LevelSeries returns null from then
    // on.
    if (!topic) return;
    if (symbolImage) {
        symbolImage->SetOverrideSprite(topic->Sprite());
        // Without any picture the image would draw as a plain block.
        symbolImage->GetObject().SetActive(symbolImage->ActiveSprite() != nullptr);
    }
    CustomizeAppearance(*topic);
    ::LevelSeries* series = LevelSeries();
    // The bar is set up only when the page has one, a level series exists and the call is set.
    if (progressBar && series && progressBarCalls.Initalize) progressBarCalls.Initalize(*progressBar, series->NumberOfLevels(), menu);
}

::LevelSeries* QuestionTopicMenuOption::LevelSeries() const {
    // Returns null without a game controller, an all-regions group or a topic, so callers test the
    // result before they use it.
    GameController* game = GameController::Instance;
    RegionGroup* all = game ? game->allRegionsGroup : nullptr;
    if (!all || !_topic) return nullptr;
    return _topic->Id() == "Random" ? all->RandomLevelSeries() : all->LevelSeries();
}

void QuestionTopicMenuOption::UpdateProgressBar() {
    ::LevelSeries* series = LevelSeries();
    // Dereferencing _topic needs no check of its own, as a series is only returned when a topic is
    // set.
    if (progressBar && series && progressBarCalls.UpdateAppearance) progressBarCalls.UpdateAppearance(*progressBar, *series, *_topic);
}

void QuestionTopicMenuOption::HideProgressBar() {
    if (progressBar) progressBar->SetActive(false);
    // Moves the example and enlarges it by a tenth, with the grey background behind it. The values
    // are absolute, so calling this twice gives the same layout as calling it once.
    if (exampleRect) {
        exampleRect->Transform().SetLocalPosition({-10, -50, 0});
        exampleRect->Transform().SetLocalScale({1.1f, 1.1f, 1.1f});
    }
    if (greyBackgroundRect) {
        greyBackgroundRect->SetActive(true);
        greyBackgroundRect->Transform().SetLocalPosition({5, -55, 0});
        greyBackgroundRect->Transform().SetSizeDelta({900, 575});
    }
}

void QuestionTopicMenuOption::ShowTextExample(const Translation* text, const std::string& plainText, const Topic& subtitleTopic,
                                              const Translation* subtitle) {
    if (exampleText) {
        // A name follows the language; an abbreviation is the same in every language.
        exampleText->SetTranslation(text);
        // The plain text is used only when there is no translation, as for the abbreviation
        // example.
        if (!text) exampleText->SetText(plainText);
        exampleText->GetObject().SetActive(true);
    }
    if (exampleSubtitleText) {
        // The sprite set must hold the symbol at the same index that the callback writes into its
        // sprite tag.
        exampleSubtitleText->SetSpriteSet(SymbolSpriteSet(subtitleTopic));
        int index = subtitleTopic.SpriteAssetIndex();
        bool hasSymbol = subtitleTopic.Sprite() != nullptr;
        // Index and flag are captured by value, so the callback keeps no reference to the topic
        // and can run again after this method has returned. A topic without a sprite gets the bare
        // word, with no tag.
        exampleSubtitleText->SetProcessTranslationCallback(
            [index, hasSymbol](const std::string& word) { return hasSymbol ? WithSymbol(index, word) : word; });
        // Set after the callback, so the symbol is already in place when the word is processed.
        exampleSubtitleText->SetTranslation(subtitle);
        exampleSubtitleText->GetObject().SetActive(true);
    }
}

// Each branch fills the parts its topic needs and destroys the other example parts, so this is a
// one-time step for a page. An id that matches no branch gets its title and keeps the example
// parts as they were. The picture pairs (flags, shields, birds, flowers) also remove the cards;
// the map, text and random examples keep them.
void QuestionTopicMenuOption::CustomizeAppearance(const Topic& topic) {
    if (titleText) titleText->SetTranslation(&topic.TitleTranslation());
    RegionsGenerator* loader = RegionsGenerator::Instance;
    GameController* game = GameController::Instance;
    if (!loader || !game) return;
    const std::string& id = topic.Id();
    const RegionType* type = ExampleRegionType(*loader);
    // Collected up front so that each branch can simply list what it removes.
    engine::Object *image1 = ObjectOf(exampleImage1), *image2 = ObjectOf(exampleImage2), *text = ObjectOf(exampleText),
                   *subtitle = ObjectOf(exampleSubtitleText), *map = ObjectOf(exampleMap),
                   *questionMark = ObjectOf(exampleQuestionMarkImage);

    auto showPair = [&](const std::shared_ptr<engine::Sprite>& first, const std::shared_ptr<engine::Sprite>& second) {
        ShowPicture(exampleImage1, first);
        ShowPicture(exampleImage2, second);
    };

    if (id == "mapImg") {
        ShowPicture(exampleMap, loader->ExampleMap());
        // The key is looked up before its value is read, and only the exact value "T" counts. In
        // every other case the map's outline is switched off.
        bool thumbnailAsExample = loader->HasGameDataKey("useMapThumbnailAsMCexample") &&
                                  loader->GetGameDataValue("useMapThumbnailAsMCexample") == "T";
        if (!thumbnailAsExample && exampleMap)
            if (auto* outline = exampleMap->GetComponent<engine::ui::Outline>()) outline->SetEnabled(false);
        Remove({image1, image2, text, subtitle, questionMark});
    } else if (id == "flagImg") {
        showPair(loader->exampleFlag1, loader->exampleFlag2);
        Remove({text, subtitle, map, questionMark, cards});
    } else if (id == "capitalName" || id == "largestCityName") {
        // Both city topics share one layout: the example city's name on top, and below it the
        // region type's word for such a city with the topic's symbol. Without a region type the
        // word is null.
        bool capital = id == "capitalName";
        const Translation* city = capital ? loader->exampleCapitalCity : loader->exampleLargestCity;
        Topic* symbolTopic = capital ? game->CapitalName() : game->LargestCityName();
        const Translation* word = type ? (capital ? type->CapitalCityTranslation : type->LargestCityTranslation) : nullptr;
        if (symbolTopic) ShowTextExample(city, {}, *symbolTopic, word);
        if (!capital && exampleSubtitleText) {
            float minimum = exampleSubtitleText->FontSizeMin();
            // Only the largest-city subtitle has its upper font size limited to 27.5; the lower
            // limit is kept as it was.
            exampleSubtitleText->SetFontSizeRange(minimum, 27.5f);
        }
        Remove({image1, image2, map, questionMark});
    } else if (id == "shieldImg") {
        showPair(loader->exampleShield1, loader->exampleShield2);
        // Places the first shield at x 145 and the second at -145, so their positions are 290
        // apart, and gives both the same size. The null check is needed because the loop uses the
        // images directly.
        for (auto [image, x] : {std::pair{exampleImage1, 145.f}, std::pair{exampleImage2, -145.f}}) {
            if (!image) continue;
            image->Transform().SetSizeDelta({360, 360});
            image->Transform().SetLocalPosition({x, 0, 0});
        }
        Remove({map, text, subtitle, questionMark, cards});
    } else if (id == "birdImg" || id == "flowerImg") {
        if (id == "birdImg") showPair(loader->exampleBird1, loader->exampleBird2);
        else showPair(loader->exampleFlower1, loader->exampleFlower2);
        Remove({text, subtitle, map, questionMark, cards});
    } else if (id == "twoLetterCode") {
        Topic* codeTopic = game->TwoLetterCode();
        // The null translation makes ShowTextExample write the abbreviation as plain text.
        if (codeTopic) ShowTextExample(nullptr, loader->exampleAbbreviation, *codeTopic, type ? type->AbbreviationTranslation : nullptr);
        Remove({image1, image2, map, questionMark});
    } else if (id == "Random") {
        // A random topic has no example of its own, so the question mark stands alone.
        Show(questionMark);
        Remove({image1, image2, text, subtitle, map});
    }
}

void QuestionTopicMenuOption::RemapReferences(const engine::CloneMap& map) {
    // After cloning, these pointers must lead to the clone's own parts instead of the source
    // page's. A new part pointer in the class needs a line here as well. _topic is not remapped,
    // as it is not a part of the page.
    map.RemapInPlace(greyBackgroundRect);
    map.RemapInPlace(titleText);
    map.RemapInPlace(symbolImage);
    map.RemapInPlace(exampleText);
    map.RemapInPlace(exampleSubtitleText);
    map.RemapInPlace(exampleRect);
    map.RemapInPlace(cards);
    map.RemapInPlace(exampleMap);
    map.RemapInPlace(exampleImage1);
    map.RemapInPlace(exampleImage2);
    map.RemapInPlace(exampleQuestionMarkImage);
    map.RemapInPlace(progressBar);
}
