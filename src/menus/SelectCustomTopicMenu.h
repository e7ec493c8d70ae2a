// Chooses the question and answer topics of a custom multiple-choice quiz before its regions are
// picked: two paging scrollers with a page per custom topic, the player's overall progress for
// the pair on screen and, in editions with a single region group, the best result. Continue with
// the same topic on both scrollers moves the answer scroller on by one page before leaving.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "menus/Menu.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class ScrollSnapRect;
class SelectCustomTopicsMenuOption;
class Topic;

class SelectCustomTopicMenu : public Menu {
public:
    // The scene's objects; the template is copied once per topic under each panel.
    struct SceneReferences {
        engine::ui::Button* continueButton = nullptr;
        engine::Object* questionScroller = nullptr;  // m2_Scroller_Questions
        engine::Object* answerScroller = nullptr;    // m2_Scroller_Answers
        engine::Object* questionScrollerPanel = nullptr;
        engine::Object* answerScrollerPanel = nullptr;  // m2_Scroller_Answers_Panel
        engine::Object* scrollerOptionTemplate = nullptr;
        engine::Object* progressInfo = nullptr;
        engine::ui::Image* progressCircleGreen = nullptr;  // m2_Progress_Circle_Green
        engine::ui::Text* progressPercentText = nullptr;   // m2_Progress_Percent_Text
        engine::Object* highScore = nullptr;               // m2_highScore
        engine::ui::Text* highScoreText = nullptr;         // m2_highScoreText
        engine::ui::Text* highScoreTimeText = nullptr;     // m2_highScoreTimeText
    };
    void Configure(const SceneReferences& references);

    Menu* BackMenu() const override;

    // Called by the loader once the topic lists exist.
    void InitializeScrollerOptions();

    ScrollSnapRect* QuestionScroller();
    ScrollSnapRect* AnswerScroller();
    Topic* QuestionTopic();
    Topic* AnswerTopic();
    const std::vector<SelectCustomTopicsMenuOption*>& QuestionMenuOptions() const { return _questionMenuOptions; }
    const std::vector<SelectCustomTopicsMenuOption*>& AnswerMenuOptions() const { return _answerMenuOptions; }

    // The share of right answers over all regions for a pair of topic names, 0..1.
    static float CalculateProgressFloat(const std::string& qType, const std::string& aType);
    static std::string GetHighScoreKey(const std::string& qType, const std::string& aType);
    // The percentage without decimals, followed by the percent sign's markup.
    static std::string ProgressPercentText(float progress);

    static constexpr float AnswerMoveSeconds = 0.6f;

protected:
    void Awake() override;
    engine::Routine CustomTransitionOut() override;

private:
    void ClickContinue();
    void UpdateTopInfo(int nextPage, bool isAnswerScroller);
    void UpdateProgress(const std::string& qType, const std::string& aType);
    void UpdateHighScore(const std::string& qType, const std::string& aType);
    engine::Routine AutoChangeAnswerTopic();
    static Topic* TopicAt(const std::vector<SelectCustomTopicsMenuOption*>& options, int page);
    static std::string NameAt(const std::vector<SelectCustomTopicsMenuOption*>& options, int page);

    std::vector<SelectCustomTopicsMenuOption*> _questionMenuOptions;
    std::vector<SelectCustomTopicsMenuOption*> _answerMenuOptions;
    ScrollSnapRect* _questionScroller = nullptr;
    ScrollSnapRect* _answerScroller = nullptr;
    engine::Object* _progressInfo = nullptr;
    engine::ui::Button* _continueButton = nullptr;
    engine::Object* _questionScrollerPanel = nullptr;
    engine::Object* _answerScrollerPanel = nullptr;
    engine::Object* _scrollerOptionTemplate = nullptr;
    bool _clickedContinue = false;

    SceneReferences _scene;
};
