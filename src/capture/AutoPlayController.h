// Plays the game by itself to make the store screenshots and preview recordings in every language
// without a person at the device. It scripts the menus, sets up plausible progress (answer
// histories, best results, level limits), builds hand-picked levels from the edition's capture
// data, lets the quizzes answer by themselves and saves the pictures. Three flows exist:
// screenshots, recording set 1 and recording set 2; each runs once per language, in the edition's
// language order. A store-capture build starts its chosen flow after start-up; in the desktop
// editor the three buttons start them.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "capture/AutoPlayData.h"
#include "capture/ScreenshotNames.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "quiz/Score.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine
class AutoPlayLevel;
class Language;
class PreviewRecorder;
class Region;
class RegionGroup;
class StandardLevel;

class AutoPlayController : public engine::Component {
public:
    enum class Flow { Screenshots, Recording1, Recording2 };

    struct SceneReferences {
        engine::Object* autoPlayButtonsParent = nullptr;
        engine::ui::Button* screenshotButton = nullptr;
        engine::ui::Button* recordingButton1 = nullptr;
        engine::ui::Button* recordingButton2 = nullptr;
        engine::ui::Image* appPreviewFader = nullptr;  // full screen, for the cross-fade
        engine::ui::Image* appPreviewFaderBackground = nullptr;
        PreviewRecorder* recorder = nullptr;
    };

    // What a flow did, for the run's summary and the benchmark.
    struct Statistics {
        int languages = 0;
        // The flow's own fixed waits, in seconds of game time: its floor.
        double fixedWaitSeconds = 0;
        std::vector<std::filesystem::path> screenshots;
        std::vector<std::filesystem::path> recordings;
    };

    static inline AutoPlayController* Instance = nullptr;

    explicit AutoPlayController(SceneReferences references);
    ~AutoPlayController() override;

    // Set by the program before the scene starts: where the Screenshots and Recordings folders go,
    // the languages to capture (names, in any order; empty: all), and the flow a store-capture
    // build starts.
    std::filesystem::path OutputDirectory = ".";
    std::vector<std::string> LanguageNames;
    Flow AutomaticFlow = Flow::Recording1;

    engine::Event<> OnFlowFinished;
    engine::Event<const std::string&> OnFlowFailed;

    bool IsAutoPlay = false;
    bool AllowScreenshots = false;
    bool AllowAppPreviewRecording = false;
    std::vector<std::string> FindOnMapKeys;
    std::vector<std::string> MultipleChoiceKeys;
    // The region the find-on-map quiz taps for each of its questions.
    std::vector<Region*> LocationAnswerRegions;

    // The three buttons' actions, and the store-capture build's start.
    void StartAppPreviewScreenshots() { StartFlow(Flow::Screenshots); }
    void StartAppPreviewRecordings1() { StartFlow(Flow::Recording1); }
    void StartAppPreviewRecordings2() { StartFlow(Flow::Recording2); }
    void StartAutomaticFlow() { StartFlow(AutomaticFlow); }
    // Checks what the flow needs first and stops with every fault at once.
    void StartFlow(Flow flow);
    bool IsRunning() const { return _running; }

    // Listener of the multiple-choice quiz's new questions: the region group of the running level.
    void ChangeRegionGroup();
    // Called for every question of a run: the multiple-choice quiz shows the next scripted result.
    void ChangeTimeAndScore();
    // Saves the screen at the end of this frame, named by the key's number; nothing for a key
    // without a number.
    void CaptureScreenshot(const std::string& key);
    // Every region block of every page of the region selection menu selected.
    void ResetRegionBlocks();

    std::optional<std::vector<std::string>> GetAutoPlayData(std::string_view key) const { return Data().Get(key); }
    // What stops the flow before it starts: missing keys, numbers that are none, region group
    // positions beyond the edition, languages the edition lacks. Empty when it can run.
    std::vector<std::string> CheckFlow(Flow flow) const;

    const Statistics& Stats() const { return _statistics; }
    static const char* FlowName(Flow flow);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One part of recording set 2: its find-on-map keys, group position, level index and page.
    struct RecordingPart {
        std::string letter;
        std::vector<std::string> keys;
        int groupPosition = 0;
        int level = 0;
        int page = 0;
        float endWait = 0.2f;
        bool waitsForClicks = true;
    };
    static const std::vector<RecordingPart>& RecordingParts();

    static engine::Routine ScreenshotsAndRecording1Flow(AutoPlayController* c, Flow flow);
    static engine::Routine Recording2Flow(AutoPlayController* c);
    static engine::Routine LanguageStep(AutoPlayController* c, Language* language);
    static engine::Routine LevelMenuStep(AutoPlayController* c);
    static engine::Routine LevelMenuFlow2Step(AutoPlayController* c);
    static engine::Routine RegionGroupMenuStep(AutoPlayController* c);
    static engine::Routine LocationQuizStep(AutoPlayController* c);
    static engine::Routine RegionSelectionStep(AutoPlayController* c);
    static engine::Routine MultipleChoiceStep(AutoPlayController* c);
    static engine::Routine CrossFade(AutoPlayController* c);
    static engine::Routine SaveAtEndOfFrame(AutoPlayController* c, std::filesystem::path file, std::string key);

    // The game set-up at the start of every language pass (or part of recording set 2).
    bool Initialize();
    void ConfigureStandardLocationQuiz(RegionGroup* group);
    void ConfigureMultipleChoiceQuiz();
    void WriteFakeHighScores(int levelLimit);
    StandardLevel* BuildLocationLevel();
    AutoPlayLevel* BuildMultipleChoiceLevel();
    std::vector<Language*> CaptureLanguages() const;
    RegionGroup* GroupAt(int position) const;

    // A wait of the flow itself, counted into its floor.
    engine::WaitSeconds FixedWait(float seconds);
    static engine::WaitUntil WaitForClicks();
    void Fail(const std::string& message);
    void Finish();
    bool BeginRecording(const std::string& suffix);
    bool EndRecording();

    AutoPlayData Data() const;
    std::filesystem::path CaptureFolder(const char* kind) const;
    void WriteManifest() const;

    SceneReferences _references;
    bool _running = false;
    bool _failed = false;
    Flow _flow = Flow::Screenshots;
    Language* _language = nullptr;
    std::vector<Region*> _locationQuestionRegions;
    RegionGroup* _locationRegionGroup = nullptr;
    RegionGroup* _selectLevelRegionGroup = nullptr;
    int _selectedLocationLevelNum = 0;
    int _scrollerIndex = 0;
    std::deque<Score> _scoreList;
    ScreenshotNames _screenshotNames;
    Statistics _statistics;
    // Each capture with what the screen showed, for the folder's captures.json.
    struct CaptureRecord {
        std::filesystem::path file;
        std::string key, language, menu;
        std::vector<std::string> texts;
    };
    std::vector<CaptureRecord> _captures;

    // The scripted levels and the option pools their questions point into live as long as the
    // flow: a quiz may still hold the questions of the previous one while it is left.
    std::deque<std::unique_ptr<StandardLevel>> _locationLevels;
    std::deque<std::unique_ptr<AutoPlayLevel>> _multipleChoiceLevels;
    std::deque<std::vector<Region*>> _optionPools;
};
