/*
 * Closes a run: stores its results, shows the score and offers the next step. On show, a run that
 * has just ended is recorded first, which also picks the restart or next level button and writes
 * the score text; the rating request is decided afterwards from the updated count.
 * CustomTransitionIn then animates the score and brings in the advertisement and the back button
 * last. Coming back from another menu skips both the recording and the animation. Advertising and
 * next level selection go through optional hooks.
 */
#include "menus/EndMenu.h"

#include <cmath>

#include "core/GamePalette.h"
#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/PreferenceKey.h"
#include "core/RegionsGenerator.h"
#include "core/TranslatedText.h"
#include "core/Translation.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/AttributionMenu.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "platform/UrlOpener.h"
#include "quiz/AudioController.h"
#include "quiz/FireworkController.h"
#include "quiz/LevelSeries.h"
#include "quiz/Quiz.h"
#include "quiz/StandardLevel.h"
#include "ui/SymbolButton.h"
#include "ui/Transitions.h"

namespace {

std::string Translated(const std::string& key) { return GameTranslations::Get().GetTranslation(key).GetString(); }

// Calling an empty std::function throws, so a hook that nobody has set is skipped here.
void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

void SetBackButtonVisible(bool visible) {
    if (MenuController::Instance && MenuController::Instance->BackButton())
        MenuController::Instance->BackButton()->SetIsVisible(visible);
}

}  // namespace

Menu* EndMenu::BackMenu() const {
    if (IsStandardGameModeSelected()) return MenuController()->SelectDifficultyMenu();
    return MenuController()->SelectRegionsMenu();
}

void EndMenu::Awake() {
    showBackButton = true;
    OnShow.Add([this] { HandleShow(); });
    OnHide.Add([this] { HandleHide(); });
}

void EndMenu::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    if (auto* b = references.rateAppButton) b->OnClick().Add([this] { ClickRateApp(); });
    if (auto* b = references.restartButton) b->OnClick().Add([this] { ClickRestart(); });
    if (auto* b = references.nextLevelButton) b->OnClick().Add([this] { ClickNextLevel(); });
    if (auto* b = references.photoCreditButton) b->OnClick().Add([this] { ClickPhotoCredits(); });
    // The credits text is a second way to the same menu, if it carries a button of its own.
    if (references.photoCreditsText)
        if (auto* b = references.photoCreditsText->GetComponent<engine::ui::Button>())
            b->OnClick().Add([this] { ClickPhotoCredits(); });
}

void EndMenu::Start() {
    // The sprite is appended to the translated label, so the translations themselves stay free of
    // markup.
    if (TranslatedText* text = _references.nextLevelButtonText)
        text->SetProcessTranslationCallback([](const std::string& translated) { return translated + NextLevelSprite; });
}

// While a menu change is under way, the current menu is still the one being left. The answer is
// therefore only meaningful on show and during the transition in: true after a run, false when
// returning from the photo credits.
bool EndMenu::IsComingFromQuiz() const {
    return MenuController() && MenuController()->CurrentMenu() == MenuController()->QuizMenu();
}

void EndMenu::HandleShow() {
    // Without this check, returning from the photo credits would store the same run a second time.
    // It must also come before DecideRateApp, which reads the games-played count: the run that
    // raises it from 9 to 10 can already ask for a rating.
    if (IsComingFromQuiz()) InitializeEndData();
    RepositionAd();
    DecideRateApp();
}

// Undoes RepositionAd: the banner that was hidden for this menu comes back when it is left.
void EndMenu::HandleHide() {
    Call(hooks.HideEndOfLevelAd);
    Call(hooks.ShowBannerAd);
}

void EndMenu::InitializeEndData() {
    {
        // The high scores, the level unlock and the games-played count of one run are stored
        // together, before the run's end is reported.
        platform::PreferenceStore::Transaction results(platform::PreferenceStore::Current());
        StoreResults();
    }
    Call(hooks.FinishQuizEvent);
}

// Records the score for every mode, but a level up needs a standard game, a level series and a run
// without a wrong answer. _isLevelUp has to be settled before SetShowNewHighScore, which picks its
// note by it.
void EndMenu::StoreResults() {
    Quiz* quiz = Quiz::Selected();
    QuizSettings& settings = GameController()->QuizSettings();
    LevelSeries* series = settings.LevelSeries();
    bool newBest = false;
    if (quiz && quiz->SelectedLevel()) newBest = quiz->SelectedLevel()->UpdateHighScores(quiz->Score());

    _isLevelUp = false;
    // A missing quiz counts as a run with a wrong answer, so it leads to the restart button.
    bool hadWrongAnswer = !quiz || quiz->Score().Incorrect > 0;
    if (!IsStandardGameModeSelected() || hadWrongAnswer || !series) {
        ShowRestartButton();
    } else {
        series->TryLevelUp(settings);
        // The level to offer is looked up only after TryLevelUp has had its effect. When there was
        // no level up, or no level exists at the limit, next is null and the run can only be
        // restarted.
        StandardLevel* next = series->IsLevelUp() ? series->GetLevel(series->GetLevelLimit(settings)) : nullptr;
        if (next) {
            _isLevelUp = true;
            SetNumberOfQuestionsNextLevel(next->NumberOfQuestions());
            ShowNextLevelButton();
        } else {
            ShowRestartButton();
        }
    }
    SetShowNewHighScore(newBest);
    SetNumberOfGamesPlayed(NumberOfGamesPlayed() + 1);
}

// Both lists are replaced together here and in ShowNextLevelButton, so one of the two buttons is
// primary and the other hidden, whatever the previous run left behind.
void EndMenu::ShowRestartButton() {
    PrimaryButtons = {_references.restartButton};
    HiddenButtons = {_references.nextLevelButton};
}

void EndMenu::ShowNextLevelButton() {
    PrimaryButtons = {_references.nextLevelButton};
    HiddenButtons = {_references.restartButton};
}

void EndMenu::SetNumberOfQuestionsNextLevel(int numberOfQuestions) {
    if (!_references.numberOfQuestionsText) return;
    // Only exactly 1 takes the singular word; 0 and 12 both take the plural.
    std::string word = Translated(numberOfQuestions == 1 ? "question" : "questions");
    _references.numberOfQuestionsText->SetText(std::to_string(numberOfQuestions) + " " + word);
}

// Does more than store the flag: it writes the score text, starts the fireworks for a run without
// wrong answers and starts the end sound. The counts come from the quiz menu.
void EndMenu::SetShowNewHighScore(bool value) {
    isNewHighScore = value;
    QuizMenu* quizMenu = MenuController() ? MenuController()->QuizMenu() : nullptr;
    int correct = quizMenu ? quizMenu->Correct() : 0;
    int wrong = quizMenu ? quizMenu->Incorrect() : 0;

    std::string note;
    // At most one note is shown: a level up hides a new high score, which in turn hides the remark
    // on a perfect score.
    if (_isLevelUp) note = "<sprite=2>" + Translated("levelUp");
    else if (value) note = "<sprite=3>" + Translated("newHighScore");
    else if (wrong == 0) note = Translated("perfectScore");

    bool isPerfect = wrong <= 0;
    std::string score;
    if (isPerfect) {
        score = "<sprite=1><space=0.075em>" + std::to_string(correct);
        if (_references.fireworks) _references.fireworks->BeginFireworks();
    } else {
        // With 18 correct and 2 wrong the text is "<sprite=1>18 <sprite=0>2"; a perfect run leaves
        // out the wrong count.
        score = "<sprite=1>" + std::to_string(correct) + " <sprite=0>" + std::to_string(wrong);
    }
    StartRoutine(PlayEndSound(isPerfect));

    // The tags stay open because the note is the last part of the text; anything appended after it
    // would take on its font, colour and size.
    if (!note.empty()) score += "<font=\"Barlow Bold TMP\"><color=\"black\"><size=40%><cspace=-0.165em>\n" + note;
    if (_references.endScoreText) _references.endScoreText->SetText(score);
}

engine::Routine EndMenu::PlayEndSound(bool isPerfect) {
    co_await engine::WaitSeconds{0.1f};
    // Looked up after the wait, as the audio controller may have gone in the meantime.
    AudioController* audio = AudioController::Instance;
    if (!audio) co_return;
    if (isPerfect) audio->PlayEndOfLevelHighScoreAudio();
    else audio->PlayEndOfLevelAudio();
}

int EndMenu::NumberOfGamesPlayed() {
    return platform::PreferenceStore::Current().GetInt(PreferenceKey::NumberOfGamesPlayed, 0);
}

void EndMenu::SetNumberOfGamesPlayed(int count) {
    platform::PreferenceStore::Current().SetInt(PreferenceKey::NumberOfGamesPlayed, count);
}

bool EndMenu::HasClickedRateAppButton() {
    return platform::PreferenceStore::Current().GetInt(PreferenceKey::HasClickedRateAppButton, 0) == 1;
}

void EndMenu::SetHasClickedRateAppButton(bool clicked) {
    platform::PreferenceStore::Current().SetInt(PreferenceKey::HasClickedRateAppButton, clicked ? 1 : 0);
}

void EndMenu::RepositionAd() {
    Call(hooks.HideBannerAd);
    if (_references.buttonGroup) _references.buttonGroup->Transform().SetAnchoredPosition({0, -790});
}

bool EndMenu::ShouldShowRateApp(bool hasClicked, int gamesPlayed, float fraction) {
    // A run without answers has no fraction and never asks.
    if (hasClicked || gamesPlayed < 10 || !(fraction >= 0.75f)) return false;
    // From 10 to 19 games every good run asks. From 20 on only counts divisible by 3 do: 20 leaves
    // a remainder of 2 and stays quiet, 21 asks, 22 and 23 do not.
    return gamesPlayed < 20 || gamesPlayed % 3 == 0;
}

void EndMenu::DecideRateApp() {
    Quiz* quiz = Quiz::Selected();
    // NAN stands for no quiz; it fails the comparison in ShouldShowRateApp, so the request stays
    // hidden.
    float fraction = quiz ? quiz->Score().Fraction() : NAN;
    _isShowingRateApp = ShouldShowRateApp(HasClickedRateAppButton(), NumberOfGamesPlayed(), fraction);
    if (_references.rateAppParent) _references.rateAppParent->SetActive(_isShowingRateApp);
}

engine::Routine EndMenu::CustomTransitionIn() {
    SetBackButtonVisible(false);
    bool creditsShowing = _references.photoCreditsImage && _references.photoCreditsImage->GetObject().ActiveSelf();
    // Reads the active state that DecideRateApp has set on show; a visible rating request or
    // credits picture places the score at 760 instead of 780.
    bool rateShowing = _references.rateAppParent && _references.rateAppParent->ActiveSelf();
    if (_references.endScore)
        _references.endScore->Transform().SetAnchoredPosition({0, creditsShowing || rateShowing ? 760.f : 780.f});

    // There is no run to celebrate, so the advertisement and the back button appear at once.
    if (!IsComingFromQuiz()) {
        Call(hooks.ShowEndOfLevelAd);
        SetBackButtonVisible(true);
        co_return;
    }

    if (_references.nextLevelButton) _references.nextLevelButton->GetObject().SetActive(false);
    // The advertisement's frame stays out of sight while the score is animated; it is enabled and
    // faded in further down.
    if (_references.adBox) _references.adBox->SetEnabled(false);
    if (_references.adBackground) _references.adBackground->SetColor(GameColor::ZeroWhite);

    Quiz* quiz = Quiz::Selected();
    float fraction = quiz ? quiz->Score().Fraction() : 0;
    bool isPerfect = quiz && quiz->Score().Incorrect == 0;
    if (engine::ui::Image* gradient = _references.backgroundGradient) {
        // A run without answers has a NaN fraction, which is graded like 0.
        gradient->SetColor(GamePalette::Current().Grade(std::isnan(fraction) ? 0 : fraction));
        StartRoutine(Transitions::FadeImageLerp(&gradient->GetObject(), 0, 0.45f, 4, false, false));
    }
    if (engine::ui::Image* gradient = _references.correctGradient) {
        // Set in both cases, so the gradient of an earlier perfect run is switched off after one
        // with mistakes.
        gradient->GetObject().SetActive(isPerfect);
        if (isPerfect) StartRoutine(Transitions::FadeImageLerp(&gradient->GetObject(), 0, 0.15f, 4, false, false));
    }

    if (engine::ui::Text* text = _references.endScoreText) {
        engine::Object* scoreObject = &text->GetObject();
        StartRoutine(Transitions::FadeTextLerp(scoreObject, 0, 1, 5, false));
        // The score grows past its size to 1.1, falls back to 0.925 and settles at 1. The first
        // two steps are awaited because each starts where the one before ended; the last runs
        // alongside the pause that follows.
        co_await Transitions::ScaleLerp(scoreObject, 0.55f, 1.1f, 4);
        co_await Transitions::ScaleLerp(scoreObject, 1.1f, 0.925f, 8);
        StartRoutine(Transitions::ScaleLerp(scoreObject, 0.925f, 1, 6));
    }

    co_await engine::WaitSeconds{0.35f};
    if (_references.adBox) _references.adBox->SetEnabled(true);
    if (_references.adBackground)
        StartRoutine(Transitions::FadeImageLerp(&_references.adBackground->GetObject(), 0, 1, 2.5f, false, false));
    // Awaited, so the advertisement is requested only once its frame is fully there.
    if (_references.adBox) co_await Transitions::FadeImageLerp(&_references.adBox->GetObject(), 0, 1, 2, false, false);
    Call(hooks.ShowEndOfLevelAd);

    SetBackButtonVisible(true);
    co_await engine::WaitSeconds{0.25f};
}

void EndMenu::ClickRestart() {
    if (MenuController()) MenuController()->ChangeCurrentMenu(MenuController()->QuizMenu(), _references.restartButton, false);
}

void EndMenu::ClickNextLevel() {
    // Checked before anything changes: a press that cannot be taken must not clear the level up or
    // select another level.
    if (!MenuController() || !MenuController()->CanClick()) return;
    QuizSettings& settings = GameController()->QuizSettings();
    if (LevelSeries* series = settings.LevelSeries()) {
        series->SetIsLevelUpFalse();
        // A hook takes over the selection entirely; without one, the level at the current limit is
        // selected. Either must happen before the change to the quiz menu, so that the new run
        // starts with the new level.
        if (hooks.SelectNextLevel) {
            hooks.SelectNextLevel();
        } else if (Quiz* quiz = Quiz::Selected()) {
            if (StandardLevel* next = series->GetLevel(series->GetLevelLimit(settings))) quiz->SetSelectedLevel(next);
        }
    }
    MenuController()->ChangeCurrentMenu(MenuController()->QuizMenu(), _references.nextLevelButton, false);
}

void EndMenu::ClickPhotoCredits() {
    if (!MenuController() || !MenuController()->CanClick()) return;
    PrimaryButtons.clear();
    // No button is handed over for this change, so the sound is played here, and only when the
    // change was accepted.
    if (MenuController()->ChangeCurrentMenu(MenuController()->AttributionMenu(), nullptr, false))
        if (AudioController::Instance) AudioController::Instance->PlayChangeMenuAudio();
}

// Returns an empty string when there is no loader or the platform has no store link; ClickRateApp
// then opens nothing. The macOS editor shares the iOS link.
std::string EndMenu::RateAppUrl() {
    ::RegionsGenerator* loader = ::RegionsGenerator::Instance;
    if (!loader) return {};
    switch (platform::DeviceInfo::Current().platform) {
        case platform::Platform::Android:
            return "market://details?id=" + loader->GetGameDataValue("googlePlay_AppID");
        case platform::Platform::IOS:
        case platform::Platform::EditorMacOS:
            return "itms-apps://" + loader->GetGameDataValue("appStore_Host") + "/app/id" +
                   loader->GetGameDataValue("appStore_AppID") + "?mt=8";
        default: return {};
    }
}

void EndMenu::ClickRateApp() {
    // Recorded even when no link can be opened; from the next showing on, ShouldShowRateApp
    // declines for good.
    SetHasClickedRateAppButton(true);
    std::string url = RateAppUrl();
    if (!url.empty()) platform::OpenUrl(url);
}

void EndMenu::ShowPhotoCredits() {
    if (!_references.photoCreditsImage) return;
    // An edition without attributions gets the picture switched off here rather than left as it
    // was.
    _references.photoCreditsImage->GetObject().SetActive(::RegionsGenerator::containsAttributions);
}

void EndMenu::HidePhotoCredits() {
    if (_references.photoCreditsImage) _references.photoCreditsImage->GetObject().SetActive(false);
}
