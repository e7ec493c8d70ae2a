// The quiz that shows a question in a question box and four or six answer options below it: a
// text, a picture or a map with the region highlighted above, the same kinds of content in the
// option topic below. A tap on an option is judged (a region with the same value counts as right
// too), marked, animated and scored, and the next question slides in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "quiz/Quiz.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class MultipleChoiceOption;
class IMapController;
class Region;
class Topic;

class MultipleChoiceQuiz : public Quiz {
public:
    struct SceneReferences {
        engine::Object* questionBox = nullptr;  // carries the box's background image
        engine::Object* answerSubtitle = nullptr;
        engine::Object* questionSubtitle = nullptr;
        engine::Object* optionsParent = nullptr;
        engine::ui::Button* questionMagnifyButton = nullptr;
        engine::ui::Text* questionSubtitleText = nullptr;
        engine::ui::Text* answerSubtitleText = nullptr;
        engine::ui::Text* questionBoxText = nullptr;
        engine::ui::Image* questionBoxImage = nullptr;
        engine::ui::Image* questionBoxOverlayImage = nullptr;
        engine::ui::Image* questionBoxMaskImage = nullptr;
        engine::ui::Image* questionBoxMagnifyImage = nullptr;
        std::string primaryTextMaterial;
        std::string outlinedPrimaryTextMaterial = "Barlow Bold TMP Outline";
        // The overlays over flag and shield options, made white for every picture question.
        std::vector<engine::ui::Image*> mcOptsImgOverlays;
        std::array<MultipleChoiceOption*, 6> options{};
    };

    explicit MultipleChoiceQuiz(SceneReferences references);

    std::array<MultipleChoiceOption*, 6> MultipleChoiceOptions;
    float endDelay = 0.1f;
    std::string id = "MC";
    float questionBoxSizePercentFourOptionsAds = 0.85f;
    float questionBoxSizePercentSixOptionsAds = 0.925f;
    // The line under the options stands on the screen's dark background, not on a card: white,
    // outlined like the other words there, so that it reads.
    static constexpr engine::Color AnswerSubtitleColor{1, 1, 1, 1};

    const std::string& Id() const override { return id; }
    float EndDelay() const override { return endDelay; }
    engine::Routine AutoSubmitAnswer() override;
    void InitializeQuiz() override {}
    void TerminateQuiz() override;
    engine::Routine DisplayQuestion(::Question& question) override;
    engine::Routine DisplayAnswer(::Question& question) override;
    bool AnswerCurrentQuestion(bool isCorrect, std::string& failure) override;

    // The first slot of all six that shows that very region, or null.
    MultipleChoiceOption* GetOptionByRegion(const Region* region) const;
    // The active options whose region has this value in the topic; an empty text finds none.
    std::vector<MultipleChoiceOption*> GetOptionsByText(const Topic& topic, const std::string& text) const;
    std::vector<MultipleChoiceOption*> GetOptionsByText(const Topic& topic, const Region& region) const;
    // The options of the running question, in slot order.
    std::vector<MultipleChoiceOption*> ActiveOptions() const;
    // An active option that would be scored right, or one that would be scored wrong (null if none).
    MultipleChoiceOption* OptionCountingAs(bool isCorrect) const;

    void HideAllOptions();
    engine::Routine ShowCorrectAnswer(::Question& question, MultipleChoiceOption* selectedOption,
                                      MultipleChoiceOption* correctOption);
    void RepositionZoomButtonsForGlobe();
    const SceneReferences& Parts() const { return _references; }

protected:
    void Start() override;

private:
    static engine::Routine DisplayQuestionSteps(MultipleChoiceQuiz* quiz, ::Question* question);
    static engine::Routine OptionSetUp(MultipleChoiceQuiz* quiz, ::Question* question);
    static engine::Routine DisplayAnswerSteps(MultipleChoiceQuiz* quiz, ::Question* question);
    static engine::Routine ShowCorrectAnswerSteps(MultipleChoiceQuiz* quiz, ::Question* question,
                                                  MultipleChoiceOption* selected, MultipleChoiceOption* correct);
    static engine::Routine AutoSubmitSteps(MultipleChoiceQuiz* quiz);
    void LayOut(const ::Question& question);
    void ChangeDisplayedQuestion(const ::Question& question);
    void SetAnswerTexts(const ::Question& question);
    void ShowAnswerSubtitle(const ::Question& question);
    void FadeAnswerSubtitleInOut(bool isFadeIn);
    int NumberOfOptions(const ::Question& question) const;
    IMapController* OptionMap(int slot) const;
    static IMapController* QuestionMap();

    SceneReferences _references;
    std::array<engine::Vector2, 6> _restingPositions{};
    bool _restingPositionsRead = false;
};
