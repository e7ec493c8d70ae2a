/*
 * Lets the player pair a question topic with an answer topic on two scrollers and shows the
 * progress and high score of that pair. InitializeScrollerOptions fills both scrollers from the
 * same topic list, so a page number stands for the same topic on either side. Page changes lead to
 * UpdateTopInfo, which looks up both topic ids and refreshes the two displays. Continue sets a
 * flag that the exit reads: only then are the topics written to the quiz settings, after the
 * answer scroller has been moved off a matching topic.
 */
#include "menus/SelectCustomTopicMenu.h"

#include <cmath>

#include "core/GameController.h"
#include "core/PreferenceKey.h"
#include "core/Region.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuController.h"
#include "menus/SelectCustomTopicsMenuOption.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/StartMenu.h"
#include "quiz/AnswerHistory.h"
#include "quiz/QuizSettings.h"
#include "quiz/Score.h"
#include "ui/ScrollSnapRect.h"

void SelectCustomTopicMenu::Configure(const SceneReferences& r) {
    // Stored first, because AnswerScroller() and QuestionScroller() below find their scrollers
    // through it.
    _scene = r;
    _continueButton = r.continueButton;
    _questionScrollerPanel = r.questionScrollerPanel;
    _answerScrollerPanel = r.answerScrollerPanel;
    _scrollerOptionTemplate = r.scrollerOptionTemplate;
    _progressInfo = r.progressInfo;
    if (_continueButton) {
        PrimaryButtons.push_back(_continueButton);
        _continueButton->OnClick().Add([this] { ClickContinue(); });
    }
    // Passes on the page being moved to together with the side it belongs to; UpdateTopInfo reads
    // the other side from its scroller.
    if (ScrollSnapRect* answers = AnswerScroller())
        answers->m_PageChangeEvent.Add([this](int, int next, int) { UpdateTopInfo(next, true); });
    if (ScrollSnapRect* questions = QuestionScroller()) {
        questions->m_PageChangeEvent.Add([this](int, int next, int) { UpdateTopInfo(next, false); });
        questions->SetDefaultPage(1);
        questions->SetPageKey(PreferenceKey::QuestionTopicPage);
    }
    if (ScrollSnapRect* answers = AnswerScroller()) answers->SetPageKey(PreferenceKey::AnswerTopicPage);
}

void SelectCustomTopicMenu::Awake() {
    OnShow.Add([this] {
        // Prepared on the first show, once the pages exist.
        for (ScrollSnapRect* scroller : {QuestionScroller(), AnswerScroller()})
            if (scroller && !scroller->ScrollView()) scroller->DelayedStart();
        if (ScrollSnapRect* questions = QuestionScroller()) questions->LoadPage();
        if (ScrollSnapRect* answers = AnswerScroller()) answers->LoadPage();
        // One call is enough for both sides, and it comes after both pages are loaded because it
        // reads the answer scroller's page too.
        if (ScrollSnapRect* questions = QuestionScroller()) UpdateTopInfo(questions->CurrentPage(), false);
    });
    OnHide.Add([this] {
        if (ScrollSnapRect* questions = QuestionScroller()) questions->SavePage();
        if (ScrollSnapRect* answers = AnswerScroller()) answers->SavePage();
    });
}

Menu* SelectCustomTopicMenu::BackMenu() const {
    return MenuController()->StartMenu();
}

// Looked up on first use and then kept; a failed lookup is tried again on the next call. Methods
// that use _questionScroller directly call this first to fill it.
ScrollSnapRect* SelectCustomTopicMenu::QuestionScroller() {
    if (!_questionScroller && _scene.questionScroller) _questionScroller = _scene.questionScroller->GetComponent<ScrollSnapRect>();
    return _questionScroller;
}

ScrollSnapRect* SelectCustomTopicMenu::AnswerScroller() {
    if (!_answerScroller && _scene.answerScroller) _answerScroller = _scene.answerScroller->GetComponent<ScrollSnapRect>();
    return _answerScroller;
}

// The page is the index into the options. With 5 options, pages 0 to 4 give a topic, while -1 and
// 5 give null.
Topic* SelectCustomTopicMenu::TopicAt(const std::vector<SelectCustomTopicsMenuOption*>& options, int page) {
    if (page < 0 || page >= static_cast<int>(options.size())) return nullptr;
    return options[static_cast<std::size_t>(page)]->GetTopic();
}

std::string SelectCustomTopicMenu::NameAt(const std::vector<SelectCustomTopicsMenuOption*>& options, int page) {
    Topic* topic = TopicAt(options, page);
    return topic ? topic->Id() : std::string();
}

Topic* SelectCustomTopicMenu::QuestionTopic() {
    return QuestionScroller() ? TopicAt(_questionMenuOptions, _questionScroller->CurrentPage()) : nullptr;
}

Topic* SelectCustomTopicMenu::AnswerTopic() {
    return AnswerScroller() ? TopicAt(_answerMenuOptions, _answerScroller->CurrentPage()) : nullptr;
}

// Adds one page per custom topic to each panel and records its option in the same order, which
// TopicAt relies on. It appends to what is there, so a second call would double the pages.
void SelectCustomTopicMenu::InitializeScrollerOptions() {
    if (!_scrollerOptionTemplate) return;
    for (bool answers : {false, true}) {
        engine::Object* panel = answers ? _answerScrollerPanel : _questionScrollerPanel;
        std::vector<SelectCustomTopicsMenuOption*>& options = answers ? _answerMenuOptions : _questionMenuOptions;
        if (!panel) continue;
        int index = 0;
        for (Topic* topic : GameController()->CustomTopics()) {
            engine::Object* page = engine::Object::Instantiate(*_scrollerOptionTemplate, panel);
            // Switches on the copy, so the template itself can stay inactive.
            page->SetActive(true);
            auto* option = page->GetComponent<SelectCustomTopicsMenuOption>();
            if (!option) continue;
            option->Initialize(topic, index++);
            options.push_back(option);
        }
    }
}

// The side that moves is read from nextPage, the other from its scroller's current page. A missing
// scroller or a page out of range gives an empty id.
void SelectCustomTopicMenu::UpdateTopInfo(int nextPage, bool isAnswerScroller) {
    std::string qType, aType;
    if (isAnswerScroller) {
        qType = QuestionScroller() ? NameAt(_questionMenuOptions, _questionScroller->CurrentPage()) : std::string();
        aType = NameAt(_answerMenuOptions, nextPage);
    } else {
        qType = NameAt(_questionMenuOptions, nextPage);
        aType = AnswerScroller() ? NameAt(_answerMenuOptions, _answerScroller->CurrentPage()) : std::string();
    }
    UpdateProgress(qType, aType);
    UpdateHighScore(qType, aType);
}

void SelectCustomTopicMenu::UpdateProgress(const std::string& qType, const std::string& aType) {
    // A topic cannot be asked and answered by itself, so the progress is hidden for equal ids,
    // which includes two empty ones.
    if (qType == aType) {
        if (_progressInfo) _progressInfo->SetActive(false);
        return;
    }
    float p = CalculateProgressFloat(qType, aType);
    if (_scene.progressCircleGreen) _scene.progressCircleGreen->SetFillAmount(p);
    if (_scene.progressPercentText) _scene.progressPercentText->SetText(ProgressPercentText(p));
    if (_progressInfo) _progressInfo->SetActive(true);
}

std::string SelectCustomTopicMenu::ProgressPercentText(float progress) {
    // Rounds to the nearest whole percent, halves away from zero: 0.375 becomes 37.5 and shows as
    // 38.
    long percent = std::lround(progress * 100);
    return std::to_string(percent) + " <material=\"Cambay Bold TMP\"><color=\"black\"><alpha=#99>%";
}

// The mean share over all regions. Regions without a usable value still count in the divisor:
// shares of 1, 0.5, -1 and not-a-number give 1.5 / 4 = 0.375. Without regions it returns 0 and so
// never divides by zero.
float SelectCustomTopicMenu::CalculateProgressFloat(const std::string& qType, const std::string& aType) {
    ::GameController* game = ::GameController::Instance;
    if (!game || game->Regions().empty()) return 0;
    float sum = 0;
    for (Region* region : game->Regions()) {
        bool isCountryPart = region->regionType && region->regionType->isCountryPart;
        float share = AnswerHistory::GetPreviousAnswersPercent(AnswerHistory::GetPreviousAnsKey(*region, qType, aType), isCountryPart);
        // A value that is not a number counts as nothing, like a negative one.
        if (share > 0) sum += share;
    }
    return sum / static_cast<float>(game->Regions().size());
}

// The order of the topics matters: a pair and its reverse have separate scores. Stored scores are
// found by this exact text, so changing its form would lose them.
std::string SelectCustomTopicMenu::GetHighScoreKey(const std::string& qType, const std::string& aType) {
    ::GameController* game = ::GameController::Instance;
    std::string mode = game ? game->CustomGameMode()->Id() : std::string(GameMode::CustomId);
    return mode + ":" + qType + ":" + aType + ":HighScore";
}

void SelectCustomTopicMenu::UpdateHighScore(const std::string& qType, const std::string& aType) {
    // Hidden first, so that every early return below leaves it hidden; only a loaded score shows
    // it again.
    if (_scene.highScore) _scene.highScore->SetActive(false);
    ::RegionsGenerator* loader = RegionsGenerator();
    if (!loader || loader->numOfPagesMenuThree != 1) return;
    std::optional<Score> score = Score::Load(GetHighScoreKey(qType, aType));
    if (!score) {
        if (_scene.highScoreText) _scene.highScoreText->SetText("");
        if (_scene.highScoreTimeText) _scene.highScoreTimeText->SetText("");
        return;
    }
    if (_scene.highScoreText)
        _scene.highScoreText->SetText("<sprite=0>" + std::to_string(score->Correct) + "/" + std::to_string(score->Correct + score->Incorrect));
    if (_scene.highScoreTimeText) _scene.highScoreTimeText->SetText(Utilities::ConvertSecToMinSec(score->Time));
    if (_scene.highScore) _scene.highScore->SetActive(true);
}

void SelectCustomTopicMenu::ClickContinue() {
    // A tap while a change runs is refused; it must not touch the flag of the change that runs,
    // whose transition reads it only after the button has faded.
    if (!MenuController()->CanClick()) return;
    // Set before the change is requested, since the exit it starts reads the flag. A refused
    // change clears it again, or a later exit by the back button would count as a continue.
    _clickedContinue = true;
    if (!MenuController()->ChangeCurrentMenu(MenuController()->SelectRegionsMenu(), _continueButton, false)) _clickedContinue = false;
}

// Not a routine itself: it hands back the one to run. Leaving by the back button gives an empty
// one, and the quiz settings stay as they were.
engine::Routine SelectCustomTopicMenu::CustomTransitionOut() {
    if (!_clickedContinue) return {};
    return AutoChangeAnswerTopic();
}

engine::Routine SelectCustomTopicMenu::AutoChangeAnswerTopic() {
    bool moved = false;
    ScrollSnapRect* questions = QuestionScroller();
    ScrollSnapRect* answers = AnswerScroller();
    // Equal page numbers mean equal topics, a pair that cannot be played, so the answer side moves
    // by one page.
    if (questions && answers && questions->CurrentPage() == answers->CurrentPage()) {
        int page = answers->CurrentPage();
        int last = (_answerScrollerPanel ? _answerScrollerPanel->ChildCount() : answers->PageCount()) - 1;
        // The last page steps back and every other page steps forward: with 5 pages, 4 goes back
        // while 0 and 2 go on. The test for page 0 makes a single page, which is first and last at
        // once, take the forward branch.
        if (page != 0 && page == last) answers->PreviousScreen();
        else answers->NextScreen();
        moved = true;
    }
    ::QuizSettings& settings = GameController()->QuizSettings();
    // Written after the move; read before it, a matching pair would store the same topic twice.
    settings.QuestionTopic = QuestionTopic();
    settings.AnswerTopic = AnswerTopic();
    // Used up here, so that the next exit starts without it.
    _clickedContinue = false;
    // Holds the exit, and with it the hiding of this menu, while the answer page moves; without a
    // move there is no wait.
    if (moved) co_await engine::WaitSeconds{AnswerMoveSeconds};
}
