#include "FlowWorld.h"

#include "engine/Time.h"
#include "quiz/CustomLevel.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "menus/AdPersonalizationMenu.h"
#include "menus/AttributionMenu.h"
#include "menus/SelectCustomTopicMenu.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectLanguageMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "menus/SelectStandardTopicMenu.h"
#include "menus/SettingsMenu.h"
#include "menus/StartMenu.h"
#include "platform/DeviceInfo.h"
#include "quiz/AudioController.h"
#include "quiz/LevelSeries.h"
#include "quiz/Question.h"
#include "quiz/StandardLevel.h"
#include "ui/SymbolButton.h"

namespace {

template <typename M>
M* AddMenu(const std::string& name, bool back) {
    engine::Object* object = engine::Object::CreateRect(name);
    object->AddComponent<engine::ui::Canvas>();
    M* menu = object->AddComponent<M>();
    menu->showBackButton = back;
    return menu;
}

engine::Object* ContentArea(Menu* menu) { return engine::Object::CreateRect("ContentArea", &menu->GetObject()); }

}  // namespace

// The co_return makes this a coroutine that ends at once, so no answer is given until
// AnswerCurrentQuestion supplies one.
engine::Routine StandInQuiz::AutoSubmitAnswer() { co_return; }

// The leading colons pick the class, because inside the quiz the bare name Question means the
// function that returns the current question.
engine::Routine StandInQuiz::DisplayQuestion(::Question&) {
    ++questionsShown;
    co_await engine::WaitSeconds{ShowSeconds};
}

engine::Routine StandInQuiz::DisplayAnswer(::Question&) { co_await engine::WaitSeconds{ShowSeconds}; }

// Answers the current question in place of a player. Without a question that awaits its answer it
// changes nothing, fills in failure and returns false. For a wrong answer it selects the first
// region known to the controller that is not the one asked about; the score goes by isCorrect, not
// by the selected region.
bool StandInQuiz::AnswerCurrentQuestion(bool isCorrect, std::string& failure) {
    ::Question* question = Question();
    if (!question || !IsAwaitingAnswer()) {
        failure = "a question waiting for its answer; seen: none";
        return false;
    }
    Region* chosen = question->Region();
    if (!isCorrect)
        for (Region* region : GameController::Instance->Regions())
            if (region != question->Region()) {
                chosen = region;
                break;
            }
    question->SetSelectedRegion(chosen);
    UpdateScore(*question, *question->Region(), isCorrect);
    return true;
}

FlowWorld::FlowWorld(int regionCount) {
    // Time, input and the sound count are shared by the whole process, so they would otherwise
    // carry over from the test before.
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Audio::ResetPlayedCount();
    platform::DeviceInfo::Current().platform = platform::Platform::Desktop;

    std::vector<Region*> regions;
    for (int i = 0; i < regionCount; ++i) {
        // Counting from 10 keeps the codes equally long for up to 90 regions. Region 4 becomes R14
        // with the values 999996 and 4 % 3 = 1, so the numbers fall strictly while the last value
        // cycles through 0, 1 and 2.
        std::string code = "R" + std::to_string(10 + i);
        regions.push_back(data.AddRegion({code, "Name " + code, "Capital " + code, 1000000 - i, i % 3}));
    }
    group = data.MakeGroup("All", regions, true);
    data.controller->allRegionsGroup = group;

    MenuController::SceneReferences r;
    r.startMenu = AddMenu<StartMenu>("StartMenu", false);
    r.selectStandardTopicMenu = AddMenu<SelectStandardTopicMenu>("SelectStandardTopicMenu", true);
    r.selectCustomTopicMenu = AddMenu<SelectCustomTopicMenu>("SelectCustomTopicMenu", true);
    r.selectRegionGroupMenu = AddMenu<SelectRegionGroupMenu>("SelectRegionGroupMenu", true);
    r.selectDifficultyMenu = AddMenu<SelectDifficultyMenu>("SelectDifficultyMenu", true);
    r.selectRegionsMenu = AddMenu<SelectRegionsMenu>("SelectRegionsMenu", true);
    r.quizMenu = quizMenu = AddMenu<QuizMenu>("QuizMenu", true);
    r.endMenu = endMenu = AddMenu<EndMenu>("EndMenu", true);
    r.settingsMenu = AddMenu<SettingsMenu>("SettingsMenu", true);
    r.selectLanguageMenu = AddMenu<SelectLanguageMenu>("SelectLanguageMenu", true);
    r.adPersonalizationMenu = AddMenu<AdPersonalizationMenu>("AdPersonalizationMenu", false);
    r.attributionMenu = AddMenu<AttributionMenu>("AttributionMenu", true);
    engine::Object* frame = engine::Object::CreateRect("FrameCanvas");
    frame->AddComponent<engine::ui::Canvas>();
    r.backButton = engine::Object::CreateRect("BackButton", frame)->AddComponent<SymbolButton>();
    r.settingsButton = engine::Object::CreateRect("SettingsButton", frame)->AddComponent<SymbolButton>();

    quizScene = QuizMenuScene::Build(*quizMenu, ContentArea(quizMenu));
    endScene = EndMenuScene::Build(*endMenu, ContentArea(endMenu), nullptr);
    // The controller receives its references as it is created, so every menu and both frame
    // buttons must exist by now.
    menus = engine::Object::Create("MenuController")->AddComponent<MenuController>(r);

    audio = engine::Object::Create("AudioController")->AddComponent<AudioController>();
    audio->LoadClips(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "assets" / "sounds");
    audio->Initialize();

    engine::Object* quizObject = engine::Object::CreateRect("StandInQuiz");
    quizObject->AddComponent<engine::ui::Canvas>();
    quiz = quizObject->AddComponent<StandInQuiz>();
    data.controller->SetQuizzes(nullptr, quiz);

    data.PlayStandard("capitalName", group);
    data.Settings().Quiz = quiz;
    StepUntilCurrent(menus->StartMenu());
}

FlowWorld::~FlowWorld() {
    // The hooks are static and outlive the world. One left in place would be called during later
    // tests, possibly with references to objects that are gone.
    EndMenu::hooks = {};
    Quiz::hooks = {};
}

void FlowWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Input starts its frame before the update that reads it, and the scene closes the frame
        // last. The step length is fixed, so a run takes the same number of frames on a slow
        // machine as on a fast one.
        engine::Input::NewFrame(FrameSeconds);
        data.scene.Update(FrameSeconds);
        data.scene.EndFrame();
    }
}

bool FlowWorld::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before each step and once more after the last, so ten frames allow
    // eleven tests. If it holds already, no time passes.
    for (int frame = 0; frame < static_cast<int>(maxSeconds / FrameSeconds); ++frame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool FlowWorld::StepUntilCurrent(Menu* menu, float maxSeconds) {
    // Being current is not enough: the controller must also accept clicks, or a button pressed
    // right afterwards could come too early.
    return StepUntil([this, menu] { return menus->CurrentMenu() == menu && menus->CanClick(); }, maxSeconds);
}

StandardLevel* FlowWorld::Level(int levelNumber) const { return group->LevelSeries()->GetLevel(levelNumber); }

void FlowWorld::StartLevel(int levelNumber) {
    // The level is chosen before the menu changes, because opening the quiz menu is what sets the
    // quiz going.
    quiz->SetSelectedLevel(Level(levelNumber));
    menus->ChangeCurrentMenu(quizMenu, nullptr, false);
    StepUntil([this] { return quiz->IsAwaitingAnswer(); });
}

bool FlowWorld::AnswerNext(bool isCorrect) {
    if (!StepUntil([this] { return quiz->IsAwaitingAnswer(); })) return false;
    std::string failure;
    if (!quiz->AnswerCurrentQuestion(isCorrect, failure)) return false;
    // One frame lets the quiz act on the answer before the caller looks at its state again.
    Step();
    return true;
}

bool FlowWorld::FinishRun(int wrong) {
    while (menus->CurrentMenu() == quizMenu && quiz->IsRunning()) {
        // The quiz may also end while this waits, after its last question. Without the second
        // condition the wait would then run to its time limit and report a failure.
        if (!StepUntil([this] { return quiz->IsAwaitingAnswer() || !quiz->IsRunning(); })) return false;
        if (!quiz->IsRunning()) break;
        // The mistakes come first. With wrong = 1 the first test is 1 <= 0, a wrong answer; then 0
        // <= 0 holds, and every later answer is right as the count goes on falling.
        if (!AnswerNext(wrong-- <= 0)) return false;
    }
    return StepUntilCurrent(endMenu);
}

int FlowWorld::StoredInt(const std::string& key, int fallback) const { return data.Store().GetInt(key, fallback); }

std::string FlowWorld::EndScoreText() const { return endScene.references.endScoreText->GetText(); }
