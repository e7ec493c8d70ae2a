/*
 * Plays the app by script to produce store screenshots and preview videos, one pass per chosen
 * language. StartFlow checks the edition's capture data, resets the run's state and starts one of
 * two coroutines, which drive menus and quizzes through a chain of shared steps. Initialize has to
 * run before a level is built, because it resolves the scripted regions that the builders read. A
 * step cannot return a result, so errors go through Fail, which sets a flag that the flows test
 * between steps. While the script is in charge, callbacks from the quizzes swap the region group
 * and feed in prepared scores.
 */
#include "capture/AutoPlayController.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "ads/AdController.h"
#include "capture/AutoPlayScript.h"
#include "capture/PreviewRecorder.h"
#include "core/GameController.h"
#include "core/Language.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/CustomRegionGroupMenuOption.h"
#include "menus/MenuController.h"
#include "menus/QuizMenu.h"
#include "menus/RegionBlock.h"
#include "menus/SelectDifficultyMenu.h"
#include "menus/SelectDifficultyMenuOption.h"
#include "menus/SelectLanguageMenu.h"
#include "menus/SelectRegionGroupMenu.h"
#include "menus/SelectRegionsMenu.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "platform/ScreenCapture.h"
#include "quiz/AutoPlayLevel.h"
#include "quiz/LevelSeries.h"
#include "quiz/LocationQuiz.h"
#include "quiz/MultipleChoiceQuiz.h"
#include "quiz/Question.h"
#include "quiz/StandardLevel.h"
#include "ui/ScrollSnapRect.h"
#include "ui/Transitions.h"

namespace {

GameController& Game() { return *GameController::Instance; }
MenuController& Menus() { return *MenuController::Instance; }

// CheckFlow validates these same lists before a run starts, so a key added here is also demanded
// from the capture data.
const std::vector<std::string> ScreenshotsLocationKeys = {"l_Q1", "l_Q2"};
const std::vector<std::string> Recording1LocationKeys = {"l_Q1", "l_Q2", "l_Q3"};
const std::vector<std::string> MenuNumberKeys = {"m3_scrollerNum", "m3_clickedRegionPos"};

// The replacements work by position, so the order of the lists matters. For screenshots with both
// shields and birds the result is mc_mapAnswer, mc_flag, mc_shield, mc_capital, mc_officialBird.
// The size test keeps the empty list of the second recording set from being indexed.
std::vector<std::string> MultipleChoiceKeysOf(AutoPlayController::Flow flow) {
    std::vector<std::string> keys;
    if (flow == AutoPlayController::Flow::Screenshots)
        keys = {"mc_mapAnswer", "mc_flag", "mc_flagAnswer", "mc_capital", "mc_mapQuestion"};
    else if (flow == AutoPlayController::Flow::Recording1)
        keys = {"mc_mapAnswer", "mc_flag", "mc_flagAnswer", "mc_mapQuestion"};
    if (keys.size() > 2 && RegionsGenerator::containsShields) keys[2] = "mc_shield";
    if (flow == AutoPlayController::Flow::Screenshots && RegionsGenerator::containsBirds) keys[4] = "mc_officialBird";
    return keys;
}

// The topic pair of a multiple-choice capture key: question topic, then option topic.
std::pair<Topic*, Topic*> TopicsOf(const std::string& key) {
    GameController& game = Game();
    if (key == "mc_mapAnswer") return {game.RegionName(), game.MapImg()};
    if (key == "mc_flag") return {game.FlagImg(), game.RegionName()};
    if (key == "mc_capital") return {game.CapitalName(), game.RegionName()};
    if (key == "mc_mapQuestion") return {game.MapImg(), game.RegionName()};
    if (key == "mc_flagAnswer") return {game.RegionName(), game.FlagImg()};
    if (key == "mc_shield") return {game.ShieldImg(), game.RegionName()};
    if (key == "mc_officialBird") return {game.RegionName(), game.BirdImg()};
    // An unknown key yields two nulls, which BuildMultipleChoiceLevel takes as a reason to leave
    // the question out.
    return {nullptr, nullptr};
}

Region* NameToRegion(std::string_view name) { return Game().NameToRegion(name); }

// The cast gives null when the game has no quiz of this type, so callers test the result.
MultipleChoiceQuiz* McQuiz() { return dynamic_cast<MultipleChoiceQuiz*>(Game().MultipleChoiceQuiz()); }

// Question indexes start at 0: with 5 questions this turns true at index 4, when the last question
// comes up and not when it is answered. A missing quiz, question or level counts as "not last", so
// a wait on this goes on until they exist.
bool IsLastQuestion(const Quiz* quiz) {
    if (!quiz || !quiz->Question() || !quiz->SelectedLevel()) return false;
    return quiz->Question()->Index() >= quiz->SelectedLevel()->NumberOfQuestions() - 1;
}

void SaveResults(StandardLevel& level, const QuizSettings& settings, const std::vector<float>& fractions) {
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    platform::PreferenceStore::Transaction together(store);
    // The three ranks are deleted first so that a shorter list leaves no old result behind: {0.9,
    // 0.7} fills ranks 1 and 2 and leaves rank 3 without an entry.
    for (int rank = 1; rank <= 3; ++rank) store.DeleteKey(level.GetHighScoreKey(settings, rank));
    for (std::size_t i = 0; i < fractions.size(); ++i)
        AutoPlayScript::FakeResult(level.NumberOfQuestions(), fractions[i], Utilities::RandomEngine())
            .Save(level.GetHighScoreKey(settings, static_cast<int>(i) + 1));
}

}  // namespace

AutoPlayController::AutoPlayController(SceneReferences references) : _references(references) {}

AutoPlayController::~AutoPlayController() = default;

void AutoPlayController::Awake() { Instance = this; }

void AutoPlayController::OnDestroy() {
    // Cleared only if it still points here, so destroying an older controller does not unregister
    // a newer one.
    if (Instance == this) Instance = nullptr;
}

void AutoPlayController::Start() {
    // The listener looks the controller up through Instance instead of capturing it, so it does
    // nothing once OnDestroy has cleared the pointer.
    if (GameController* game = GameController::Instance) game->OnNewMCQuestion.Add([] {
            if (Instance) Instance->ChangeRegionGroup();
        });
    if (_references.screenshotButton) _references.screenshotButton->OnClick().Add([this] { StartAppPreviewScreenshots(); });
    if (_references.recordingButton1) _references.recordingButton1->OnClick().Add([this] { StartAppPreviewRecordings1(); });
    if (_references.recordingButton2) _references.recordingButton2->OnClick().Add([this] { StartAppPreviewRecordings2(); });
}

const char* AutoPlayController::FlowName(Flow flow) {
    switch (flow) {
        case Flow::Screenshots: return "screenshots";
        case Flow::Recording1: return "recording set 1";
        case Flow::Recording2: return "recording set 2";
    }
    return "";
}

// The table is built once and shared by CheckFlow and Recording2Flow, so what is validated is what
// is played. The letter becomes part of the file name: "A" is recorded with the suffix "2A".
const std::vector<AutoPlayController::RecordingPart>& AutoPlayController::RecordingParts() {
    // In the order they are played: parts 1, 4, 2 and 3.
    static const std::vector<RecordingPart> parts = {
        {"A", {"l_Q12", "l_Q13"}, 2, 1, 0, 0.2f, true},
        {"B", {"l_Q14", "l_Q15"}, 3, 0, 0, 0.2f, true},
        {"C", {"l_Q8", "l_Q9"}, 5, 1, 0, 0.2f, true},
        {"D", {"l_Q4", "l_Q6"}, 6, 2, 1, 0.9f, false},
    };
    return parts;
}

// With no loader or no data the wrapper is built on null, which CheckFlow detects through Exists()
// before a flow may start.
AutoPlayData AutoPlayController::Data() const {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    // Read only in a store-capture build or the desktop editor; otherwise there is none.
    return AutoPlayData(loader && !loader->autoPlayData.Empty() ? &loader->autoPlayData : nullptr);
}

// Turns a position in the loader's list into a group. Null stands for "no such group", which
// covers a missing loader and a position outside the list; CheckFlow relies on that to report it.
RegionGroup* AutoPlayController::GroupAt(int position) const {
    RegionsGenerator* loader = RegionsGenerator::Instance;
    if (!loader || position < 0 || position >= static_cast<int>(loader->regionGroups.size())) return nullptr;
    return loader->regionGroups[static_cast<std::size_t>(position)];
}

// An empty LanguageNames selects all of the game's languages. The result follows the order of the
// game's list, not the order in which the names were given.
std::vector<Language*> AutoPlayController::CaptureLanguages() const {
    std::vector<Language*> languages;
    for (Language* language : Game().Languages())
        if (LanguageNames.empty() ||
            std::find(LanguageNames.begin(), LanguageNames.end(), language->Name()) != LanguageNames.end())
            languages.push_back(language);
    return languages;
}

// Gathers the problems instead of stopping at the first, so that one failed start reports them
// together. Missing data is the exception: it returns at once, as the checks after it need that
// data.
std::vector<std::string> AutoPlayController::CheckFlow(Flow flow) const {
    std::vector<std::string> problems;
    AutoPlayData data = Data();
    if (!data.Exists()) {
        problems.push_back("the edition has no capture data (its text asset \"AutoPlayData\")");
        return problems;
    }
    std::vector<std::string> numbers = {"levelLimit"};
    // The second recording set does not open the region selection menu, so it does not need that
    // menu's numbers.
    if (flow != Flow::Recording2) numbers.insert(numbers.end(), MenuNumberKeys.begin(), MenuNumberKeys.end());
    for (std::string& problem : data.CheckNumbers(numbers)) problems.push_back(std::move(problem));
    std::vector<std::string> locationKeys;
    if (flow == Flow::Screenshots) locationKeys = ScreenshotsLocationKeys;
    if (flow == Flow::Recording1) locationKeys = Recording1LocationKeys;
    if (flow == Flow::Recording2)
        for (const RecordingPart& part : RecordingParts()) locationKeys.insert(locationKeys.end(), part.keys.begin(), part.keys.end());
    for (std::string& problem : data.CheckLocationKeys(locationKeys)) problems.push_back(std::move(problem));
    if (flow != Flow::Recording2 && !GroupAt(0)) problems.push_back("the edition has no region group");
    if (flow == Flow::Recording2) {
        int groups = RegionsGenerator::Instance ? static_cast<int>(RegionsGenerator::Instance->regionGroups.size()) : 0;
        // Adds one problem per part whose group is missing. For a part at position 5 in an edition
        // with 3 groups, the message ends with "but the edition has 3 groups (positions 0 to 2)".
        for (const RecordingPart& part : RecordingParts())
            if (!GroupAt(part.groupPosition))
                problems.push_back("recording set 2 plays the region group at position " + std::to_string(part.groupPosition) +
                                   ", but the edition has " + std::to_string(groups) + (groups == 1 ? " group" : " groups") +
                                   (groups > 0 ? " (positions 0 to " + std::to_string(groups - 1) + ")" : std::string()));
    }
    std::vector<Language*> languages = Game().Languages();
    // CaptureLanguages would silently pass over a misspelt name and capture fewer languages, so an
    // unknown name is reported here with the list of known ones.
    for (const std::string& name : LanguageNames)
        if (std::none_of(languages.begin(), languages.end(), [&name](const Language* l) { return l->Name() == name; })) {
            std::string known;
            for (const Language* language : languages) known += (known.empty() ? "" : ", ") + language->Name();
            problems.push_back("the edition has no language \"" + name + "\" (it has " + known + ")");
        }
    return problems;
}

void AutoPlayController::StartFlow(Flow flow) {
    // A second start is refused with a warning and does not go through Fail, which would end the
    // run in progress.
    if (_running) {
        engine::Log::Warning(std::string("The store capture already runs; ") + FlowName(flow) + " does not start.");
        return;
    }
    std::vector<std::string> problems = CheckFlow(flow);
    if (!problems.empty()) {
        std::string message = std::string("The store capture (") + FlowName(flow) + ") cannot run:";
        for (const std::string& problem : problems) message += "\n  " + problem;
        Fail(message);
        return;
    }
    _flow = flow;
    _running = true;
    _failed = false;
    _statistics = {};
    _captures.clear();
    // The two flags exclude each other. The first also switches CaptureScreenshot on, which lets
    // both kinds of flow share steps that request pictures.
    AllowScreenshots = flow == Flow::Screenshots;
    AllowAppPreviewRecording = !AllowScreenshots;
    _screenshotNames = ScreenshotNames(ScreenshotNames::Indexes(RegionsGenerator::containsShields, RegionsGenerator::containsBirds));
    engine::Log::Info(std::string("Store capture: ") + FlowName(flow));
    // The flow runs as a routine of the GameController, with this controller passed in as a
    // pointer. Short side routines such as the cross-fade are started on the controller itself.
    GameController::Instance->StartRoutine(flow == Flow::Recording2 ? Recording2Flow(this) : ScreenshotsAndRecording1Flow(this, flow));
}

// Marks the run as failed but does not stop the coroutine, which has to notice the flag or a false
// return value and leave by itself. An open recording is closed here, and an error from closing it
// is dropped so that the original message is the one reported.
void AutoPlayController::Fail(const std::string& message) {
    _failed = true;
    _running = false;
    if (_references.recorder && _references.recorder->IsRecording()) {
        std::string ignored;
        _references.recorder->End(ignored);
    }
    // The program that listens says it itself; in the editor the log is the only place.
    if (OnFlowFailed.Count() == 0) engine::Log::Error(message);
    OnFlowFailed.Invoke(message);
}

void AutoPlayController::Finish() {
    // Cleared before the listeners are called, so that one of them can start the next flow right
    // away.
    _running = false;
    engine::Log::Info(std::string("Store capture finished: ") + FlowName(_flow));
    OnFlowFinished.Invoke();
}

// The seconds are counted when the wait is requested, which gives the statistics the total of
// scripted pauses. Waits on a condition, such as WaitForClicks, are not part of that sum.
engine::WaitSeconds AutoPlayController::FixedWait(float seconds) {
    _statistics.fixedWaitSeconds += seconds;
    return engine::WaitSeconds{seconds};
}

// Holds the flow until the menus accept clicks again. A missing MenuController counts as ready,
// since the wait could otherwise go on for good.
engine::WaitUntil AutoPlayController::WaitForClicks() {
    return engine::WaitUntil{[] { return !MenuController::Instance || MenuController::Instance->CanClick(); }};
}

// --- The flows ---------------------------------------------------------------------------------

engine::Routine AutoPlayController::ScreenshotsAndRecording1Flow(AutoPlayController* c, Flow flow) {
    // Both variants walk the same steps and differ in their keys, the recording around them and
    // the cross-fade. The key lists are set before the loop because Initialize and
    // BuildMultipleChoiceLevel read them for each language.
    c->FindOnMapKeys = flow == Flow::Screenshots ? ScreenshotsLocationKeys : Recording1LocationKeys;
    c->MultipleChoiceKeys = MultipleChoiceKeysOf(flow);
    c->_locationRegionGroup = c->_selectLevelRegionGroup = c->GroupAt(0);
    for (Language* language : c->CaptureLanguages()) {
        // File name counters start afresh for each language.
        c->_screenshotNames.ResetCounts();
        // Initialize has already called Fail when it returns false, so the flow just leaves.
        if (!c->Initialize()) co_return;
        co_await LanguageStep(c, language);
        co_await WaitForClicks();
        // Recording begins after the language has been chosen, which keeps the language menu out
        // of the video.
        if (flow == Flow::Recording1 && !c->BeginRecording("1A")) co_return;
        co_await LevelMenuStep(c);
        if (c->_failed) co_return;
        co_await LocationQuizStep(c);
        if (c->_failed) co_return;
        co_await c->FixedWait(0.9f);
        // Started without being awaited, so that the old picture fades out while the region
        // selection menu is already opening beneath it.
        if (flow == Flow::Recording1) c->StartRoutine(CrossFade(c));
        co_await WaitForClicks();
        co_await RegionSelectionStep(c);
        if (c->_failed) co_return;
        co_await WaitForClicks();
        co_await MultipleChoiceStep(c);
        co_await WaitForClicks();
        if (flow == Flow::Recording1 && !c->EndRecording()) co_return;
        ++c->_statistics.languages;
    }
    c->Finish();
}

// Records the parts of RecordingParts one by one, each into its own file, for every capture
// language.
engine::Routine AutoPlayController::Recording2Flow(AutoPlayController* c) {
    c->MultipleChoiceKeys.clear();
    const std::vector<RecordingPart>& parts = RecordingParts();
    for (Language* language : c->CaptureLanguages()) {
        co_await LanguageStep(c, language);
        co_await WaitForClicks();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const RecordingPart& part = parts[i];
            // The part's values are copied before Initialize, which resolves exactly the keys
            // found in FindOnMapKeys at that moment.
            c->FindOnMapKeys = part.keys;
            c->_locationRegionGroup = c->_selectLevelRegionGroup = c->GroupAt(part.groupPosition);
            c->_selectedLocationLevelNum = part.level;
            c->_scrollerIndex = part.page;
            if (!c->Initialize()) co_return;
            if (!c->BeginRecording("2" + part.letter)) co_return;
            // Only the first part shows the way through the group and level menus. Later parts go
            // straight to the quiz screen, so their page value is stored but not used by a menu
            // step.
            if (i == 0) {
                co_await RegionGroupMenuStep(c);
                co_await LevelMenuFlow2Step(c);
            } else {
                Menus().SetCurrentMenu(Menus().QuizMenu());
            }
            co_await LocationQuizStep(c);
            if (c->_failed) co_return;
            co_await c->FixedWait(part.endWait);
            // Comes on top of the part's own ending: a part with an endWait of 0.2 is held for 0.7
            // seconds before its recording closes, one with 0.9 for 1.4 seconds.
            co_await c->FixedWait(0.5f);
            if (!c->EndRecording()) co_return;
            if (part.waitsForClicks) co_await WaitForClicks();
        }
        ++c->_statistics.languages;
    }
    c->Finish();
}

// --- Steps -------------------------------------------------------------------------------------

engine::Routine AutoPlayController::LanguageStep(AutoPlayController* c, Language* language) {
    // Remembered because file names and capture records take the language from here.
    c->_language = language;
    co_await WaitForClicks();
    if (GameController::IsAutoPlayTestBuild) co_await c->FixedWait(5);
    Menus().SetCurrentMenu(Menus().SelectLanguageMenu());
    co_await WaitForClicks();
    // The language is changed through the menu's own select and confirm, the path a player's
    // choice takes.
    if (SelectLanguageMenu* menu = Menus().SelectLanguageMenu()) {
        menu->SelectLanguageBlock(language);
        menu->ClickConfirm();
    }
}

// Writes into the game's shared QuizSettings. WriteFakeHighScores finds its level series and its
// storage keys through these settings, so this has to be called first.
void AutoPlayController::ConfigureStandardLocationQuiz(RegionGroup* group) {
    QuizSettings& settings = Game().QuizSettings();
    settings.GameMode = Game().StandardGameMode();
    settings.Quiz = Game().LocationQuiz();
    settings.QuestionTopic = Game().RegionName();
    settings.AnswerTopic = Game().MapLocation();
    settings.RegionGroup = group;
}

// Fills the level menu with plausible results. With a limit of 4, level 3 gets three results and
// level 4 gets two. With a limit of 1, first is 1 and second is 0, so level 1 gets three results
// and the second call is skipped by its >= 1 test.
void AutoPlayController::WriteFakeHighScores(int levelLimit) {
    LevelSeries* series = Game().QuizSettings().LevelSeries();
    if (!series) return;
    int first = levelLimit == 1 ? levelLimit : levelLimit - 1;
    int second = levelLimit == 1 ? levelLimit - 1 : levelLimit;
    if (StandardLevel* level = series->GetLevel(first); level && first >= 1) SaveResults(*level, Game().QuizSettings(), {1.f, 0.9f, 0.6f});
    if (StandardLevel* level = series->GetLevel(second); level && second >= 1) SaveResults(*level, Game().QuizSettings(), {0.9f, 0.7f});
}

engine::Routine AutoPlayController::LevelMenuStep(AutoPlayController* c) {
    int limit = c->Data().Int("levelLimit").value_or(1);
    // The level number is a zero-based index into the menu's options, and the menu opens one page
    // before it. A limit of 4 gives index 3 and page 2; the later NextScreen then moves on to page
    // 3.
    c->_selectedLocationLevelNum = std::clamp(limit - 1, 1, 100);
    c->_scrollerIndex = std::clamp(c->_selectedLocationLevelNum - 1, 0, 100);
    SelectDifficultyMenu* levelMenu = Menus().SelectDifficultyMenu();
    c->ConfigureStandardLocationQuiz(c->_selectLevelRegionGroup);
    // The results have to be stored before UpdateData, so that the refreshed menu can pick them
    // up.
    c->WriteFakeHighScores(limit);
    levelMenu->UpdateData();
    if (RegionGroup* first = c->GroupAt(0); first && first->LevelSeries())
        first->LevelSeries()->SetLevelLimit(limit, Game().QuizSettings());
    co_await WaitForClicks();
    levelMenu->SetScrollerIndex(c->_scrollerIndex);
    Menus().SetCurrentMenu(levelMenu);
    co_await WaitForClicks();
    co_await c->FixedWait(0.5f);
    if (limit > 1) {
        co_await c->FixedWait(0.7f);
        if (ScrollSnapRect* scroller = levelMenu->Scroller()) scroller->NextScreen();
    }
    co_await c->FixedWait(0.6f);
    // The picture is saved at the end of the frame by a separate routine. The wait that follows
    // keeps this menu on screen until then, before the click leaves it.
    c->CaptureScreenshot("SelectDifficultyMenu");
    co_await c->FixedWait(0.4f);
    co_await WaitForClicks();
    levelMenu->ClickSelect();
}

// Unlike LevelMenuStep, this takes page and level from the recording part instead of deriving them
// from the limit, scrolls in every case and takes no picture.
engine::Routine AutoPlayController::LevelMenuFlow2Step(AutoPlayController* c) {
    int limit = c->Data().Int("levelLimit").value_or(1);
    SelectDifficultyMenu* levelMenu = Menus().SelectDifficultyMenu();
    c->ConfigureStandardLocationQuiz(c->_selectLevelRegionGroup);
    c->WriteFakeHighScores(limit);
    levelMenu->UpdateData();
    levelMenu->SetScrollerIndex(c->_scrollerIndex);
    co_await WaitForClicks();
    Menus().SetCurrentMenu(levelMenu);
    co_await WaitForClicks();
    co_await c->FixedWait(0.5f);
    if (ScrollSnapRect* scroller = levelMenu->Scroller()) scroller->NextScreen();
    co_await c->FixedWait(1);
    co_await WaitForClicks();
    levelMenu->ClickSelect();
}

engine::Routine AutoPlayController::RegionGroupMenuStep(AutoPlayController* c) {
    co_await WaitForClicks();
    // Not tested for null, because CheckFlow has refused the flow if a part's group is missing.
    RegionGroup* group = c->_locationRegionGroup;
    c->ConfigureStandardLocationQuiz(group);
    SelectRegionGroupMenu* menu = Menus().SelectRegionGroupMenu();
    ScrollSnapRect* scroller = menu ? menu->Scroller() : nullptr;
    if (!menu || !scroller) {
        c->Fail("The store capture needs the region group menu, which this edition does not show.");
        co_return;
    }
    // The last limits a player of the recording would have: a few groups further on.
    for (RegionGroup* each : RegionsGenerator::Instance->regionGroups)
        if (LevelSeries* series = each->LevelSeries()) {
            int index = each->Index();
            series->SetLevelLimit(index == 2 || index == 5 ? 2 : index == 6 ? 3 : 1, Game().QuizSettings());
        }
    int target = group->Index();
    scroller->SetPageKey(menu->PageKey());
    // Starts one page past the target so that the video shows a scroll. With 7 pages, target 2
    // starts at page 3 and goes back one; target 6 is capped at page 6 and needs no scroll. The
    // page is set and saved before the menu is shown.
    scroller->SetPage(std::min(target + 1, std::max(0, scroller->PageCount() - 1)));
    scroller->SavePage();
    Menus().SetCurrentMenu(menu);
    co_await c->FixedWait(0.5f);
    // Moves one page at a time and reads the position again after the pause, so the loop ends only
    // when the scroller reports the target page.
    while (scroller->CurrentPage() != target) {
        if (scroller->CurrentPage() > target) scroller->PreviousScreen();
        else scroller->NextScreen();
        co_await c->FixedWait(0.5f);
    }
    co_await c->FixedWait(0.5f);
    // The group menu's continue would have stored the group; the quiz plays it.
    Game().QuizSettings().RegionGroup = group;
}

// Makes a scripted copy of a menu level, with the question regions that Initialize resolved. When
// it returns null it has already called Fail, so LocationQuizStep only has to return and the flow
// sees the flag.
StandardLevel* AutoPlayController::BuildLocationLevel() {
    const std::vector<SelectDifficultyMenuOption*>& options = Menus().SelectDifficultyMenu()->LevelMenuOptions();
    RegionGroup* group = _locationRegionGroup;
    LevelSeries* series = group ? group->LevelSeries() : nullptr;
    // The number is an index into the options, while the message counts from 1: index 3 is
    // reported as level 4.
    if (!series || _selectedLocationLevelNum < 0 || _selectedLocationLevelNum >= static_cast<int>(options.size())) {
        Fail("The store capture asks for level " + std::to_string(_selectedLocationLevelNum + 1) + " of the group \"" +
             (group ? group->Id() : std::string("?")) + "\", which has " +
             std::to_string(series ? series->NumberOfLevels() : 0) + " levels.");
        return nullptr;
    }
    SelectDifficultyMenuOption* option = options[static_cast<std::size_t>(_selectedLocationLevelNum)];
    // The option is first refreshed with this group's series; otherwise Level() could still belong
    // to the group shown before.
    option->UpdateData(series);
    StandardLevel* base = option->Level();
    if (!base) {
        Fail("The store capture asks for level " + std::to_string(_selectedLocationLevelNum + 1) + " of the group \"" +
             group->Id() + "\", which has " + std::to_string(series->NumberOfLevels()) + " levels.");
        return nullptr;
    }
    // The other regions of the level are worked out from the base level together with the scripted
    // questions and answers.
    std::vector<Region*> variable = AutoPlayScript::LocationVariableRegions(*base, _locationQuestionRegions, LocationAnswerRegions);
    // The count passed is one higher than the number of scripted questions, so two resolved keys
    // give 3.
    auto level = std::make_unique<StandardLevel>(base->LevelNumber(), static_cast<int>(_locationQuestionRegions.size()) + 1, group,
                                                 _locationQuestionRegions, std::move(variable),
                                                 std::vector<const Topic*>{Game().RegionName()});
    // Turned off before the quiz receives the level, because questions and answers come from two
    // lists paired by index.
    level->Randomize = false;
    // The controller owns the level and the quiz gets a plain pointer, so the entry has to outlive
    // its use by the quiz. Moving the unique_ptr into the list does not change the level's
    // address.
    _locationLevels.push_back(std::move(level));
    return _locationLevels.back().get();
}

// Settings come first, then the level, then the wait until the quiz itself has played up to its
// last question.
engine::Routine AutoPlayController::LocationQuizStep(AutoPlayController* c) {
    c->ConfigureStandardLocationQuiz(c->_locationRegionGroup);
    LocationQuiz* quiz = LocationQuiz::Instance;
    StandardLevel* level = c->BuildLocationLevel();
    if (!level || !quiz) co_return;
    quiz->SetSelectedLevel(level);
    if (engine::Object* dot = quiz->Parts().indicatorDot) dot->SetActive(false);
    co_await WaitForClicks();
    // Both conditions count: being at the last question ends the wait only while the quiz is
    // running. The last question is then left open on screen.
    co_await engine::WaitUntil{[quiz] { return quiz->IsRunning() && IsLastQuestion(quiz); }};
    // Stops the clock while that open question stays in view.
    if (QuizMenu* quizMenu = Menus().QuizMenu()) quizMenu->StopTimer();
}

engine::Routine AutoPlayController::RegionSelectionStep(AutoPlayController* c) {
    QuizSettings& settings = Game().QuizSettings();
    settings.GameMode = Game().CustomGameMode();
    settings.Quiz = Game().LocationQuiz();
    settings.QuestionTopic = Game().RegionName();
    settings.AnswerTopic = Game().MapImg();
    AutoPlayData data = c->Data();
    // Stored before the menu opens, one higher than the data's number: a value of 0, or none,
    // stores 1. The step back further down then gives the menu a visible scroll.
    platform::PreferenceStore::Current().SetInt("RegionGroupPage:" + settings.QuestionTopic->Id() + ":" + settings.AnswerTopic->Id(),
                                                data.Int("m3_scrollerNum").value_or(0) + 1);
    SelectRegionsMenu* menu = Menus().SelectRegionsMenu();
    Menus().SetCurrentMenu(menu);
    co_await WaitForClicks();
    co_await c->FixedWait(0.5f);
    if (ScrollSnapRect* scroller = menu->Scroller(); scroller && scroller->CurrentPage() != 0) {
        scroller->PreviousScreen();
        co_await c->FixedWait(0.8f);
    }
    // Asked for after the scroll, so that the clicks below go to the page now current.
    CustomRegionGroupMenuOption* page = menu->CurrentRegionGroupMenuOption();
    if (!page) {
        c->Fail("The store capture finds no page in the region selection menu.");
        co_return;
    }
    const std::vector<RegionBlock*>& blocks = page->RegionBlocks();
    // Gives null for a position outside the page, which lets the callers choose between skipping
    // the block and failing.
    auto blockAt = [&blocks](int position) {
        return position >= 0 && position < static_cast<int>(blocks.size()) ? blocks[static_cast<std::size_t>(position)] : nullptr;
    };
    int offset = 0;
    // Without this key nothing scrolls and the offset stays 0. With 2 rows the offset is 6, the
    // blocks at 15 to 26 are deselected (18 to 29 in an edition with a single group) and the
    // content moves by 607 units.
    if (std::optional<int> rows = data.Int("scrollRegionMenuDown")) {
        offset = 3 * *rows;
        bool singleGroup = RegionsGenerator::Instance->regionGroups.size() == 1;
        int from = offset + 9 + (singleGroup ? 3 : 0);
        for (int position = from; position < from + 12; ++position)
            if (RegionBlock* block = blockAt(position)) block->SetIsSelected(false);
        if (engine::ui::Text* count = menu->QuestionNumText()) count->SetText("");
        if (page->_scrollView && page->_scrollView->Content()) {
            engine::Object* content = page->_scrollView->Content();
            engine::Vector3 at = content->Transform().LocalPosition();
            engine::Vector3 to{at.x, at.y + static_cast<float>(*rows) * 303.5f, at.z};
            // Not awaited: the step goes on after 0.3 seconds, whether or not the movement has
            // ended.
            c->StartRoutine(Transitions::MoveObjectByVector(content, at, to, 1 / 0.75f));
        }
        co_await c->FixedWait(0.3f);
    }
    // Clicks two neighbouring blocks. The picture is requested between the clicks, and the pause
    // after it lets the frame be saved before the second click changes the page.
    for (int k = 0; k < 2; ++k) {
        if (RegionBlock* block = blockAt(offset + k)) Menus().ClickButton(block->ClickSetActive());
        co_await c->FixedWait(0.4f);
        if (k == 0) {
            c->CaptureScreenshot("SelectRegionsMenu");
            co_await c->FixedWait(0.4f);
        }
    }
    co_await c->FixedWait(0.2f);
    // The position in the data counts from 1 and starts at the scrolled offset: 2 rows and
    // position 4 open index 6 + 4 - 1 = 9. Without the key it is the first block at the offset.
    int opened = offset + data.Int("m3_clickedRegionPos").value_or(1) - 1;
    if (RegionBlock* block = blockAt(opened)) {
        Menus().ClickButton(block->ClickMoreInfo());
    } else {
        // The toggles above may skip a missing block, but without a card there is nothing to show
        // in the next picture, so the run ends here.
        c->Fail("The store capture opens the card of block " + std::to_string(opened + 1) + " (\"m3_clickedRegionPos\"), but the page has " +
                std::to_string(blocks.size()) + " blocks.");
        co_return;
    }
    co_await c->FixedWait(0.6f);
    c->CaptureScreenshot("MoreInfoMenu");
    co_await c->FixedWait(0.6f);
    menu->ClickMoreInfoCancel();
    co_await c->FixedWait(0.4f);
    co_await WaitForClicks();
    // Has to come before the start click: it replaces the custom location quiz set at the top of
    // this step with the scripted multiple-choice quiz, which the click then starts.
    c->ConfigureMultipleChoiceQuiz();
    menu->ClickStart();
}

// Builds the quiz in the order of MultipleChoiceKeys. A key without data or topics is logged and
// left out, so an incomplete data set gives a shorter quiz and not a failed run.
AutoPlayLevel* AutoPlayController::BuildMultipleChoiceLevel() {
    auto level = std::make_unique<AutoPlayLevel>();
    RegionGroup* group = GroupAt(0);
    level->SetRegionGroup(group);
    if (group) level->SetSelectableRegions(group->Regions());
    AutoPlayData data = Data();
    for (const std::string& key : MultipleChoiceKeys) {
        auto [topic, optionTopic] = TopicsOf(key);
        std::optional<std::vector<std::string>> names = data.Get(key);
        if (!topic || !optionTopic || !names) {
            engine::Log::Warning("The capture data has no \"" + key + "\"; the scripted quiz leaves that question out.");
            continue;
        }
        std::vector<Region*> regions = AutoPlayData::ResolveRegions(*names, NameToRegion);
        if (regions.empty()) continue;
        // The question receives the address of the pool and not a copy, so _optionPools must keep
        // its elements in place while later pools are appended and for as long as the questions
        // are in use.
        _optionPools.push_back(AutoPlayScript::MultipleChoicePool(regions, Game().Regions(), *optionTopic));
        const std::vector<Region*>& pool = _optionPools.back();
        // The index comes from the questions added so far, so a skipped key leaves no gap: if the
        // third key drops out, the fourth one gets index 2. The first region of the pool is the
        // one the question is about.
        level->AddQuestion(std::make_shared<Question>(pool.front(), &pool, topic, optionTopic, level->NumberOfQuestions()));
    }
    _multipleChoiceLevels.push_back(std::move(level));
    return _multipleChoiceLevels.back().get();
}

// Prepares settings and level for the start click in RegionSelectionStep. Group 0 is just the
// beginning, as ChangeRegionGroup sets the level's group again on a new question.
void AutoPlayController::ConfigureMultipleChoiceQuiz() {
    QuizSettings& settings = Game().QuizSettings();
    settings.GameMode = Game().StandardGameMode();
    settings.Quiz = Game().MultipleChoiceQuiz();
    settings.QuestionTopic = Game().RegionName();
    settings.AnswerTopic = Game().MapImg();
    settings.RegionGroup = GroupAt(0);
    if (MultipleChoiceQuiz* quiz = McQuiz()) quiz->SetSelectedLevel(BuildMultipleChoiceLevel());
    if (LocationQuiz::Instance) LocationQuiz::Instance->Hide();
}

engine::Routine AutoPlayController::MultipleChoiceStep(AutoPlayController* c) {
    co_await c->FixedWait(5);
    MultipleChoiceQuiz* quiz = McQuiz();
    // IsLastQuestion is false for a missing quiz, so the separate null test is what keeps this
    // wait from going on forever.
    co_await engine::WaitUntil{[quiz] { return !quiz || IsLastQuestion(quiz); }};
    co_await c->FixedWait(2.075f);
    co_await c->FixedWait(2);
}

// Covers the change of screen with a still of the previous one. It waits for the end of the frame
// so that the copy holds a fully drawn picture. Without a fader or a frame it returns early and
// the screens change with a plain cut.
engine::Routine AutoPlayController::CrossFade(AutoPlayController* c) {
    co_await engine::EndOfFrame{};
    engine::ui::Image* fader = c->_references.appPreviewFader;
    if (!fader) co_return;
    platform::ScreenCapture::Frame frame = platform::ScreenCapture::ReadFrame();
    if (frame.Empty()) co_return;
    fader->SetSprite(engine::Sprite::FromPixels(frame.width, frame.height, std::move(frame.rgba), "AppPreviewFrame"));
    engine::Object* parent = fader->GetObject().Parent();
    if (parent) parent->SetActive(true);
    co_await Transitions::FadeImageLerp(&fader->GetObject(), 1, 0, 3, false, false);
    // The parent is hidden and the sprite released after the fade, so the copied frame no longer
    // covers the screen or stays attached to the fader.
    if (parent) parent->SetActive(false);
    fader->SetSprite(nullptr);
}

// --- Set-up --------------------------------------------------------------------------------------

bool AutoPlayController::Initialize() {
    // Puts data, stored progress and score queue into the scripted state. It runs for each
    // language, and in the second recording set for each part, so whatever an earlier pass used up
    // or changed is set again.
    AutoPlayData data = Data();
    GameController& game = Game();
    platform::PreferenceStore& store = platform::PreferenceStore::Current();

    _locationQuestionRegions.clear();
    LocationAnswerRegions.clear();
    for (const std::string& key : FindOnMapKeys) {
        std::optional<std::vector<std::string>> names = data.LocationValues(key);
        // A key needs two names: the region asked for and the region tapped.
        if (!names || names->size() < 2) {
            Fail("The capture data lacks the find-on-map key \"" + key + "\".");
            return false;
        }
        Region* asked = AutoPlayData::ResolveRegion((*names)[0], NameToRegion);
        Region* tapped = AutoPlayData::ResolveRegion((*names)[1], NameToRegion);
        // An unresolved name drops the pair from both lists, which keeps question and answer at
        // the same index.
        if (!asked || !tapped) continue;
        _locationQuestionRegions.push_back(asked);
        LocationAnswerRegions.push_back(tapped);
    }

    {
        platform::PreferenceStore::Transaction together(store);
        // Every region is written, not just those in the data, so that a player's real history
        // does not show up in the pictures. A region without an entry gets a fraction of -1.
        for (Region* region : game.Regions()) {
            std::string key = "name:mapImg:" + region->Code() + ":Ans";
            std::optional<std::vector<std::string>> history = data.Get("m3_" + region->Code());
            std::string value = history && !history->empty() ? (*history)[0] : std::string();
            store.SetString(key, history ? value : std::string());
            store.SetFloat(key + "~float", history ? AutoPlayScript::HistoryFraction(value) : -1.f);
        }
    }

    if (game.q_Locations_Zoom) game.q_Locations_Zoom->SetActive(false);
    if (GameController::IsAutoPlayTestBuild) {
        // Real touches would only disturb the script.
        if (engine::ui::EventSystem* input = engine::ui::EventSystem::Current()) input->SetEnabled(false);
    } else if (AdController* ads = AdController::Instance) {
        ads->HideBannerAd();
        ads->HideEndOfLevelAd();
    }
    // ChangeRegionGroup and ChangeTimeAndScore do nothing until this is set.
    IsAutoPlay = true;
    if (SelectRegionsMenu* menu = Menus().SelectRegionsMenu())
        for (CustomRegionGroupMenuOption* page : menu->RegionGroupMenuOptions) {
            // Pages count from 0 and data keys from 1, and the first page's storage key has no
            // suffix: page 0 reads m3_highscore_1 into "...HighScore", page 2 reads m3_highscore_3
            // into "...HighScore:2".
            int index = page->PageIndex();
            if (index < 0) continue;
            std::optional<std::vector<std::string>> best = data.Get("m3_highscore_" + std::to_string(index + 1));
            if (!best || best->empty()) continue;
            store.SetString("Custom:name:mapImg:HighScore" + (index > 0 ? ":" + std::to_string(index) : std::string()), best->front());
        }
    std::vector<Score> results = AutoPlayScript::ScriptedResults(static_cast<int>(game.Regions().size()));
    // Replaces the whole queue, so scores left over from the previous pass are not carried into
    // this one.
    _scoreList.assign(results.begin(), results.end());
    if (SelectRegionsMenu* menu = Menus().SelectRegionsMenu()) menu->ResetScrollerPositions();
    return true;
}

// --- What the quizzes and menus call ------------------------------------------------------------------

void AutoPlayController::ChangeRegionGroup() {
    // Runs on each new multiple-choice question through the listener added in Start, and returns
    // at once during normal play.
    if (!IsAutoPlay) return;
    MultipleChoiceQuiz* quiz = McQuiz();
    ILevel* level = quiz ? quiz->SelectedLevel() : nullptr;
    const Question* question = quiz ? quiz->Question() : nullptr;
    if (!level || !question) return;
    bool mapOptions = question->OptionTopic() && question->OptionTopic()->Id() == "mapImg";
    // The second group is used only for questions with map options, under one particular product
    // name and if that group exists. In other cases the level draws on the group of all regions.
    RegionGroup* group = mapOptions && platform::DeviceInfo::Current().productName == "Orvendale" && GroupAt(1)
                             ? GroupAt(1)
                             : Game().allRegionsGroup;
    level->SetRegionGroup(group);
}

void AutoPlayController::ChangeTimeAndScore() {
    if (!IsAutoPlay || _scoreList.empty()) return;
    MultipleChoiceQuiz* quiz = McQuiz();
    // Tested before a score is taken from the queue, so that a call during the location quiz does
    // not use one up.
    if (!quiz || Quiz::Selected() != quiz) return;
    Score score = _scoreList.front();
    _scoreList.pop_front();
    // The quiz and its menu get the same values, which keeps the displayed numbers in step with
    // the quiz. One score is used per call, and an empty queue leaves the display as it is.
    quiz->SetScore(score);
    if (QuizMenu* menu = Menus().QuizMenu()) {
        menu->SetCorrect(score.Correct);
        menu->SetIncorrect(score.Incorrect);
        menu->SetTime(score.Time);
    }
}

// Selects the blocks again on all pages, which also undoes the deselection made in
// RegionSelectionStep. Blocks without a region are passed over.
void AutoPlayController::ResetRegionBlocks() {
    if (SelectRegionsMenu* menu = Menus().SelectRegionsMenu())
        for (CustomRegionGroupMenuOption* page : menu->RegionGroupMenuOptions)
            for (RegionBlock* block : page->RegionBlocks())
                if (block->Region()) block->SetIsSelected(true);
}

std::filesystem::path AutoPlayController::CaptureFolder(const char* kind) const {
    return ScreenshotNames::Folder(OutputDirectory, kind, platform::DeviceInfo::Current().productName, engine::Screen::Width(),
                                   engine::Screen::Height());
}

// Requests a picture but does not take it yet: saving happens at the end of the frame, so callers
// keep the screen unchanged for a moment. In a recording flow, or for a key without a file name,
// it does nothing.
void AutoPlayController::CaptureScreenshot(const std::string& key) {
    if (!_running || !AllowScreenshots) return;
    std::string language = _language ? _language->Name() : std::string("Language");
    std::optional<std::string> name = _screenshotNames.NextFileName(key, language);
    if (!name) return;
    StartRoutine(SaveAtEndOfFrame(this, CaptureFolder("Screenshots") / *name, key));
}

// File and key are taken by value because the coroutine goes on after the caller has returned,
// when references to its temporaries would no longer be valid.
engine::Routine AutoPlayController::SaveAtEndOfFrame(AutoPlayController* c, std::filesystem::path file, std::string key) {
    co_await engine::EndOfFrame{};
    if (!platform::ScreenCapture::Capture(file.string())) {
        c->Fail("The store capture could not write " + file.string() + ".");
        co_return;
    }
    CaptureRecord record{file, key, c->_language ? c->_language->Name() : std::string(), {}, {}};
    // Menu and texts are read straight after the capture, without another wait, so that they
    // describe the frame just saved.
    record.menu = Menus().MenuName(Menus().CurrentMenu());
    for (const engine::VisibleText& text : engine::SceneInspector::Texts()) record.texts.push_back(text.text);
    c->_captures.push_back(std::move(record));
    c->_statistics.screenshots.push_back(file);
    engine::Log::Info("Store capture: " + file.string() + " (" + key + ")");
    // Written again after each picture, so the list is up to date even if the run fails later.
    c->WriteManifest();
}

// Beside the pictures: what each of them showed, so that a reader (or a test) can tell them apart.
void AutoPlayController::WriteManifest() const {
    if (_captures.empty()) return;
    // Describes just the folder of the newest picture; records from other folders are filtered out
    // below.
    std::filesystem::path folder = _captures.back().file.parent_path();
    nlohmann::json captures = nlohmann::json::array();
    for (const CaptureRecord& record : _captures) {
        if (record.file.parent_path() != folder) continue;
        captures.push_back({{"file", record.file.filename().string()},
                            {"key", record.key},
                            {"language", record.language},
                            {"menu", record.menu},
                            {"texts", record.texts}});
    }
    std::ofstream(folder / "captures.json") << nlohmann::json{{"captures", captures}}.dump(1) << "\n";
}

bool AutoPlayController::BeginRecording(const std::string& suffix) {
    // Without a recorder the flow still plays to its end and simply makes no video, so this counts
    // as success.
    if (!_references.recorder) return true;
    std::string language = _language ? _language->Name() : std::string("Language");
    // Language and suffix form the name: "English" with "1A" gives English_1A.mp4, if the language
    // name needs no changes for a path.
    std::filesystem::path file = CaptureFolder("Recordings") / (ScreenshotNames::SafePathPart(language) + "_" + suffix + ".mp4");
    std::string error;
    if (_references.recorder->Begin(file, error)) return true;
    Fail("The store capture could not record " + file.string() + ": " + error);
    return false;
}

bool AutoPlayController::EndRecording() {
    if (!_references.recorder) return true;
    std::string error;
    if (!_references.recorder->End(error)) {
        Fail("The store capture could not write its recording: " + error);
        return false;
    }
    // Read only after End has succeeded, when the newest output is the recording just closed.
    const std::filesystem::path& output = _references.recorder->Outputs().back();
    _statistics.recordings.push_back(output);
    engine::Log::Info("Store capture: " + output.string() + " (" + std::to_string(_references.recorder->LastFrameCount()) + " frames)");
    return true;
}
