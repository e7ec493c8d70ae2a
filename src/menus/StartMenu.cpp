/*
 * Turns the pages of two scrollers into a game mode and a quiz, stores both in the shared quiz
 * settings and picks the menu that follows. Configure takes the scene's objects, Awake ties page
 * loading, page saving and the arrow preview to showing and hiding, and InitializeTemplates adds
 * the thumbnail and example cards once the loader has them. Both previews are endless routines
 * held by a handle, and each start stops the previous run first.
 */
#include "menus/StartMenu.h"

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/PreferenceKey.h"
#include "core/Region.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/MenuController.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "quiz/QuizSettings.h"
#include "ui/BackgroundController.h"
#include "ui/ScrollSnapRect.h"

namespace {

// The first two images on or below a card show the example pair.
void SetFirstTwoImages(engine::Object* card, const std::shared_ptr<engine::Sprite>& first,
                       const std::shared_ptr<engine::Sprite>& second) {
    // Missing cards are skipped, and a card with a single image shows only the first of the pair.
    if (!card) return;
    std::vector<engine::ui::Image*> images = card->GetComponentsInChildren<engine::ui::Image>(true);
    if (images.size() > 0) images[0]->SetSprite(first);
    if (images.size() > 1) images[1]->SetSprite(second);
}

// Sets the text on the first TranslatedText on or below the card, and refreshes it at once so the
// new translation shows.
void SetCardTranslation(engine::Object* card, const Translation* translation) {
    if (!card) return;
    if (auto* text = card->GetComponentInChildren<TranslatedText>(true)) {
        text->SetTranslation(translation);
        text->UpdateText();
    }
}

// A paging view is prepared on its first show, once its pages exist.
void PrepareScroller(ScrollSnapRect* scroller) {
    if (scroller && !scroller->ScrollView()) scroller->DelayedStart();
}

}  // namespace

void StartMenu::Configure(const SceneReferences& r) {
    _continueButton = r.continueButton;
    _findOnMapOption = r.findOnMapOption;
    _gameTypeScroller = r.gameTypeScroller;
    _GameModeScroller = r.gameModeScroller;
    _multipleChoiceStaticQuestionMark = r.multipleChoiceStaticQuestionMark;
    _multipleChoiceParent = r.multipleChoiceParent;
    _multipleChoiceMap = r.multipleChoiceMap;
    _multipleChoiceRegionName = r.multipleChoiceRegionName;
    _multipleChoiceFlags = r.multipleChoiceFlags;
    _multipleChoiceCityName = r.multipleChoiceCityName;
    _multipleChoiceShields = r.multipleChoiceShields;
    _multipleChoiceQuestionMark = r.multipleChoiceQuestionMark;
    _faderImage = r.faderImage;
    _findOnMapOptionCanvas = r.findOnMapOptionCanvas;

    if (_continueButton) {
        _continueButton->OnClick().Add([this] { ClickContine(); });
        PrimaryButtons.push_back(_continueButton);
    }
    // The keys have to be set before the first show, because LoadPage and SavePage run from the
    // show and hide listeners.
    if (_gameTypeScroller) _gameTypeScroller->SetPageKey(PreferenceKey::GameTypePage);
    if (_GameModeScroller) _GameModeScroller->SetPageKey(PreferenceKey::GameModePage);
    // The card cycle starts hidden, with the static question mark in its place.
    if (_multipleChoiceParent) _multipleChoiceParent->SetActive(false);
    if (_multipleChoiceStaticQuestionMark) _multipleChoiceStaticQuestionMark->SetActive(true);
}

void StartMenu::Awake() {
    OnShow.Add([this] {
        // Preparing comes before LoadPage, so that the scroller has its view when the remembered
        // page is restored.
        PrepareScroller(_gameTypeScroller);
        PrepareScroller(_GameModeScroller);
        if (_gameTypeScroller) _gameTypeScroller->LoadPage();
        if (_GameModeScroller) _GameModeScroller->LoadPage();
        EnableFindOnMapCanvas(true);
        StartFindOnMapPreview();
    });
    OnHide.Add([this] {
        // Saved on every hide, so the chosen pages are kept whichever way the player leaves the
        // menu.
        if (_gameTypeScroller) _gameTypeScroller->SavePage();
        if (_GameModeScroller) _GameModeScroller->SavePage();
        EnableFindOnMapCanvas(false);
        StopFindOnMapPreview();
    });
}

// Drawing and touch handling are switched together, so the hidden canvas neither shows nor catches
// touches.
void StartMenu::EnableFindOnMapCanvas(bool enabled) {
    if (!_findOnMapOptionCanvas) return;
    _findOnMapOptionCanvas->SetRaycasterEnabled(enabled);
    _findOnMapOptionCanvas->SetEnabled(enabled);
}

// Mode and quiz are stored before GetNextMenu is called, since it decides from the stored
// settings. A missing scroller counts as page 0: standard levels and the location quiz.
void StartMenu::ClickContine() {
    ::QuizSettings& settings = GameController()->QuizSettings();
    settings.GameMode = PageNumToGameMode(_GameModeScroller ? _GameModeScroller->CurrentPage() : 0);
    settings.Quiz = PageNumToQuiz(_gameTypeScroller ? _gameTypeScroller->CurrentPage() : 0);
    MenuController()->ChangeCurrentMenu(GetNextMenu(), _continueButton, false);
}

// Page 1 is the custom mode; every other number falls back to standard.
const GameMode* StartMenu::PageNumToGameMode(int page) const {
    return page == 1 ? GameController()->CustomGameMode() : GameController()->StandardGameMode();
}

IQuiz* StartMenu::PageNumToQuiz(int page) const {
    return page == 1 ? GameController()->MultipleChoiceQuiz() : GameController()->LocationQuiz();
}

// Custom mode leads to the topic menu for multiple choice, else to the regions menu. Standard mode
// leads to its topic menu for multiple choice, else to the region group menu where enabled, or
// straight to difficulty. It also writes settings on the way, so it is more than a lookup.
Menu* StartMenu::GetNextMenu() {
    ::GameController* game = GameController();
    ::QuizSettings& settings = game->QuizSettings();
    ::MenuController* menus = MenuController();
    // Before the quizzes exist both pages give no quiz; the page still says which one was meant.
    bool multipleChoice = settings.Quiz ? settings.Quiz == game->MultipleChoiceQuiz()
                                        : _gameTypeScroller && _gameTypeScroller->CurrentPage() == 1;
    if (settings.GameMode == game->CustomGameMode()) {
        if (multipleChoice) return menus->SelectCustomTopicMenu();
        SetTopicsForLocationQuiz();
        return menus->SelectRegionsMenu();
    }
    // Standard play starts from all regions, which clears a group left over from an earlier round
    // before a later menu may narrow it.
    settings.RegionGroup = game->allRegionsGroup;
    if (multipleChoice) return menus->SelectStandardTopicMenu();
    SetTopicsForLocationQuiz();
    if (game->EnableSelectRegionGroupMenu()) return menus->SelectRegionGroupMenu();
    return menus->SelectDifficultyMenu();
}

// The location quiz has a fixed pair of topics, a name asked and a place on the map answered, so
// its routes skip the topic menus.
void StartMenu::SetTopicsForLocationQuiz() {
    ::QuizSettings& settings = GameController()->QuizSettings();
    settings.QuestionTopic = GameController()->RegionName();
    settings.AnswerTopic = GameController()->MapLocation();
}

void StartMenu::InitializeTemplates() {
    ::RegionsGenerator* loader = RegionsGenerator();
    if (!loader) return;
    if (loader->mapThumbnail && _findOnMapOption && InstantiateTemplate) {
        engine::Object* thumbnail = InstantiateTemplate(*loader->mapThumbnail, _findOnMapOption);
        // The arrow is taken to be the thumbnail's first child. Without one _findOnMapArrow keeps
        // its value, and while that is null no preview starts.
        if (thumbnail && thumbnail->ChildCount() > 0) _findOnMapArrow = thumbnail->Child(0);
    }
    InitializeMultipleChoiceImages();
}

// Expects the loader to exist; InitializeTemplates checks that before calling. The order of the
// pushes is the order in which the cards are shown.
void StartMenu::InitializeMultipleChoiceImages() {
    ::RegionsGenerator* loader = RegionsGenerator();
    // Emptied first, so a repeated call does not list a card twice.
    _multipleChoiceObjects.clear();
    for (engine::Object* card : {_multipleChoiceMap, _multipleChoiceRegionName, _multipleChoiceFlags})
        if (card) _multipleChoiceObjects.push_back(card);
    if (RegionsGenerator::containsShields) {
        if (_multipleChoiceCityName) _multipleChoiceObjects.push_back(_multipleChoiceCityName);
        if (_multipleChoiceShields) _multipleChoiceObjects.push_back(_multipleChoiceShields);
        SetCardTranslation(_multipleChoiceCityName, loader->exampleCapitalCity);
        SetFirstTwoImages(_multipleChoiceShields, loader->exampleShield1, loader->exampleShield2);
    } else {
        // Hidden and left out of the list, so the cycle cannot switch these two cards on again.
        if (_multipleChoiceCityName) _multipleChoiceCityName->SetActive(false);
        if (_multipleChoiceShields) _multipleChoiceShields->SetActive(false);
    }
    if (_multipleChoiceQuestionMark) _multipleChoiceObjects.push_back(_multipleChoiceQuestionMark);

    if (_multipleChoiceMap)
        if (auto* image = _multipleChoiceMap->GetComponentInChildren<engine::ui::Image>(true)) image->SetSprite(loader->ExampleMap());
    SetCardTranslation(_multipleChoiceRegionName, loader->exampleRegion ? &loader->exampleRegion->regionName : nullptr);
    SetFirstTwoImages(_multipleChoiceFlags, loader->exampleFlag1, loader->exampleFlag2);
}

void StartMenu::StartFindOnMapPreview() {
    StopFindOnMapPreview();
    // Nothing runs without an arrow, which FindOnMapPreview dereferences unchecked, or while the
    // menu's object is inactive.
    if (!_findOnMapArrow || !GetObject().ActiveInHierarchy()) return;
    _findOnMapRoutine = StartRoutine(FindOnMapPreview());
}

void StartMenu::StopFindOnMapPreview() {
    if (_findOnMapRoutine) StopRoutine(_findOnMapRoutine);
    // The handle is cleared so that a second stop has nothing to act on.
    _findOnMapRoutine = {};
}

engine::Routine StartMenu::FindOnMapPreview() {
    engine::Transform& arrow = _findOnMapArrow->Transform();
    // The glide always starts from the first resting place, even after a stop half-way.
    if (_arrowStartPosition.x == 0 && _arrowStartPosition.y == 0 && _arrowStartPosition.z == 0)
        _arrowStartPosition = arrow.LocalPosition();
    engine::Vector2 start{_arrowStartPosition.x, _arrowStartPosition.y};
    // With a resting place of (10, 20) the far end is (25, 35), and each round glides there and
    // back in about two seconds.
    engine::Vector2 end = start + ArrowGlide;
    for (;;) {
        // Between glides the arrow rests while the player leaves the game alone.
        co_await engine::WaitWhile{[] { return BackgroundController::PlayerAway(); }};
        for (int leg = 0; leg < 2; ++leg) {
            engine::Vector2 from = leg == 0 ? start : end;
            engine::Vector2 to = leg == 0 ? end : start;
            float time = 0;
            do {
                time += engine::Time::DeltaTime();
                // Elapsed time becomes an eased share from 0 to 1. After half a second of the
                // first leg the arrow is midway, 7.5 units along each axis.
                float f = engine::math::Clamp01(engine::math::SmoothStep01(time / ArrowGlideSeconds));
                engine::Vector2 p = from + (to - from) * f;
                arrow.SetLocalPosition({p.x, p.y, 0});
                co_await engine::NextFrame{};
            } while (time < ArrowGlideSeconds);
        }
    }
}

// The colour is set before the end is tested, so the last frame lands exactly on the final colour.
// With steps of 0.1 seconds, 0.8 / 0.75 is clamped to 1 and the routine then ends. Without a fader
// image it still takes its full time, which keeps the cards' rhythm.
engine::Routine StartMenu::FadeFaderImage(engine::Color initialColor, engine::Color finalColor) {
    float elapsed = 0;
    for (;;) {
        if (_faderImage)
            _faderImage->SetColor(engine::Color::Lerp(initialColor, finalColor, engine::math::Clamp01(elapsed / FadeSeconds)));
        if (elapsed >= FadeSeconds) co_return;
        co_await engine::NextFrame{};
        elapsed += engine::Time::DeltaTime();
    }
}

void StartMenu::StartMultipleChoicePreview() {
    StopMultipleChoicePreview();
    if (!GetObject().ActiveInHierarchy()) return;
    _multipleChoiceRoutine = StartRoutine(MultipleChoicePreview());
}

void StartMenu::StopMultipleChoicePreview() {
    if (_multipleChoiceRoutine) StopRoutine(_multipleChoiceRoutine);
    _multipleChoiceRoutine = {};
}

engine::Routine StartMenu::MultipleChoicePreview() {
    engine::Color closed = GameColor::ExampleCardColor;
    engine::Color open = closed;
    open.a = 0;
    if (_faderImage) _faderImage->SetColor(open);
    // Only the first card starts visible. It therefore skips the fade-in below in the first round,
    // and fades in like the others from the second.
    for (std::size_t i = 0; i < _multipleChoiceObjects.size(); ++i) _multipleChoiceObjects[i]->SetActive(i == 0);
    for (;;) {
        // Waits while the canvas is switched off; this is tested once per round, not between
        // cards.
        co_await engine::WaitWhile{[this] { return Canvas() && !Canvas()->Enabled(); }};
        // The loop stays inside the list across its waits, so the list must not be rebuilt while
        // the cycle runs. A full turn takes about 1.9 seconds: 0.75 to uncover, 0.4 to show and
        // 0.75 to cover.
        for (engine::Object* card : _multipleChoiceObjects) {
            if (!card->ActiveSelf()) {
                card->SetActive(true);
                co_await FadeFaderImage(closed, open);
            }
            co_await engine::WaitSeconds{CardShowSeconds};
            // A player who left the game alone finds this card held until the next touch.
            co_await engine::WaitWhile{[] { return BackgroundController::PlayerAway(); }};
            co_await FadeFaderImage(open, closed);
            // Switched off only once the fader has covered it, so the change to the next card is
            // not seen.
            card->SetActive(false);
        }
        // Gives up at least one frame per round. With an empty card list nothing else would wait,
        // and the endless loop would never return control.
        co_await engine::NextFrame{};
    }
}
