// The find-on-map quiz: the question box names a region, the player taps a region on the location
// map, a submit button comes up, and submitting judges the tap. A right answer flashes the tapped
// region green; a wrong one flashes it red, dims the map, shows the asked region in green and zooms
// onto it before zooming back out to the level.
#pragma once

#include <string>

#include "quiz/Quiz.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class IMapController;
class IMapTouchController;
class MenuButton;
class ZoomGroup;

class LocationQuiz : public Quiz {
public:
    struct SceneReferences {
        engine::ui::Button* submitButton = nullptr;
        MenuButton* submitMenuButton = nullptr;
        engine::Object* zoomButtonParent = nullptr;
        engine::Object* indicatorDot = nullptr;
        engine::Object* mapMask = nullptr;
        engine::Object* mapBoxStencil = nullptr;
        engine::ui::Image* correctImage = nullptr;  // the mark beside the question
        engine::ui::Text* questionText = nullptr;
        engine::ui::Image* questionImage = nullptr;  // the question box
    };

    static inline LocationQuiz* Instance = nullptr;

    explicit LocationQuiz(SceneReferences references) : _references(references) {}

    float endDelay = 0.7f;
    std::string id = "Locations";
    // The indicator dot only shows in the desktop editor.
    bool isEditor = false;

    const std::string& Id() const override { return id; }
    float EndDelay() const override { return endDelay; }
    engine::Routine AutoSubmitAnswer() override;
    void InitializeQuiz() override;
    void TerminateQuiz() override;
    engine::Routine DisplayQuestion(::Question& question) override;
    engine::Routine DisplayAnswer(::Question& question) override;
    bool AnswerCurrentQuestion(bool isCorrect, std::string& failure) override;

    static IMapController* MapController();
    static IMapTouchController* MapTouchController();
    bool IsShowingSubmit() const { return _isShowingSubmit; }
    void ShowSubmitButton();
    void ClickSubmit();
    void EnableStencil(bool isEnable);
    const SceneReferences& Parts() const { return _references; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine FirstQuestionSteps(LocationQuiz* quiz);
    static engine::Routine DelayedDisplayQuestion(LocationQuiz* quiz, float delay);
    static engine::Routine DisplayAnswerSteps(LocationQuiz* quiz, ::Question* question);
    void InitializeQuestion();
    void ShowMapFrame(bool isShown);
    ::ZoomGroup* LevelZoomGroup() const;
    bool IsAllRegionsLevel() const;

    SceneReferences _references;
    bool _isShowingSubmit = false;
};
