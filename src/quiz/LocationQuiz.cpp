/*
 * Runs a quiz answered by selecting a region on the shared location map. InitializeQuiz opens the
 * level's regions for selection and frames the map; each question then resets the box, the mark
 * and the selection, ClickSubmit hands the map's selection to the question, and the answer steps
 * score it, play colours and zooms, and send the box away. Many animations are started beside the
 * running steps and not waited for, so the fixed waits keep them in order. Widgets and the map may
 * be null, in which case the parts that need them are skipped.
 */
#include "quiz/LocationQuiz.h"

#include "core/GameColor.h"
#include "core/GameController.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/Utilities.h"
#include "core/ZoomGroup.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "maps/IMapController.h"
#include "maps/IMapTouchController.h"
#include "maps/MapReferences.h"
#include "menus/EndMenu.h"
#include "menus/MenuButton.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "quiz/Question.h"
#include "ui/Transitions.h"

// Looked up at each call and not stored, so null is an ordinary result that callers have to test
// for.
IMapController* LocationQuiz::MapController() { return MapReferences::Instance().locationsMapController; }
IMapTouchController* LocationQuiz::MapTouchController() { return MapReferences::Instance().mapTouchController; }

void LocationQuiz::Awake() {
    // Set before the base class wakes, so anything Quiz::Awake sets off can already reach this
    // quiz through Instance.
    Instance = this;
    Quiz::Awake();
}

void LocationQuiz::OnDestroy() {
    // Clears only its own pointer: if another LocationQuiz has woken since, Instance belongs to
    // that one and must survive.
    if (Instance == this) Instance = nullptr;
}

void LocationQuiz::Start() {
    ShowMapFrame(false);
    if (_references.submitButton) _references.submitButton->OnClick().Add([this] { ClickSubmit(); });
    if (_references.indicatorDot && !isEditor) _references.indicatorDot->SetActive(false);
}

::ZoomGroup* LocationQuiz::LevelZoomGroup() const { return SelectedLevel() ? SelectedLevel()->ZoomGroup() : nullptr; }

// Compares group pointers, so only the very group object held by the game counts. False without a
// game or a level.
bool LocationQuiz::IsAllRegionsLevel() const {
    GameController* game = GameController::Instance;
    return game && SelectedLevel() && SelectedLevel()->RegionGroup() == game->allRegionsGroup;
}

void LocationQuiz::InitializeQuiz() {
    ShowMapFrame(true);
    IMapController* map = MapController();
    if (!map) return;
    map->Show();
    // The flag lives on the region objects and outlasts a level, so every region is closed before
    // the new level opens its own. Otherwise regions of the previous level could still be picked.
    if (GameController* game = GameController::Instance)
        for (Region* region : game->Regions()) region->IsSelectable = false;
    ILevel* level = SelectedLevel();
    if (level) {
        for (Region* region : level->SelectableRegions()) region->IsSelectable = true;
        map->UpdateRegionColorsToLevel(*level);
    }
    // Jumps to the zoomed-out view so that FirstQuestionSteps has a distance to cover when it
    // glides to the level's zoomed-in view.
    if (::ZoomGroup* zoom = LevelZoomGroup()) map->ZoomInstant(zoom->ZoomOutParameters);
    // Touch comes on last, once the selectable flags and the view are in place.
    if (IMapTouchController* touch = MapTouchController()) touch->SetEnabled(true);
}

// The frame of the map sits on the quiz menu, which the multiple-choice quiz shares.
void LocationQuiz::ShowMapFrame(bool isShown) {
    if (!_references.mapMask) return;
    if (auto* frame = _references.mapMask->GetComponent<engine::ui::Image>()) frame->SetEnabled(isShown);
}

// The IsSelectable flags stay as the level left them; InitializeQuiz rewrites them for the next
// one.
void LocationQuiz::TerminateQuiz() {
    ShowMapFrame(false);
    if (IMapController* map = MapController()) map->Hide();
    if (IMapTouchController* touch = MapTouchController()) touch->SetEnabled(false);
    if (MenuController::Instance && MenuController::Instance->EndMenu()) MenuController::Instance->EndMenu()->HidePhotoCredits();
}

void LocationQuiz::EnableStencil(bool isEnable) {
    if (_references.mapBoxStencil) _references.mapBoxStencil->SetActive(isEnable);
}

// For the first question the returned steps last as long as the zoom onto the level. Later
// questions start on their own and return an empty routine, so there is nothing to wait for.
engine::Routine LocationQuiz::DisplayQuestion(::Question& question) {
    if (question.Index() > 0) {
        // The previous answer's box is sent off without being waited for; the delay holds back the
        // reset of that same box.
        StartRoutine(DelayedDisplayQuestion(this, 0.3f));
        return {};
    }
    return FirstQuestionSteps(this);
}

engine::Routine LocationQuiz::FirstQuestionSteps(LocationQuiz* quiz) {
    // Runs alongside the zoom below, so the question appears while the map is still moving, and
    // also appears when there is no map.
    quiz->StartRoutine(DelayedDisplayQuestion(quiz, 0));
    IMapController* map = MapController();
    if (!map) co_return;
    if (quiz->IsAllRegionsLevel())
        map->StartGlobeRotation(5);
    else
        map->StopGlobeRotation();
    if (::ZoomGroup* zoom = quiz->LevelZoomGroup()) co_await map->ZoomLerp(zoom->ZoomInParameters, true);
}

engine::Routine LocationQuiz::DelayedDisplayQuestion(LocationQuiz* quiz, float delay) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    // Texts and colours are reset before the box slides in, so it never arrives with the previous
    // question on it.
    quiz->InitializeQuestion();
    if (quiz->_references.questionImage)
        co_await quiz->QuestionElementMoveLeft(&quiz->_references.questionImage->GetObject(), true, 4);
}

// Undoes what the previous answer left behind: the submit button, the mark, the map selection and
// the box's tint.
void LocationQuiz::InitializeQuestion() {
    GameController* game = GameController::Instance;
    if (game) game->OnNewLocationQuestion.Invoke();
    _isShowingSubmit = false;
    if (_references.submitButton) {
        _references.submitButton->SetEnabled(false);
        // Shrunk to nothing as well as disabled; ShowSubmitButton brings it back through the menu
        // button's transition.
        _references.submitButton->GetObject().Transform().SetLocalScale({0, 0, 0});
    }
    if (_references.correctImage && game) {
        _references.correctImage->SetSprite(game->questionMarkSprite);
        _references.correctImage->SetColor(engine::Color::White());
    }
    // With the selection gone, ClickSubmit refuses until a region has been picked for this
    // question.
    if (IMapController* map = MapController()) map->SetSelectedRegion(nullptr);
    ::Question* question = Question();
    if (_references.questionText && question && question->Region()) {
        const Region& region = *question->Region();
        _references.questionText->SetText(region.hasAssociatedRegion
                                              ? Utilities::AddAssociatedRegionToRegionNameString(region, true, false)
                                              : region.RegionNameString());
    }
    if (_references.questionImage) _references.questionImage->SetColor(GameColor::PaleYellow);
}

void LocationQuiz::ShowSubmitButton() {
    // Repeated calls within one question must not restart the transition. The flag drops again
    // when the answer is displayed or a new question is set up.
    if (_isShowingSubmit) return;
    if (_references.submitMenuButton) {
        _references.submitMenuButton->CanShow = true;
        StartRoutine(_references.submitMenuButton->TransitionIn(true));
    }
    _isShowingSubmit = true;
    if (_references.submitButton) _references.submitButton->SetEnabled(true);
}

void LocationQuiz::ClickSubmit() {
    IMapController* map = MapController();
    ::Question* question = Question();
    // A submit counts only while the question awaits its answer and a region is selected; any
    // other click is dropped without a message.
    if (!map || !question || !IsAwaitingAnswer() || !map->SelectedRegion()) return;
    question->SetSelectedRegion(map->SelectedRegion());
}

// Answers the way a player does: selects on the map, brings up the button and submits. On false,
// failure holds what was expected and what was seen; true means submitted, whether the answer was
// right or wrong.
bool LocationQuiz::AnswerCurrentQuestion(bool isCorrect, std::string& failure) {
    IMapController* map = MapController();
    ::Question* question = Question();
    if (!map || !question || !IsAwaitingAnswer()) {
        failure = "a find-on-map question waiting for its answer; seen: none";
        return false;
    }
    Region* target = question->Region();
    // A wrong answer is the first selectable region that is not the asked one. With A, B and C in
    // the level and A asked, it is B; a level holding only A fails.
    if (!isCorrect) {
        target = nullptr;
        if (ILevel* level = SelectedLevel())
            for (Region* region : level->SelectableRegions())
                if (region != question->Region() && region->IsSelectable) {
                    target = region;
                    break;
                }
        if (!target) {
            failure = "a selectable region other than the asked one; seen: none";
            return false;
        }
    }
    map->SelectRegion(target);
    // The selection is read back because the map has the last word on what is selected.
    if (map->SelectedRegion() != target) {
        failure = "the map to select " + target->Code() + "; seen: " +
                  (map->SelectedRegion() ? map->SelectedRegion()->Code() : std::string("no selection"));
        return false;
    }
    ShowSubmitButton();
    ClickSubmit();
    return true;
}

engine::Routine LocationQuiz::DisplayAnswer(::Question& question) { return DisplayAnswerSteps(this, &question); }

// The quiz, its references and the question are used again after each wait, so they must outlive
// this routine. The question must also have a region.
engine::Routine LocationQuiz::DisplayAnswerSteps(LocationQuiz* quiz, ::Question* question) {
    const SceneReferences& r = quiz->_references;
    GameController* game = GameController::Instance;
    MapReferences& maps = MapReferences::Instance();
    IMapController* map = MapController();
    // Disabled before it starts to leave, so it takes no second click on the way out.
    if (r.submitButton) r.submitButton->SetEnabled(false);
    if (r.submitMenuButton) quiz->StartRoutine(r.submitMenuButton->TransitionOut(true));
    quiz->_isShowingSubmit = false;

    bool isCorrect = question->IsCorrect();
    // The result is booked on the asked region, also when another one was tapped.
    quiz->UpdateScore(*question, *question->Region(), isCorrect);
    if (r.correctImage) {
        r.correctImage->SetSprite(game ? (isCorrect ? game->correctWhiteImageFaded : game->incorrectWhiteImageFaded) : nullptr);
        quiz->StartRoutine(Transitions::FadeImageLerp(&r.correctImage->GetObject(), 0, 1, 4, false, false));
    }
    engine::Object* questionImage = r.questionImage ? &r.questionImage->GetObject() : nullptr;
    if (questionImage)
        quiz->StartRoutine(Transitions::ImageColorLerp(questionImage, GameColor::PaleYellow,
                                                       isCorrect ? GameColor::LightGreen : GameColor::LightRed, 5));
    Region* selected = question->SelectedRegion();
    Region* asked = question->Region();
    ::ZoomGroup* zoom = quiz->LevelZoomGroup();
    // Passed inverted to the zoom back to the level: false on the all-regions level, true
    // elsewhere. The zoom onto the asked region passes true in both cases.
    bool keepRotation = quiz->IsAllRegionsLevel();
    if (isCorrect) {
        if (map && selected) map->ChangeRegionAppearance(selected, maps.greenRegionAppearance, true);
        // The green lasts for the bounce plus 0.02 seconds, or just the 0.02 when there is no
        // question box.
        if (questionImage) co_await Transitions::BounceLerp(questionImage);
        co_await engine::WaitSeconds{0.02f};
        if (map && selected) map->ChangeRegionAppearance(selected, maps.defaultRegionAppearance, true);
        if (map && zoom) quiz->StartRoutine(map->ZoomLerp(zoom->ZoomInParameters, !keepRotation));
    } else {
        if (questionImage) quiz->StartRoutine(Transitions::ShakeLerp(questionImage, 0, 3, 10));
        if (map && selected) map->ChangeRegionAppearance(selected, maps.redRegionAppearance, true);
        // The red shows for 0.3 seconds and is taken back before the asked region turns green, so
        // the two colours never show together.
        co_await engine::WaitSeconds{0.3f};
        if (map) {
            if (selected) map->ChangeRegionAppearance(selected, maps.defaultRegionAppearance, true);
            quiz->StartRoutine(map->DimBackground(true));
            map->ChangeRegionAppearance(asked, maps.greenRegionAppearance, true);
            // This zoom is waited for, so the asked region is still green on arrival and for 0.35
            // seconds after. The fixed waits of a wrong answer add up to 0.8 seconds besides this
            // zoom.
            co_await map->ZoomLerp(asked->zoomInParameters, true);
        }
        co_await engine::WaitSeconds{0.35f};
        if (map) {
            map->ChangeRegionAppearance(asked, maps.defaultRegionAppearance, true);
            quiz->StartRoutine(map->DimBackground(false));
            if (zoom) quiz->StartRoutine(map->ZoomLerp(zoom->ZoomInParameters, !keepRotation));
        }
        co_await engine::WaitSeconds{0.15f};
    }
    // Not waited for: the routine ends while the box is still moving.
    if (questionImage) quiz->StartRoutine(quiz->QuestionElementMoveLeft(questionImage, false, 4));
}

// Store capture: the quiz taps the prepared answer of each question, and on the first question of
// the screenshot flow it shows a plausible score and saves the screen before submitting.
engine::Routine LocationQuiz::AutoSubmitAnswer() {
    ::Question* question = Question();
    if (!question) co_return;
    int index = question->Index();
    Region* answer = hooks.LocationAnswerRegion ? hooks.LocationAnswerRegion(index) : nullptr;
    // Without a prepared answer a later question stops here, while the first one goes on so that
    // its screenshot can still be taken.
    if (index > 0) {
        if (!answer) co_return;
        // Longer than the 0.3 seconds by which DisplayQuestion holds back InitializeQuestion,
        // which clears the selection and would wipe an earlier tap.
        co_await engine::WaitSeconds{0.75f};
    }
    bool screenshots = AllowsScreenshots();
    bool recording = AllowsAppPreviewRecording();
    QuizMenu* quizMenu = MenuController::Instance ? MenuController::Instance->QuizMenu() : nullptr;
    if (screenshots && quizMenu) quizMenu->SetTime(51);
    IMapController* map = MapController();
    if (map) map->StopGlobeRotation();
    // Recording wins when both modes are allowed. In neither mode is a region tapped, and the
    // submit below uses whatever is already selected.
    if (recording) {
        if (map && answer) co_await map->AutoClickRegionOnMap(answer, true);
        co_await engine::WaitSeconds{0.6f};
    } else if (screenshots) {
        if (map && answer) co_await map->AutoClickRegionOnMap(answer, false);
        co_await engine::WaitSeconds{0.6f};
        if (index == 0) {
            if (quizMenu) {
                quizMenu->SetCorrect(4);
                quizMenu->SetIncorrect(1);
            }
            co_await engine::WaitSeconds{0.5f};
            CaptureScreenshot("FindOnMapQuiz");
            co_await engine::WaitSeconds{0.75f};
        }
    }
    ClickSubmit();
}
