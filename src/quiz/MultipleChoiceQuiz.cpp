/*
 * Runs a multiple-choice question from its appearance to the judged answer. DisplayQuestion lays
 * out the card for the pair of question topic and option topic, fills the question box, then hands
 * over to OptionSetUp, which gives the option slots their regions and brings them in one after
 * another. DisplayAnswer finds the selected and the right option, updates the score and plays the
 * verdict before the options leave. The steps share the option slots, the scene references and the
 * question and option maps, and they depend on order: sizes come before text fitting, and regions
 * before subtitles and map zooms. AutoSubmitAnswer drives the same question without a player and
 * takes the store screenshots on the way.
 */
#include "quiz/MultipleChoiceQuiz.h"

#include <algorithm>

#include "core/GamePalette.h"
#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "maps/IMapController.h"
#include "maps/MapReferences.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "platform/DeviceInfo.h"
#include "quiz/MultipleChoiceLayout.h"
#include "quiz/MultipleChoiceOption.h"
#include "quiz/Question.h"
#include "ui/Transitions.h"

namespace {

using engine::Vector2;

// The string for a null topic is static, so the returned reference outlives the call and can be
// compared with topic ids without a null check at each caller.
const std::string& IdOf(const Topic* topic) {
    static const std::string none;
    return topic ? topic->Id() : none;
}

// Also serves birds and flowers, which are the same attribute type. An attribute without a name
// gives an empty string.
std::string CityName(const RegionAttribute& city) { return city.name ? city.name->GetString() : std::string(); }



// The topic's own sprite wins. Only the name topic falls back to the game's symbol, and the result
// can still be null, which callers have to handle.
std::shared_ptr<engine::Sprite> SymbolOf(const Topic& topic) {
    std::shared_ptr<engine::Sprite> symbol = topic.Sprite();
    if (!symbol && topic.Id() == "name" && GameController::Instance) symbol = GameController::Instance->nameSymbol;
    return symbol;
}

// The edition's own sprite set of the name topic's symbol, in the mode the symbols show in.
const std::vector<std::shared_ptr<engine::Sprite>>* NameSymbolSet(const Topic& topic) {
    // Null means that the caller should use the single symbol instead. This happens for other
    // topics, without a game controller, or when the set is too short for the topic's index.
    GameController* game = GameController::Instance;
    if (!game || topic.Id() != "name") return nullptr;
    const auto& set = RegionsGenerator::AreSymbolsColorized ? game->colorizedNameSymbolAsset : game->greyNameSymbolAsset;
    // The index must lie inside the set: index 2 needs at least three sprites.
    return static_cast<int>(set.size()) > topic.SpriteAssetIndex() ? &set : nullptr;
}

// The topic's symbol answers every sprite index its subtitles use; an edition that ships the
// name topic's sprite set has its own picture at the topic's index.
void UseSpriteOf(engine::ui::Text* text, const Topic& topic) {
    // A complete set replaces the text's sprites as it stands. Otherwise one symbol is repeated,
    // and with no symbol the text keeps the sprites it had.
    if (!text) return;
    if (const auto* set = NameSymbolSet(topic)) {
        text->SetSpriteSet(*set);
        return;
    }
    std::shared_ptr<engine::Sprite> symbol = SymbolOf(topic);
    if (!symbol) return;
    // The list is filled up to the topic's index, so a tag with any lower index finds the same
    // picture. Index 2 gives three copies, and index 0 or -1 gives one, which is what "<sprite=0>"
    // needs.
    text->SetSpriteSet(std::vector<std::shared_ptr<engine::Sprite>>(static_cast<std::size_t>(std::max(1, topic.SpriteAssetIndex() + 1)), symbol));
}

// A subtitle whose topic has no symbol in this edition starts with its word, not with a gap.
std::string WithoutMissingSymbol(const Topic& topic, std::string subtitle) {
    // Only a tag at the very start is removed, and only when neither a symbol nor a sprite set can
    // draw it.
    if (SymbolOf(topic) || NameSymbolSet(topic) || subtitle.rfind("<sprite=", 0) != 0) return subtitle;
    std::size_t end = subtitle.find('>');
    if (end == std::string::npos) return subtitle;
    // Skips the spaces after the tag: "<sprite=0>  County" becomes "County". A tag with nothing
    // but spaces behind it becomes an empty string, and a tag that is never closed leaves the
    // subtitle unchanged.
    std::size_t word = subtitle.find_first_not_of(' ', end + 1);
    return word == std::string::npos ? std::string() : subtitle.substr(word);
}

// "<sprite=0>  " and the kind of region for names, else the topic's own subtitle.
std::string SubtitleFor(const Topic& topic, const Region& region) {
    // The word depends on the region here, so two name options can have different subtitles. A
    // region without a type or a short translation gets the symbol alone.
    if (topic.Id() == "name") {
        std::string word;
        if (region.regionType && region.regionType->ShortSingularTranslation)
            word = region.regionType->ShortSingularTranslation->GetString();
        return WithoutMissingSymbol(topic, "<sprite=0>  " + word);
    }
    return WithoutMissingSymbol(topic, topic.SubtitleString());
}

// Place and Resize ignore a null object, so layout code can pass optional scene parts without
// checking them first.
void Place(engine::Object* object, Vector2 position) {
    if (object) object->Transform().SetAnchoredPosition(position);
}
void Resize(engine::Object* object, Vector2 size) {
    if (object) object->Transform().SetSizeDelta(size);
}
// Turns a null component into a null object, which Place and Resize then skip.
template <typename T>
engine::Object* ObjectOf(T* component) {
    return component ? &component->GetObject() : nullptr;
}

// Shrinks the largest font size until the longest word fits on one line, so that automatic
// sizing never settles on a size that splits a name inside a word.
void KeepWordsWhole(engine::ui::Text* text) {
    // Needs the text, its box size and its font range to be in place already, since all three
    // enter the calculation. A maximum of 0 or less means there is no range to shrink.
    if (!text || text->FontSizeMax() <= 0) return;
    std::string shown = text->VisibleText();
    std::string longest, word;
    // The added space ends the last word, so it is compared inside the loop like the others.
    for (char c : shown + ' ') {
        if (c == ' ' || c == '\n') {
            if (word.size() > longest.size()) longest = word;
            word.clear();
        } else {
            word += c;
        }
    }
    // A box without width or a text without words gives nothing to fit, and leaving here also
    // keeps the division below meaningful.
    float width = text->GetObject().Transform().Size().x;
    if (longest.empty() || width <= 0) return;
    std::string full = text->GetText();
    // The text object itself serves as the ruler: automatic sizing goes off, the longest word is
    // set alone at the largest size, and its width is read. The text, sizing mode and font size
    // are saved first and put back afterwards.
    bool autoSize = text->AutoSize();
    float size = text->FontSize(), low = text->FontSizeMin(), high = text->FontSizeMax();
    text->SetAutoSize(false);
    text->SetFontSize(high);
    text->SetText(longest);
    float wordWidth = text->PreferredWidth();
    text->SetText(full);
    text->SetAutoSize(autoSize);
    text->SetFontSize(size);
    if (wordWidth > width) {
        // Scales the largest size by box width over word width and takes 2 percent off as a
        // margin. With a maximum of 60, a box 200 wide and a word 250 wide, the new maximum is 60
        // * 200 / 250 * 0.98 = 47.04.
        float fitted = high * width / wordWidth * 0.98f;
        // The minimum drops along with the maximum when needed, so the range never turns upside
        // down.
        text->SetFontSizeRange(std::min(low, fitted), fitted);
    }
}

}  // namespace

MultipleChoiceQuiz::MultipleChoiceQuiz(SceneReferences references)
    : MultipleChoiceOptions(references.options), _references(std::move(references)) {}

void MultipleChoiceQuiz::Start() {
    // The map and the question are looked up at the tap, not here, because both change or may be
    // absent while the listener stays registered.
    if (_references.questionMagnifyButton)
        _references.questionMagnifyButton->OnClick().Add([this] {
            IMapController* map = QuestionMap();
            if (map && Question() && Question()->Region()) map->ClickZoom(Question()->Region());
        });
}

IMapController* MultipleChoiceQuiz::QuestionMap() { return MapReferences::Instance().questionMapController; }

// Gives null for slots 4 and 5, for a negative slot and for an empty one, so callers can loop over
// all six slots and test the result.
IMapController* MultipleChoiceQuiz::OptionMap(int slot) const {
    if (slot < 0 || slot > 3 || !MultipleChoiceOptions[slot]) return nullptr;
    return MultipleChoiceOptions[slot]->MapController();
}

// The count belongs to the option topic, not the question topic. Four is used when there is no
// option topic.
int MultipleChoiceQuiz::NumberOfOptions(const ::Question& question) const {
    return question.OptionTopic() ? question.OptionTopic()->NumOfMultipleChoiceOptions() : 4;
}

// Filters by the option's own index, not by its place in the list, and skips empty slots. Between
// questions the count is 0 and the result is empty. The result is a separate list, so a routine
// can keep it across its waits.
std::vector<MultipleChoiceOption*> MultipleChoiceQuiz::ActiveOptions() const {
    std::vector<MultipleChoiceOption*> active;
    ::Question* question = Question();
    int n = question ? NumberOfOptions(*question) : 0;
    for (MultipleChoiceOption* option : MultipleChoiceOptions)
        if (option && option->Index() < n) active.push_back(option);
    return active;
}

MultipleChoiceOption* MultipleChoiceQuiz::GetOptionByRegion(const Region* region) const {
    // Unused slots hold a null region, so without this check a null argument would match one of
    // them.
    if (!region) return nullptr;
    for (MultipleChoiceOption* option : MultipleChoiceOptions)
        if (option && option->Region() == region) return option;
    return nullptr;
}

std::vector<MultipleChoiceOption*> MultipleChoiceQuiz::GetOptionsByText(const Topic& topic, const std::string& text) const {
    std::vector<MultipleChoiceOption*> found;
    // Regions without a value for the topic would otherwise all count as equal to one another.
    if (text.empty()) return found;
    for (MultipleChoiceOption* option : ActiveOptions())
        if (option->Region() && option->Region()->TopicToValue(topic) == text) found.push_back(option);
    return found;
}

// Finds the options that share the region's value for the topic. The region's own option is among
// them if it is active and the value is not empty.
std::vector<MultipleChoiceOption*> MultipleChoiceQuiz::GetOptionsByText(const Topic& topic, const Region& region) const {
    return GetOptionsByText(topic, region.TopicToValue(topic));
}

// Uses the same rule as DisplayAnswerSteps: an option is right if it holds the asked region or
// shows the same value for the question topic. If options 1 and 3 share that value, both are
// right, asking for a right one gives option 1, and asking for a wrong one skips both.
MultipleChoiceOption* MultipleChoiceQuiz::OptionCountingAs(bool isCorrect) const {
    ::Question* question = Question();
    if (!question || !question->Topic()) return nullptr;
    std::vector<MultipleChoiceOption*> alike = GetOptionsByText(*question->Topic(), *question->Region());
    for (MultipleChoiceOption* option : ActiveOptions()) {
        if (!option->Region()) continue;
        bool right = option->Region() == question->Region() ||
                     std::find(alike.begin(), alike.end(), option) != alike.end();
        if (right == isCorrect) return option;
    }
    return nullptr;
}

// Answers through the option's Click, the same entry as a tap. On false nothing was clicked and
// failure tells what was expected; on true failure is left untouched.
bool MultipleChoiceQuiz::AnswerCurrentQuestion(bool isCorrect, std::string& failure) {
    if (!IsAwaitingAnswer()) {
        failure = "a multiple-choice question waiting for its answer; seen: none";
        return false;
    }
    MultipleChoiceOption* option = OptionCountingAs(isCorrect);
    if (!option) {
        failure = std::string("an option that counts as ") + (isCorrect ? "right" : "wrong") + "; seen: none";
        return false;
    }
    option->Click();
    return true;
}

void MultipleChoiceQuiz::HideAllOptions() {
    for (MultipleChoiceOption* option : MultipleChoiceOptions)
        if (option) option->Hide();
}

void MultipleChoiceQuiz::TerminateQuiz() {
    EndMenu* endMenu = MenuController::Instance ? MenuController::Instance->EndMenu() : nullptr;
    GameController* game = GameController::Instance;
    if (!endMenu || !game) return;
    // Only the question topic decides. "Random" is listed with the picture topics, since it does
    // not name one fixed topic.
    const std::string& topic = IdOf(game->QuizSettings().QuestionTopic);
    if (topic == "Random" || topic == "flagImg" || topic == "shieldImg" || topic == "flowerImg" || topic == "birdImg")
        endMenu->ShowPhotoCredits();
    else
        endMenu->HidePhotoCredits();
}

void MultipleChoiceQuiz::RepositionZoomButtonsForGlobe() {
    if (!GameController::Instance || !GameController::Instance->IsGlobe()) return;
    // Slots 0 to 3 are the ones with maps, so the zoom buttons of the other slots stay where they
    // are.
    for (int slot = 0; slot < 4; ++slot)
        if (MultipleChoiceOptions[slot] && MultipleChoiceOptions[slot]->Parts().magnifyButton)
            Place(&MultipleChoiceOptions[slot]->Parts().magnifyButton->GetObject(), {-3.5f, -8.5f});
}

void MultipleChoiceQuiz::LayOut(const ::Question& question) {
    // The scene's positions must be read once, before the first layout moves an option. Reading
    // them again later would store the places of the previous question as the resting ones.
    if (!_restingPositionsRead) {
        for (int i = 0; i < 6; ++i)
            if (MultipleChoiceOptions[i]) _restingPositions[i] = MultipleChoiceOptions[i]->Transform().AnchoredPosition();
        _restingPositionsRead = true;
    }
    RegionsGenerator* loader = RegionsGenerator::Instance;
    // The layout follows from the two topics, the option count and the loader's subtitle setting.
    // The two percentages belong to the question box and are passed only here.
    MultipleChoiceLayout layout = MultipleChoiceLayout::For(
        IdOf(question.Topic()), IdOf(question.OptionTopic()), NumberOfOptions(question),
        loader && loader->displayRegionSubtitleBelowMC, questionBoxSizePercentFourOptionsAds,
        questionBoxSizePercentSixOptionsAds);
    for (int i = 0; i < 6; ++i) {
        MultipleChoiceOption* option = MultipleChoiceOptions[i];
        if (!option) continue;
        // Slots without a place of their own go back to where the scene put them, so a four-option
        // question after a six-option one does not keep the smaller grid.
        Vector2 position = layout.optionPositions ? (*layout.optionPositions)[i] : _restingPositions[i];
        // Done for all six slots, used or not, so that no slot keeps the geometry of an earlier
        // question.
        option->SetLocalPosition({position.x, position.y, 0});
        Resize(&option->GetObject(), layout.optionSize);
        if (option->Parts().correctImage) Resize(ObjectOf(option->Parts().correctImage), layout.correctMarkSize);
        if (engine::ui::Text* text = option->Parts().primaryText) {
            // A maximum of 0 turns automatic sizing off and leaves the font size alone.
            // KeepWordsWhole then returns early for this text as well.
            text->SetAutoSize(layout.optionTextMaxFontSize > 0);
            // Sets the maximum anew for each question, which undoes the shrinking KeepWordsWhole
            // did for an earlier, longer word. Taking the smaller value as minimum keeps it at or
            // below the maximum.
            text->SetFontSizeRange(std::min(text->FontSizeMin(), layout.optionTextMaxFontSize), layout.optionTextMaxFontSize);
            if (layout.optionTextMaxFontSize > 0) text->SetFontSize(layout.optionTextMaxFontSize);
        }
    }
    engine::Object* box = _references.questionBox;
    if (box) {
        Vector2 at = box->Transform().AnchoredPosition();
        // Only the height comes from the layout; the horizontal position is kept. The same goes
        // for the options' parent below.
        box->Transform().SetAnchoredPosition({at.x, layout.questionBoxY});
        if (layout.questionBoxSize) Resize(box, *layout.questionBoxSize);
    }
    if (_references.optionsParent) {
        Vector2 at = _references.optionsParent->Transform().AnchoredPosition();
        _references.optionsParent->Transform().SetAnchoredPosition({at.x, layout.optionsParentY});
    }
    // An optional part that the layout leaves unset keeps its present geometry.
    if (layout.questionBoxImage && _references.questionBoxImage) {
        Place(ObjectOf(_references.questionBoxImage), layout.questionBoxImage->position);
        Resize(ObjectOf(_references.questionBoxImage), layout.questionBoxImage->size);
    }
    if (layout.questionMaskSize && _references.questionBoxMaskImage)
        Resize(ObjectOf(_references.questionBoxMaskImage), *layout.questionMaskSize);
    if (engine::ui::Text* text = _references.questionBoxText) {
        Place(ObjectOf(text), layout.questionTextBox.position);
        Resize(ObjectOf(text), layout.questionTextBox.size);
        text->SetAutoSize(true);
        // KeepWordsWhole later narrows this range for the actual question text, so the box and the
        // range have to be set before ChangeDisplayedQuestion runs.
        text->SetFontSizeRange(std::min(text->FontSizeMin(), layout.questionTextMaxFontSize), layout.questionTextMaxFontSize);
        text->SetFontSize(layout.questionTextMaxFontSize);
    }
    if (engine::ui::Text* subtitle = _references.questionSubtitleText) {
        subtitle->SetAutoSize(true);
        subtitle->SetFontSizeRange(std::min(subtitle->FontSizeMin(), layout.questionSubtitleMaxFontSize),
                                   layout.questionSubtitleMaxFontSize);
        subtitle->SetFontSize(layout.questionSubtitleMaxFontSize);
    }
}

// Each topic branch only chooses texts, pictures and flags; the code after them applies the result
// to every part. A part the current topic does not use is thus switched off and cannot stay on
// from the previous question. Needs a question with both a topic and a region.
void MultipleChoiceQuiz::ChangeDisplayedQuestion(const ::Question& question) {
    const SceneReferences& r = _references;
    const Topic& topic = *question.Topic();
    const Region& region = *question.Region();
    const std::string& id = topic.Id();
    engine::ui::Image* background = r.questionBox ? r.questionBox->GetComponent<engine::ui::Image>() : nullptr;

    if (r.questionSubtitleText) {
        UseSpriteOf(r.questionSubtitleText, topic);
        r.questionSubtitleText->SetColor(MultipleChoiceOption::SubtitleColor());
        r.questionSubtitleText->SetText(SubtitleFor(topic, region));
    }
    std::string boxText;
    // These defaults fit a text question: card and subtitle on, picture parts off. A topic without
    // a branch below keeps them and shows an empty text.
    bool subtitleShown = true, backgroundOn = true, maskOn = false, boxImageOn = false, overlayOn = false;
    std::shared_ptr<engine::Sprite> picture, overlay;
    if (id == "name") {
        boxText = region.hasAssociatedRegion ? Utilities::AddAssociatedRegionToRegionNameString(region, false, true)
                                             : region.RegionNameString();
    } else if (id == "capitalName" || id == "largestCityName") {
        boxText = CityName(id == "capitalName" ? region.capital : region.largestCity);
    } else if (id == "twoLetterCode") {
        boxText = Utilities::RemoveBracketedText(region.Code());
    } else if (id == "birdImg" || id == "flowerImg") {
        // The bird or flower may be absent for a region, which leaves the text empty and the
        // picture null while the picture parts are still switched on.
        const RegionAttribute* creature = id == "birdImg" ? region.officialBird : region.officialFlower;
        boxText = creature ? CityName(*creature) : std::string();
        picture = creature ? creature->image : nullptr;
        maskOn = boxImageOn = true;
        backgroundOn = subtitleShown = false;
    } else if (id == "flagImg" || id == "shieldImg") {
        const RegionAttribute& attribute = id == "flagImg" ? region.flag : region.shield;
        picture = attribute.image;
        overlay = attribute.overlay;
        maskOn = boxImageOn = true;
        // Not each flag or shield has an overlay, so its image is shown only when there is a
        // sprite for it.
        overlayOn = overlay != nullptr;
        backgroundOn = subtitleShown = false;
    } else if (id == "mapImg") {
        maskOn = true;
        subtitleShown = false;
        // Paints the asked region on the map. DisplayQuestionSteps resets the colours before this
        // call, so that the previous question's region does not stay marked.
        if (IMapController* map = QuestionMap())
            map->ChangeRegionAppearance(question.Region(), MapReferences::Instance().yellowRegionAppearance, false);
    }
    if (r.questionBoxText) {
        r.questionBoxText->SetText(boxText);
        r.questionBoxText->SetColor(engine::Color::White());
        r.questionBoxText->SetMaterialName(r.outlinedPrimaryTextMaterial);
        // Comes last because the fitting measures the final text in its final material, and an
        // outline material may differ from the plain one.
        KeepWordsWhole(r.questionBoxText);
    }
    if (background) background->SetEnabled(backgroundOn);
    if (r.questionBoxMaskImage) {
        // For pictures the object is active while its image and mask components are off; for the
        // map all three are on.
        r.questionBoxMaskImage->GetObject().SetActive(maskOn);
        // Only the map is cut to the box; pictures may reach past it.
        r.questionBoxMaskImage->SetEnabled(id == "mapImg");
        if (auto* mask = r.questionBoxMaskImage->GetObject().GetComponent<engine::ui::Mask>()) mask->SetEnabled(id == "mapImg");
    }
    if (r.questionBoxImage) {
        r.questionBoxImage->GetObject().SetActive(boxImageOn);
        r.questionBoxImage->SetEnabled(boxImageOn);
        if (boxImageOn) r.questionBoxImage->SetSprite(picture);
    }
    if (r.questionBoxOverlayImage) {
        r.questionBoxOverlayImage->GetObject().SetActive(overlayOn);
        r.questionBoxOverlayImage->SetEnabled(overlayOn);
        if (overlayOn) r.questionBoxOverlayImage->SetSprite(overlay);
    }
    if (r.questionSubtitle) {
        r.questionSubtitle->SetActive(subtitleShown);
        // The position depends on the question text, so it is worked out again for each question
        // after the text is known.
        Place(r.questionSubtitle, MultipleChoiceLayout::QuestionSubtitlePosition(boxText));
        // A long word after its symbol shrinks rather than run off the card.
        Vector2 size = MultipleChoiceLayout::QuestionSubtitleSize;
        // Leaves 50 units of the card's width free: on a card 300 wide the subtitle gets at most
        // 250.
        if (r.questionBox) size.x = std::min(size.x, r.questionBox->Transform().SizeDelta().x - 50);
        Resize(r.questionSubtitle, size);
    }
}

// Runs after the slots have their regions, since both the subtitles and their visibility depend on
// them. Only the answer text and option subtitle values of this layout are used, so the question
// box percentages are left out.
void MultipleChoiceQuiz::SetAnswerTexts(const ::Question& question) {
    const Topic& topic = *question.OptionTopic();
    RegionsGenerator* loader = RegionsGenerator::Instance;
    MultipleChoiceLayout layout = MultipleChoiceLayout::For(IdOf(question.Topic()), topic.Id(), NumberOfOptions(question),
                                                            loader && loader->displayRegionSubtitleBelowMC);
    for (MultipleChoiceOption* option : MultipleChoiceOptions) {
        if (!option) continue;
        if (engine::ui::Text* text = option->Parts().primaryText) {
            Place(ObjectOf(text), layout.answerText.position);
            Resize(ObjectOf(text), layout.answerText.size);
            text->SetColor(layout.answerText.outlined ? engine::Color::White() : engine::Color::Black());
            text->SetMaterialName(layout.answerText.outlined ? _references.outlinedPrimaryTextMaterial
                                                             : _references.primaryTextMaterial);
            text->SetAlignment(layout.answerText.alignment);
            // Has to follow the resize and the material change above, because it compares the
            // word's width with the box's width.
            KeepWordsWhole(text);
        }
        if (engine::ui::Text* subtitle = option->Parts().subtitleText) {
            // An unused slot has no region and therefore no subtitle, even if the layout shows
            // subtitles.
            subtitle->GetObject().SetActive(layout.optionSubtitleShown && option->Region());
            if (layout.optionSubtitleShown && option->Region()) {
                UseSpriteOf(subtitle, topic);
                subtitle->SetText(SubtitleFor(topic, *option->Region()));
            }
        }
    }
}

// Shows the one subtitle that speaks for all the options. The layout has three outcomes: hidden
// switches it off, shown fills and fades it in, and anything else leaves the object as it is.
void MultipleChoiceQuiz::ShowAnswerSubtitle(const ::Question& question) {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    MultipleChoiceLayout layout = MultipleChoiceLayout::For(IdOf(question.Topic()), IdOf(question.OptionTopic()),
                                                            NumberOfOptions(question),
                                                            loader && loader->displayRegionSubtitleBelowMC);
    engine::Object* subtitle = _references.answerSubtitle;
    if (!subtitle) return;
    if (layout.answerSubtitle == MultipleChoiceLayout::AnswerSubtitle::Hidden) {
        subtitle->SetActive(false);
        return;
    }
    if (layout.answerSubtitle != MultipleChoiceLayout::AnswerSubtitle::Shown) return;
    const Topic& topic = *question.OptionTopic();
    MultipleChoiceOption* first = MultipleChoiceOptions[0];
    if (engine::ui::Text* text = _references.answerSubtitleText) {
        UseSpriteOf(text, topic);
        // The first option's region supplies the word, which matters for names, where the word is
        // the kind of region. Without such a region the topic's general subtitle is used.
        text->SetText(first && first->Region() ? SubtitleFor(topic, *first->Region())
                                               : WithoutMissingSymbol(topic, topic.SubtitleString()));
    }
    Vector2 at = subtitle->Transform().AnchoredPosition();
    subtitle->Transform().SetAnchoredPosition({at.x, layout.answerSubtitleY});
    // The object must be active before the fade, which returns at once for a text that is not
    // active in the hierarchy.
    subtitle->SetActive(true);
    FadeAnswerSubtitleInOut(true);
}

// Fades between the subtitle colour and the same colour at zero alpha, so the hue stays the same.
// The fade runs on its own and the caller does not wait for it.
void MultipleChoiceQuiz::FadeAnswerSubtitleInOut(bool isFadeIn) {
    engine::ui::Text* text = _references.answerSubtitleText;
    if (!text || !text->GetObject().ActiveInHierarchy()) return;
    engine::Color shown = AnswerSubtitleColor;
    engine::Color hidden = shown.WithAlpha(0);
    StartRoutine(Transitions::TextColorLerp(&text->GetObject(), isFadeIn ? hidden : shown, isFadeIn ? shown : hidden, 5));
}

// The steps are a static routine that holds the quiz and the question by pointer, so both must
// outlive the routine and its waits.
engine::Routine MultipleChoiceQuiz::DisplayQuestion(::Question& question) { return DisplayQuestionSteps(this, &question); }

engine::Routine MultipleChoiceQuiz::DisplayQuestionSteps(MultipleChoiceQuiz* quiz, ::Question* question) {
    GameController* game = GameController::Instance;
    if (game) game->OnNewMCQuestion.Invoke();
    const SceneReferences& r = quiz->_references;
    // Sizes and font ranges have to be set before ChangeDisplayedQuestion fits the text to them.
    quiz->LayOut(*question);
    bool mapQuestion = IdOf(question->Topic()) == "mapImg";
    IMapController* questionMap = QuestionMap();
    if (mapQuestion && questionMap) {
        questionMap->SetCurrentRegionGroup(quiz->SelectedLevel() ? quiz->SelectedLevel()->RegionGroup() : nullptr);
        questionMap->ResetRegionColors();
    }
    quiz->ChangeDisplayedQuestion(*question);
    if (mapQuestion && questionMap) {
        // Starts from the wide view without an animation. A zoom onto a small region follows in
        // OptionSetUp, once the options are in.
        questionMap->ZoomInstant(question->Region()->zoomOutParameters);
    } else if (r.questionBoxImage) {
        Place(&r.questionBoxImage->GetObject(), {0, 0});
        r.questionBoxImage->GetObject().Transform().SetLocalScale(engine::Vector3::One());
    }
    // The verdict on a picture question fades this overlay to alpha 0, so the next question has to
    // make it opaque again.
    if (r.questionBoxOverlayImage) r.questionBoxOverlayImage->SetColor(engine::Color::White());
    // Started without waiting, so the card slides in while the old options are hidden and the
    // pause below runs.
    if (r.questionBox) quiz->StartRoutine(quiz->QuestionElementMoveLeft(r.questionBox, true, 4));
    quiz->HideAllOptions();
    // Stays off until ShowAnswerSubtitle has set its text and place for the new options.
    if (r.answerSubtitle) r.answerSubtitle->SetActive(false);
    if (r.questionBoxMagnifyImage) r.questionBoxMagnifyImage->GetObject().SetActive(mapQuestion);
    co_await engine::WaitSeconds{0.15f};
    co_await OptionSetUp(quiz, question);
}

// Needs the layout from DisplayQuestionSteps. Regions come first, then texts, then map views, so
// that an option is complete before its TransitionIn makes it appear.
engine::Routine MultipleChoiceQuiz::OptionSetUp(MultipleChoiceQuiz* quiz, ::Question* question) {
    const SceneReferences& r = quiz->_references;
    const std::string& optionTopic = IdOf(question->OptionTopic());
    bool mapOptions = optionTopic == "mapImg";
    // Brings the option overlays back to opaque white before new flags, shields or other pictures
    // are shown.
    if (MultipleChoiceLayout::IsPictureTopic(optionTopic))
        for (engine::ui::Image* overlay : r.mcOptsImgOverlays)
            if (overlay) overlay->SetColor(engine::Color::White());

    const std::vector<Region*>& regions = question->Options();
    int n = quiz->NumberOfOptions(*question);
    MapReferences& maps = MapReferences::Instance();
    for (int i = 0; i < 6; ++i) {
        MultipleChoiceOption* option = quiz->MultipleChoiceOptions[i];
        if (!option) continue;
        // Slots past the option count, or past a shorter list of regions, get null. This clears
        // the regions of an earlier six-option question, so GetOptionByRegion cannot find a stale
        // one.
        Region* region = i < n && i < static_cast<int>(regions.size()) ? regions[i] : nullptr;
        option->SetRegion(region);
        if (mapOptions && region)
            if (IMapController* map = quiz->OptionMap(i)) {
                map->SetCurrentRegionGroup(quiz->SelectedLevel() ? quiz->SelectedLevel()->RegionGroup() : nullptr);
                // Reset first, then paint, so that just the slot's own region stands out.
                map->ResetRegionColors();
                map->ChangeRegionAppearance(region, maps.yellowRegionAppearance, false);
            }
    }
    quiz->SetAnswerTexts(*question);
    if (mapOptions)
        for (int i = 0; i < 4; ++i)
            if (IMapController* map = quiz->OptionMap(i); map && quiz->MultipleChoiceOptions[i]->Region())
                map->ZoomInstant(quiz->MultipleChoiceOptions[i]->Region()->zoomOutParameters);

    for (MultipleChoiceOption* option : quiz->ActiveOptions()) {
        if (!option->Region()) continue;
        option->TransitionIn();
        // Staggers the entrances: four options take 0.2 seconds in all, six take 0.3.
        co_await engine::WaitSeconds{0.05f};
    }
    quiz->ShowAnswerSubtitle(*question);

    RegionsGenerator* loader = RegionsGenerator::Instance;
    bool alwaysZoom = loader && loader->AlwaysAutoZoomMultipleChoice();
    // The question map zooms in for a small region, or for any region if the loader asks for it.
    // The zoom runs beside the remaining steps.
    if (IdOf(question->Topic()) == "mapImg" && (alwaysZoom || question->Region()->IsSmall))
        if (IMapController* map = QuestionMap()) quiz->StartRoutine(map->ZoomLerp(question->Region()->zoomInParameters, true));

    co_await engine::WaitSeconds{0.1f};
    if (mapOptions)
        for (MultipleChoiceOption* option : quiz->ActiveOptions())
            if (option->Region() && option->GetObject().ActiveInHierarchy()) option->StartRoutine(option->AutoZoom());
}

engine::Routine MultipleChoiceQuiz::DisplayAnswer(::Question& question) { return DisplayAnswerSteps(this, &question); }

// Waits for the whole verdict and for the card to slide out before it ends, so whoever awaits it
// can go on to the next question.
engine::Routine MultipleChoiceQuiz::DisplayAnswerSteps(MultipleChoiceQuiz* quiz, ::Question* question) {
    MultipleChoiceOption* selected = quiz->GetOptionByRegion(question->SelectedRegion());
    MultipleChoiceOption* correct = quiz->GetOptionByRegion(question->Region());
    if (selected && question->Topic()) {
        std::vector<MultipleChoiceOption*> alike = quiz->GetOptionsByText(*question->Topic(), *question->Region());
        // An option with the same value as the asked region is accepted as the right one. If the
        // asked region is in slot 0 and the player picks slot 2 with the same text, correct moves
        // to slot 2 and the answer counts. Equal pointers are the sign of a right answer from here
        // on.
        if (std::find(alike.begin(), alike.end(), selected) != alike.end()) correct = selected;
    }
    if (!selected || !correct) co_return;  // a selection that is no option on screen cannot be judged
    bool isCorrect = selected == correct;
    // Passes the region of the accepted option, which can differ from the asked region when both
    // share a value.
    quiz->UpdateScore(*question, *correct->Region(), isCorrect);
    co_await ShowCorrectAnswerSteps(quiz, question, selected, correct);
    if (quiz->_references.questionBox) co_await quiz->QuestionElementMoveLeft(quiz->_references.questionBox, false, 4);
    co_await engine::WaitSeconds{0.1f};
}

engine::Routine MultipleChoiceQuiz::ShowCorrectAnswer(::Question& question, MultipleChoiceOption* selectedOption,
                                                      MultipleChoiceOption* correctOption) {
    return ShowCorrectAnswerSteps(this, &question, selectedOption, correctOption);
}

// Plays the verdict in stages: reveal, shrink the selected option, colour and mark, bounce or
// shake, then send the options out. Both options must be non-null, and the same pointer for both
// means a right answer.
engine::Routine MultipleChoiceQuiz::ShowCorrectAnswerSteps(MultipleChoiceQuiz* quiz, ::Question* question,
                                                           MultipleChoiceOption* selected, MultipleChoiceOption* correct) {
    const Topic* optionTopic = question->OptionTopic();
    const std::string& optionId = IdOf(optionTopic);
    const std::string& questionId = IdOf(question->Topic());
    bool mapOptions = optionId == "mapImg";
    bool marks = optionTopic && optionTopic->ShowCorrectIncorrectImage();
    bool isCorrect = selected == correct;
    const GamePalette& palette = GamePalette::Current();
    // Pictures that always had their marks keep them; the other palettes mark every answer.
    bool badges = !marks && palette.marksEveryAnswer;
    engine::Object* selectedObject = &selected->GetObject();
    engine::Object* correctObject = &correct->GetObject();
    // Taken once, so the options revealed here are the same ones that are sent out at the end.
    std::vector<MultipleChoiceOption*> active = quiz->ActiveOptions();

    for (MultipleChoiceOption* option : active) {
        if (!option->GetObject().ActiveInHierarchy()) continue;
        option->FadePrimaryImage(correct);
        option->RevealObscuredContent();
    }
    // The selected option shrinks first whatever the outcome; the colours and marks appear only
    // after this has finished.
    co_await Transitions::ScaleLerp(selectedObject, 1, 0.8f, 5);
    if (MultipleChoiceLayout::IsPictureTopic(questionId) && quiz->_references.questionBoxOverlayImage &&
        quiz->_references.questionBoxOverlayImage->GetObject().ActiveInHierarchy())
        quiz->StartRoutine(Transitions::FadeImageLerp(&quiz->_references.questionBoxOverlayImage->GetObject(), 1, 0, 5,
                                                      false, false));
    // Replaces the colour but keeps the fader's present alpha, which FadeMapFader then takes from
    // 1 to 0.7. The tint thus lies over the map without covering it fully.
    auto tintFader = [](MultipleChoiceOption* option, engine::Color color) {
        if (engine::ui::Image* fader = option->Parts().mapFaderImage) fader->SetColor(color.WithAlpha(fader->GetColor().a));
        option->FadeMapFader(1, 0.7f, 5);
    };
    // A wrong answer gets two badges, one on the right option and one on the selected one. A right
    // answer gets one.
    if (badges) {
        correct->ShowBadge(true);
        if (!isCorrect) selected->ShowBadge(false);
    }
    if (isCorrect) {
        if (mapOptions) tintFader(selected, palette.rightLight);
        if (marks) correct->ShowAsCorrect();
    } else {
        if (mapOptions) tintFader(selected, palette.wrongLight);
        if (marks) {
            selected->ShowAsIncorrect();
            correct->ShowAsCorrect();
        }
        // Shakes from the option's present tilt, not from zero: an option at 3 degrees swings
        // between 3 and 10.
        float z = selectedObject->Transform().LocalEulerAngles().z;
        quiz->StartRoutine(Transitions::ShakeLerp(selectedObject, z, z + 7, 10));
        quiz->StartRoutine(
            Transitions::ImageColorLerp(selectedObject, MultipleChoiceOption::OptionButtonColor, palette.wrongLight, 5));
        if (mapOptions) tintFader(correct, palette.rightLight);
    }
    // Runs for both outcomes. With a right answer this is the selected option itself, which is why
    // the wrong colour is started only in the branch above.
    quiz->StartRoutine(Transitions::ImageColorLerp(correctObject, MultipleChoiceOption::OptionButtonColor, palette.rightLight, 5));
    // The scales chain without a jump, each step starting where the last one ended: 0.8, 1.2, 0.9,
    // 1 for a right answer, and 0.8 straight back to 1 for a wrong one.
    co_await Transitions::ScaleLerp(selectedObject, 0.8f, isCorrect ? 1.2f : 1.f, 7);
    if (isCorrect) {
        co_await Transitions::ScaleLerp(selectedObject, 1.2f, 0.9f, 7);
        co_await Transitions::ScaleLerp(selectedObject, 0.9f, 1, 10);
        // Store capture keeps a right answer on screen for its screenshot.
        co_await engine::WaitSeconds{quiz->IsAutoPlaying() && AllowsScreenshots() ? 1.f : 0.05f};
        if (marks) correct->HideCorrectImage();
    } else {
        // After a wrong answer the right option pulses to draw the eye, starting from and
        // returning to scale 1.
        co_await Transitions::ScaleLerp(correctObject, 1, 1.1f, 6);
        co_await Transitions::RepeatScaleLerp(correctObject, 1.1f, 0.9f, 2, 2);
        co_await Transitions::ScaleLerp(correctObject, 1.1f, 1, 4);
        if (marks) {
            selected->HideCorrectImage();
            correct->HideCorrectImage();
        }
    }
    // The index counts from 0, so in a level of 10 questions this holds at index 9. The last
    // answer of an automatic run stays for one more second.
    if (quiz->IsAutoPlaying() && quiz->SelectedLevel() && question->Index() >= quiz->SelectedLevel()->NumberOfQuestions() - 1)
        co_await engine::WaitSeconds{1};
    for (MultipleChoiceOption* option : active) option->TransitionOut();
    RegionsGenerator* loader = RegionsGenerator::Instance;
    // These are the option topics whose shared subtitle is faded out with the options. If the
    // subtitle is not on screen, the call returns without doing anything.
    if (optionId == "shieldImg" || optionId == "mapImg" || optionId == "flagImg" || optionId == "twoLetterCode" ||
        MultipleChoiceLayout::IsCreatureTopic(optionId) ||
        (optionId == "name" && loader && loader->displayRegionSubtitleBelowMC))
        quiz->FadeAnswerSubtitleInOut(false);
    // Gives the transitions started above time to play before the question card leaves.
    co_await engine::WaitSeconds{0.2f};
}

engine::Routine MultipleChoiceQuiz::AutoSubmitAnswer() { return AutoSubmitSteps(this); }

// Store capture: the pauses a viewer needs, a clean view for the screenshot of the answer options,
// then the right answer and, a second later, the screenshot of the question.
engine::Routine MultipleChoiceQuiz::AutoSubmitSteps(MultipleChoiceQuiz* quiz) {
    co_await engine::WaitSeconds{0.7f};
    ::Question* question = quiz->Question();
    if (!question) co_return;
    const std::string& optionTopic = IdOf(question->OptionTopic());
    const std::string& questionTopic = IdOf(question->Topic());
    bool screenshots = AllowsScreenshots();
    bool tarnovelle = platform::DeviceInfo::Current().productName == "Tarnovelle";
    // Starts the zoom without waiting for it, so callers add a pause before they take a picture.
    // It does nothing unless the question is a map.
    auto zoomQuestionMap = [quiz, question, &questionTopic] {
        if (questionTopic != "mapImg") return;
        if (IMapController* map = QuestionMap()) quiz->StartRoutine(map->ZoomLerp(question->Region()->zoomInParameters, true));
    };
    if (optionTopic == "mapImg") {
        RegionsGenerator* loader = RegionsGenerator::Instance;
        bool anySmall = loader && loader->AlwaysAutoZoomMultipleChoice();
        for (MultipleChoiceOption* option : quiz->ActiveOptions())
            if (option->Region() && option->Region()->IsSmall) anySmall = true;
        // Maps with small regions zoom in by themselves, so they get a second pause, 1.4 seconds
        // in all before anything else happens.
        if (anySmall) co_await engine::WaitSeconds{0.7f};
        if (screenshots) {
            zoomQuestionMap();
            co_await engine::WaitSeconds{0.75f};
            // The options show their whole regions in the picture.
            for (int slot = 0; slot < 4; ++slot) {
                IMapController* map = quiz->OptionMap(slot);
                Region* region = quiz->MultipleChoiceOptions[slot] ? quiz->MultipleChoiceOptions[slot]->Region() : nullptr;
                // Only maps that are zoomed in at this moment are moved back to the wide view; the
                // pause after the loop lets them arrive before the capture.
                if (map && region && map->IsZoomed()) quiz->StartRoutine(map->ZoomLerp(region->zoomOutParameters, true));
            }
            co_await engine::WaitSeconds{1.5f};
            CaptureScreenshot("MC_MapImg_Answer");
        }
    } else if (screenshots) {
        zoomQuestionMap();
        co_await engine::WaitSeconds{0.75f};
        if (optionTopic == "birdImg") CaptureScreenshot("MC_Bird_Answer");
        // For this one product the shield question is captured before the answer is given; for the
        // others it is captured after the answer, at the end. The two conditions exclude each
        // other, so it is not taken twice.
        if (questionTopic == "shieldImg" && tarnovelle) CaptureScreenshot("MC_Shield_Question");
        if (optionTopic == "flagImg") {
            CaptureScreenshot("MC_Flag_Answer");
            co_await engine::WaitSeconds{0.1f};
        }
    }
    // Sets the right region on the question directly instead of clicking an option. This happens
    // even when no screenshots are allowed, so the run goes on.
    question->SetSelectedRegion(question->Region());
    if (!screenshots) co_return;
    co_await engine::WaitSeconds{1};
    // Map and bird options end here, so these questions give no picture of the answered question.
    if (optionTopic == "mapImg" || optionTopic == "birdImg") co_return;
    if (questionTopic == "flagImg") CaptureScreenshot("MC_Flag_Question");
    else if (questionTopic == "capitalName") CaptureScreenshot("MC_Capital_Question");
    else if (questionTopic == "shieldImg" && !tarnovelle) CaptureScreenshot("MC_Shield_Question");
    else if (questionTopic == "mapImg") CaptureScreenshot("MC_Map_Question");
}
