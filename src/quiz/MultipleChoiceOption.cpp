/*
 * Shows one answer slot of the multiple-choice screen and turns a click on it into the selected
 * region of the current question. SetRegion fills the slot according to the question's option
 * topic, TransitionIn and TransitionOut animate the parts that topic uses, the mark and badge
 * methods show the verdict, and Hide empties the slot again. The topic is read afresh from the
 * selected quiz at each step, so the question must stay current while its options are filled and
 * animated. Animations are started and not waited for.
 */
#include "quiz/MultipleChoiceOption.h"

#include "core/GameController.h"
#include "core/GameColor.h"
#include "core/Region.h"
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
#include "quiz/Question.h"
#include "quiz/Quiz.h"
#include "ui/Transitions.h"

namespace {

// A null topic matches nothing, so without a current question the topic branches in this code are
// simply skipped.
bool Is(const Topic* topic, const char* id) { return topic && topic->Id() == id; }
bool IsCreature(const Topic* topic) { return Is(topic, "birdImg") || Is(topic, "flowerImg"); }
bool IsPicture(const Topic* topic) { return Is(topic, "flagImg") || Is(topic, "shieldImg"); }
bool IsNameOrCity(const Topic* topic) {
    return Is(topic, "name") || Is(topic, "capitalName") || Is(topic, "largestCityName");
}

// Serves birds and flowers as well as cities; an attribute without a name gives an empty text.
std::string CityName(const RegionAttribute& city) { return city.name ? city.name->GetString() : std::string(); }

// Lets a fade start from the opacity an earlier one left, instead of jumping to full first. A
// missing graphic counts as 0.
float AlphaOf(engine::ui::Graphic* graphic) { return graphic ? graphic->GetColor().a : 0; }
engine::Object* ObjectOf(engine::Component* component) { return component ? &component->GetObject() : nullptr; }

}  // namespace

// Index 0 is the first option. Only four maps exist, so the fifth and sixth slots get null and
// callers must test for it.
IMapController* MultipleChoiceOption::MapController() const {
    MapReferences& maps = MapReferences::Instance();
    switch (_references.index) {
        case 0: return maps.option1MapController;
        case 1: return maps.option2MapController;
        case 2: return maps.option3MapController;
        case 3: return maps.option4MapController;
        default: return nullptr;
    }
}

engine::Color MultipleChoiceOption::SubtitleColor() {
    return RegionsGenerator::AreSymbolsColorized ? GameColor::SubtitleColor : GameColor::GreySubtitleColor;
}

const Topic* MultipleChoiceOption::OptionTopic() {
    Quiz* quiz = Quiz::Selected();
    ::Question* question = quiz ? quiz->Question() : nullptr;
    return question ? question->OptionTopic() : nullptr;
}

void MultipleChoiceOption::Start() {
    if (_references.button) _references.button->OnClick().Add([this] { Click(); });
    if (_references.magnifyButton)
        _references.magnifyButton->OnClick().Add([this] {
            // Hide clears the region, so an emptied slot has nothing to zoom to.
            if (IMapController* map = MapController(); map && _region) map->ClickZoom(_region);
        });
    // An option brought in before its first frame keeps what it was given.
    if (_restingStateRead) return;
    ReadRestingState();
    Hide();
}

// Must run before the first TransitionIn, which turns the slot from 0 to this angle; reading it in
// mid-turn would keep a passing angle as the resting one. The flag makes Start and SetRegion read
// it once between them.
void MultipleChoiceOption::ReadRestingState() {
    _rotation = Transform().LocalEulerAngles().z;
    _restingStateRead = true;
}

// Only passes the region on; judging it is left to the question. Does nothing on an emptied slot.
void MultipleChoiceOption::Click() {
    Quiz* quiz = Quiz::Selected();
    if (quiz && quiz->Question() && _region) quiz->Question()->SetSelectedRegion(_region);
}

// The slot is placed in two dimensions and z is dropped.
void MultipleChoiceOption::SetLocalPosition(engine::Vector3 position) {
    Transform().SetAnchoredPosition({position.x, position.y});
}

// Returns the slot to blank. UpdateRegion only switches on what its topic needs, so whatever
// stayed on here would show through: after a flag question, the flag would still sit in a slot
// that now shows a name.
void MultipleChoiceOption::Hide() {
    for (engine::ui::Image* image : {_references.buttonImage, _references.correctImage, _references.primaryImage,
                                     _references.overlayImage, _references.maskImage, _references.mapFaderImage,
                                     _references.badgeImage})
        if (image) image->SetEnabled(false);
    if (_references.primaryText) _references.primaryText->SetText("");
    if (_references.magnifyObject) _references.magnifyObject->SetActive(false);
    if (_references.overlayImage) _references.overlayImage->GetObject().SetActive(false);
    if (_references.primaryImage) {
        engine::Object& primary = _references.primaryImage->GetObject();
        primary.SetActive(false);
        primary.Transform().SetAnchoredPosition({0, 0});
        primary.Transform().SetLocalScale(engine::Vector3::One());
    }
    // Only map options switch the mask on; left on, it would go on clipping the next topic's
    // content.
    if (_references.maskImage)
        if (auto* mask = _references.maskImage->GetObject().GetComponent<engine::ui::Mask>()) mask->SetEnabled(false);
    GetObject().SetActive(false);
    if (_references.buttonImage) _references.buttonImage->SetColor(OptionButtonColor);
    // From here on Click and the magnifier do nothing until SetRegion gives a new region.
    _region = nullptr;
    if (IMapController* map = MapController()) map->FadeInstant(0);
}

// May be called before Start, hence the check of the resting state. A null region clears the
// stored one but leaves what is drawn; Hide is the call that blanks the slot. The slot becomes
// visible only with TransitionIn.
void MultipleChoiceOption::SetRegion(::Region* region) {
    if (!_restingStateRead) ReadRestingState();
    _region = region;
    // Hide disables the badge's image but not its object, so the object is switched off here;
    // ShowBadge turns both back on.
    if (_references.badgeImage) _references.badgeImage->GetObject().SetActive(false);
    if (region) UpdateRegion(region);
}

// Expects a slot blanked by Hide, since it adds content and removes none. Without a topic nothing
// is drawn, though the region is already stored and can be clicked. An id that matches no branch
// also leaves the slot blank.
void MultipleChoiceOption::UpdateRegion(::Region* region) {
    const Topic* topic = OptionTopic();
    if (!topic) return;
    const References& r = _references;
    auto setText = [&r](std::string text) {
        if (r.primaryText) r.primaryText->SetText(std::move(text));
    };
    auto enable = [](engine::ui::Image* image) {
        if (image) image->SetEnabled(true);
    };
    const std::string& id = topic->Id();
    if (id == "name") {
        enable(r.buttonImage);
        setText(region->hasAssociatedRegion ? Utilities::AddAssociatedRegionToRegionNameString(*region, false, false)
                                            : region->RegionNameString());
    } else if (id == "capitalName" || id == "largestCityName") {
        enable(r.buttonImage);
        setText(CityName(id == "capitalName" ? region->capital : region->largestCity));
    } else if (id == "twoLetterCode") {
        enable(r.buttonImage);
        setText(Utilities::RemoveBracketedText(region->Code()));
    } else if (id == "mapImg") {
        // Prepares just the clipped window and the magnifier; the map itself is faded in by
        // TransitionIn.
        enable(r.maskImage);
        if (r.maskImage) {
            r.maskImage->GetObject().Transform().SetSizeDelta({500, 473});
            if (auto* mask = r.maskImage->GetObject().GetComponent<engine::ui::Mask>()) mask->SetEnabled(true);
        }
        enable(r.buttonImage);
        if (r.magnifyObject) r.magnifyObject->SetActive(true);
    } else if (id == "birdImg" || id == "flowerImg") {
        // A region may have no bird or flower: the picture then gets a null sprite and the text
        // stays empty.
        RegionAttribute* creature = id == "birdImg" ? region->officialBird : region->officialFlower;
        if (r.primaryImage) {
            r.primaryImage->SetEnabled(true);
            r.primaryImage->GetObject().SetActive(true);
            r.primaryImage->SetSprite(creature ? creature->image : nullptr);
            GameController* game = GameController::Instance;
            // Pictures are 435 wide and high when the question is a map, and 485 otherwise.
            bool mapQuestion = game && Is(game->QuizSettings().QuestionTopic, "mapImg");
            r.primaryImage->GetObject().Transform().SetSizeDelta(mapQuestion ? engine::Vector2{435, 435}
                                                                             : engine::Vector2{485, 485});
        }
        setText(creature ? CityName(*creature) : std::string());
    } else if (id == "flagImg" || id == "shieldImg") {
        const RegionAttribute& picture = id == "flagImg" ? region->flag : region->shield;
        enable(r.primaryImage);
        enable(r.overlayImage);
        if (r.primaryImage) {
            r.primaryImage->GetObject().SetActive(true);
            r.primaryImage->SetSprite(picture.image);
            r.primaryImage->GetObject().Transform().SetSizeDelta(id == "flagImg" ? engine::Vector2{500, 290}
                                                                                 : engine::Vector2{375, 375});
        }
        // Without an overlay the object stays inactive, and TransitionIn and RevealObscuredContent
        // both skip it for that reason.
        if (r.overlayImage && picture.overlay) {
            r.overlayImage->SetSprite(picture.overlay);
            r.overlayImage->GetObject().SetActive(true);
        }
    }
}

// A large region zooms by itself only when the loader asks for it on all options; a small one does
// so in any case.
bool MultipleChoiceOption::WantsAutoZoom() const {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    return (_region && _region->IsSmall) || (loader && loader->AlwaysAutoZoomMultipleChoice());
}

void MultipleChoiceOption::TransitionIn() {
    const Topic* topic = OptionTopic();
    const References& r = _references;
    // Comes first because the overlay and magnifier checks further down ask whether their objects
    // are active in the hierarchy, which needs an active parent.
    GetObject().SetActive(true);
    engine::Object* self = &GetObject();
    StartRoutine(Transitions::ScaleLerp(self, 0.4f, 1, 5));
    StartRoutine(Transitions::RotateLerp(self, 0, _rotation, 4));
    if (r.primaryText)
        StartRoutine(Transitions::FadeTextLerp(ObjectOf(r.primaryText), 0, 1, IsCreature(topic) ? 6.f : 4.f, false));
    StartRoutine(Transitions::FadeImageLerp(self, 0, 1, 5, false, false));
    if ((IsPicture(topic) || IsCreature(topic)) && r.primaryImage)
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(r.primaryImage), 0, 1, 5, false, false));
    if (Is(topic, "mapImg"))
        if (IMapController* map = MapController()) {
            if (WantsAutoZoom())
                if (engine::Object* zoomButton = map->ZoomButton()) zoomButton->Transform().SetLocalScale({0, 0, 0});
            map->Fade(0, 1, 5);
            FadeInMagnifyImage();
        }
    // Starts from the same colour at alpha 0, so only the opacity changes and the hue does not
    // shift.
    if (IsNameOrCity(topic) && r.subtitleText)
        StartRoutine(Transitions::TextColorLerp(ObjectOf(r.subtitleText), SubtitleColor().WithAlpha(0), SubtitleColor(), 5));
    if (r.overlayImage && r.overlayImage->Enabled() && r.overlayImage->GetObject().ActiveInHierarchy())
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(r.overlayImage), 0, 1, 5, false, false));
}

void MultipleChoiceOption::TransitionOut() {
    // A slot that was not used for this question has nothing to fade.
    if (!GetObject().ActiveInHierarchy()) return;
    const Topic* topic = OptionTopic();
    const References& r = _references;
    engine::Object* self = &GetObject();
    // FadePrimaryImage may have dimmed a creature's text to 0.15, so its fade starts from the
    // present alpha; starting at 1 would make it flash up before leaving. Other texts are not
    // dimmed there and start at 1.
    if (r.primaryText)
        StartRoutine(Transitions::FadeTextLerp(ObjectOf(r.primaryText), IsCreature(topic) ? AlphaOf(r.primaryText) : 1.f,
                                               0, 7, false));
    if (!IsPicture(topic)) StartRoutine(Transitions::FadeImageLerp(self, 1, 0, 5, false, false));
    StartRoutine(Transitions::ScaleLerp(self, 1, 0.75f, 5));
    if ((IsPicture(topic) || IsCreature(topic) || Is(topic, "mapImg")) && r.primaryImage &&
        r.primaryImage->GetObject().ActiveInHierarchy())
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(r.primaryImage), AlphaOf(r.primaryImage), 0, 5, false, false));
    // The map fades through its controller, and the cover that FadeMapFader may have left over it
    // fades from whatever alpha it has now.
    if (Is(topic, "mapImg")) {
        if (IMapController* map = MapController()) map->Fade(1, 0, 5);
        FadeOutMagnifyImage();
        if (r.mapFaderImage)
            StartRoutine(Transitions::FadeImageLerp(ObjectOf(r.mapFaderImage), AlphaOf(r.mapFaderImage), 0, 5, false, false));
        return;
    }
    // Starts from the present colour, because FadeSubtitle may have moved it away from the usual
    // subtitle colour.
    if (IsNameOrCity(topic) && r.subtitleText)
        StartRoutine(Transitions::TextColorLerp(ObjectOf(r.subtitleText), r.subtitleText->GetColor(),
                                                SubtitleColor().WithAlpha(0), 5));
}

void MultipleChoiceOption::ShowMark(const std::shared_ptr<engine::Sprite>& sprite) {
    const References& r = _references;
    // The outlined material remains after the mark has gone; Hide does not set it back, so the
    // text's material has to be chosen again for the next question.
    if (r.primaryText) r.primaryText->SetMaterialName(outlinedPrimaryTextMaterial);
    if (r.correctImage) {
        r.correctImage->SetEnabled(true);
        r.correctImage->SetSprite(sprite);
        // Over a map the mark stops at 0.7, so the region remains visible beneath it.
        float alpha = Is(OptionTopic(), "mapImg") ? 0.7f : 1.f;
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(r.correctImage), 0, alpha, 4, false, false));
    }
    FadeSubtitle();
}

void MultipleChoiceOption::ShowAsCorrect() {
    ShowMark(GameController::Instance ? GameController::Instance->correctWhiteImageFaded : nullptr);
}
void MultipleChoiceOption::ShowAsIncorrect() {
    ShowMark(GameController::Instance ? GameController::Instance->incorrectWhiteImageFaded : nullptr);
}

void MultipleChoiceOption::ShowBadge(bool isCorrect) {
    engine::ui::Image* badge = _references.badgeImage;
    GameController* game = GameController::Instance;
    // Without the game controller there is no sprite to show, so the badge stays off.
    if (!badge || !game) return;
    badge->SetSprite(isCorrect ? game->correctBadge : game->incorrectBadge);
    badge->SetEnabled(true);
    badge->GetObject().SetActive(true);
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(badge), 0, 1, 4, false, false));
}

// Applies only with coloured symbols: the subtitle then goes to black at 59 percent opacity from
// whatever colour it has now.
void MultipleChoiceOption::FadeSubtitle() {
    if (!RegionsGenerator::AreSymbolsColorized || !_references.subtitleText) return;
    StartRoutine(Transitions::TextColorLerp(ObjectOf(_references.subtitleText), _references.subtitleText->GetColor(),
                                            engine::Color{0, 0, 0, 0.59f}, 5));
}

// Only fades the mark out; its image stays enabled, fully transparent, until Hide switches it off.
void MultipleChoiceOption::HideCorrectImage() {
    if (!_references.correctImage) return;
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(_references.correctImage), AlphaOf(_references.correctImage), 0, 5,
                                            false, false));
}

void MultipleChoiceOption::FadeInMagnifyImage() {
    // The magnifier's object is activated for map options and deactivated by Hide, so this check
    // keeps the fade off slots that show no magnifier.
    if (_references.magnifyImage && _references.magnifyImage->GetObject().ActiveInHierarchy())
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(_references.magnifyImage), 0, 1, 5, false, false));
}

void MultipleChoiceOption::FadeOutMagnifyImage() {
    if (_references.magnifyImage && _references.magnifyImage->GetObject().ActiveInHierarchy())
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(_references.magnifyImage), 1, 0, 5, false, false));
}

// The alphas describe how visible the map is, while the fader covers it, so they are inverted.
// Going from 1 to 0.25 moves the fader from 0 to 0.75, which leaves the map a quarter visible.
void MultipleChoiceOption::FadeMapFader(float startAlpha, float endAlpha, float speed) {
    if (!_references.mapFaderImage) return;
    _references.mapFaderImage->SetEnabled(true);
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(_references.mapFaderImage), 1 - startAlpha, 1 - endAlpha, speed,
                                            false, false));
}

// Meant to be called on each option with the same correct one, which keeps its full strength while
// the others drop to 0.15. With null, every option called is dimmed.
void MultipleChoiceOption::FadePrimaryImage(const MultipleChoiceOption* correctOption) {
    if (correctOption == this) return;
    const Topic* topic = OptionTopic();
    if (!IsPicture(topic) && !IsCreature(topic)) return;
    if (_references.primaryImage && _references.primaryImage->GetObject().ActiveInHierarchy())
        StartRoutine(Transitions::FadeImageLerp(ObjectOf(_references.primaryImage), 1, 0.15f, 2, false, false));
    if (IsCreature(topic) && _references.primaryText)
        StartRoutine(Transitions::FadeTextLerp(ObjectOf(_references.primaryText), 1, 0.15f, 3, false));
}

void MultipleChoiceOption::RevealObscuredContent() {
    const Topic* topic = OptionTopic();
    // Each topic has its own flag: outlines among the flags do not uncover a shield. Fading out
    // the overlay shows the picture beneath it.
    bool outlined = (RegionsGenerator::containsShieldOutlines && Is(topic, "shieldImg")) ||
                    (RegionsGenerator::containsFlagOutlines && Is(topic, "flagImg"));
    if (!outlined || !_references.overlayImage || !_references.overlayImage->GetObject().ActiveInHierarchy()) return;
    StartRoutine(Transitions::FadeImageLerp(ObjectOf(_references.overlayImage), 1, 0, 4, false, false));
}

engine::Routine MultipleChoiceOption::AutoZoom() { return AutoZoomSteps(this); }

engine::Routine MultipleChoiceOption::AutoZoomSteps(MultipleChoiceOption* option) {
    co_await engine::WaitSeconds{0.15f};
    // Map and region are read after the wait, so an option hidden in the meantime has no region
    // left and does not zoom.
    IMapController* map = option->MapController();
    // The zoom runs on its own, so a caller waiting for this routine waits about 0.15 seconds and
    // not for the whole zoom.
    if (map && option->_region && option->WantsAutoZoom())
        option->StartRoutine(map->ZoomLerp(option->_region->zoomInParameters, true));
}
