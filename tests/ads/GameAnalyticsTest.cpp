// The start and end events of quiz runs: their names and parameters as the quiz settings stand
// when each is sent, and what reaches the file through the real service.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/AnalyticsService.h"
#include "ads/GameAnalytics.h"
#include "core/GameController.h"
#include "core/Language.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/TopicController.h"
#include "core/Translation.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "platform/PreferenceStore.h"
#include "quiz/ILevel.h"
#include "quiz/IQuiz.h"
#include "quiz/LevelSeries.h"
#include "quiz/StandardLevel.h"

namespace {

// Stands in for the real service: always on, it keeps the events in the order sent, without file,
// switch or upload, so a test sees exactly what GameAnalytics passed on.
class RecordingService : public IAnalyticsService {
public:
    bool IsEnabled() const override { return true; }
    void SetInitializeOnStartup(bool) override {}
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override { events.push_back({name, parameters}); }
    std::vector<AnalyticsEvent> events;
};

// Its id is what the events report as gametype. The selected level is set by AnalyticsWorld and
// not owned here.
class PlayedQuiz : public IQuiz {
public:
    explicit PlayedQuiz(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    ILevel* SelectedLevel() const override { return selected; }
    ILevel* selected = nullptr;

private:
    std::string _id;
};

// A custom run's level: only its question count is reported.
class PickedLevel : public ILevel {
public:
    // A count that the cases for custom runs can expect as a plain number.
    int NumberOfQuestions() const override { return 7; }
    ::RegionGroup* RegionGroup() const override { return nullptr; }
    void SetRegionGroup(::RegionGroup*) override {}
    const std::vector<Region*>& SelectableRegions() const override { return _regions; }
    // Not a real level number. Were it reported, the comparison of whole parameter maps would show
    // an unexpected levelNum.
    int LevelNumber() const override { return -1; }
    ::ZoomGroup* ZoomGroup() const override { return nullptr; }
    QuestionList GenerateQuestions() override { return {}; }
    bool UpdateHighScores(const Score&) override { return false; }

private:
    std::vector<Region*> _regions;
};

// The game controller with two languages, the standard topics and one group of all regions whose
// four difficulties make a series of four levels.
struct AnalyticsWorld {
    AnalyticsWorld() : store(platform::PreferenceStore::InMemory()) {
        // The current store is a global pointer, set before any game object is made so that
        // whatever reads preferences finds this one.
        platform::PreferenceStore::SetCurrent(store.get());
        engine::Log::SetEcho(false);
        engine::Object* root = engine::Object::Create("GameController");
        topics = root->AddComponent<TopicController>();
        topics->AddStandardTopics();
        topics->Initialize();
        game = root->AddComponent<GameController>();
        game->SetLanguage(&english);
        game->SetQuizzes(&location, &multipleChoice);
        std::vector<Region*> members;
        // Integer division spreads the twelve regions evenly: 0 to 2 get difficulty 0, 3 to 5 get
        // 1, 6 to 8 get 2 and 9 to 11 get 3.
        for (int i = 0; i < 12; ++i) {
            auto region = std::make_unique<Region>("R" + std::to_string(i));
            // English first and French second, in the order of the numbers 0 and 1 that the two
            // languages carry.
            region->regionName = Translation(std::vector<std::string>{"Name " + std::to_string(i), "Nom " + std::to_string(i)});
            region->Population = 1000 - i;
            region->Difficulty = i / 3;
            region->regionType = &plainType;
            // The raw pointer is taken before the owner moves into regions. Moving a unique_ptr
            // leaves the region where it is, so the pointer stays valid.
            members.push_back(region.get());
            regions.push_back(std::move(region));
        }
        game->SetRegions(members);
        group = std::make_unique<RegionGroup>("All", members);
        group->SetIsAllRegions(true);
        group->Initialize();
        // Also global: events go to the recorder until a test sets another service.
        GameAnalytics::SetService(&recorded);
    }
    // Both globals point at members, so they are cleared before those members die; a later test
    // would otherwise find dangling pointers.
    ~AnalyticsWorld() {
        GameAnalytics::SetService(nullptr);
        platform::PreferenceStore::SetCurrent(nullptr);
    }

    // Puts the controller's settings in the state of a standard run. It sends no event, so a test
    // can call it again between start and end to change what the next event reads.
    void Standard(PlayedQuiz& quiz, const std::string& questionTopic, int levelNumber) {
        QuizSettings& settings = game->QuizSettings();
        settings.GameMode = game->StandardGameMode();
        settings.Quiz = &quiz;
        settings.QuestionTopic = topics->Find(questionTopic);
        // The answer topic follows from the quiz, compared by address: a place on the map for the
        // location quiz, a name for multiple choice.
        settings.AnswerTopic = topics->Find(&quiz == &location ? "mapLocation" : "name");
        settings.RegionGroup = group.get();
        quiz.selected = group->LevelSeries()->GetLevel(levelNumber);
    }
    void Custom(const std::string& questionTopic, const std::string& answerTopic) {
        QuizSettings& settings = game->QuizSettings();
        settings.GameMode = game->CustomGameMode();
        settings.Quiz = &multipleChoice;
        settings.QuestionTopic = topics->Find(questionTopic);
        settings.AnswerTopic = topics->Find(answerTopic);
        settings.RegionGroup = group.get();
        // The level comes from PickedLevel and not from the group's series, so the reported count
        // is 7 whatever the regions are.
        multipleChoice.selected = &picked;
    }
    // The level is the newest one open, so a perfect run unlocks the next.
    void FinishPerfectly(int levelNumber) {
        // Call Standard first, as both steps take the current settings. With levelNumber 3 the
        // limit becomes 3 and the level-up opens level 4; with 4, the last of the series, there is
        // nothing left to open.
        LevelSeries* series = group->LevelSeries();
        series->SetLevelLimit(levelNumber, game->QuizSettings());
        series->TryLevelUp(game->QuizSettings());
    }
    // The expected count is asked of the level itself, so the cases do not depend on how a series
    // shares out its questions.
    int Questions(int levelNumber) const { return group->LevelSeries()->GetLevel(levelNumber)->NumberOfQuestions(); }

    std::unique_ptr<platform::PreferenceStore> store;
    engine::Scene scene;
    TopicController* topics = nullptr;
    GameController* game = nullptr;
    Language english{"English", 0, false};
    Language french{"French", 1, false};
    RegionType plainType;
    PlayedQuiz multipleChoice{"MC"};
    PlayedQuiz location{"Locations"};
    PickedLevel picked;
    std::vector<std::unique_ptr<Region>> regions;
    std::unique_ptr<RegionGroup> group;
    RecordingService recorded;
};

}  // namespace

TEST(GameAnalytics, EachRunReportsItsSettingsUnderTheNameOfItsModeAndMoment) {
    // The expected parameters are a function, not a value, because question counts exist only once
    // a world has been built.
    struct Case {
        const char* what;
        std::function<void(AnalyticsWorld&)> play;
        bool isStart;
        std::string name;
        std::function<AnalyticsParameters(const AnalyticsWorld&)> parameters;
    };
    const std::vector<Case> cases = {
        {"a standard multiple-choice start of level 3",
         [](AnalyticsWorld& w) { w.Standard(w.multipleChoice, "capitalName", 3); }, true, "startStandard",
         [](const AnalyticsWorld& w) {
             // The strings are spelled out because a bare literal is a pointer, which can turn
             // into a bool as well as into a std::string.
             return AnalyticsParameters{{"language", std::string("English")}, {"gametype", std::string("MC")},
                                        {"questiontopic", std::string("capitalName")}, {"regionGroup", std::string("All")},
                                        {"numOfQuestions", w.Questions(3)}, {"levelNum", 3}};
         }},
        {"a perfect run of level 3 unlocks level 4",
         [](AnalyticsWorld& w) {
             w.Standard(w.multipleChoice, "capitalName", 3);
             // Opens level 4 before the end event is sent; without this step isLevelUp would have
             // no unlocked level to report.
             w.FinishPerfectly(3);
         },
         false, "endStandard",
         [](const AnalyticsWorld& w) {
             return AnalyticsParameters{{"language", std::string("English")}, {"gametype", std::string("MC")},
                                        {"questiontopic", std::string("capitalName")}, {"regionGroup", std::string("All")},
                                        {"numOfQuestions", w.Questions(3)}, {"levelNum", 3}, {"isLevelUp", true}};
         }},
        {"the final level passed unlocks nothing",
         [](AnalyticsWorld& w) {
             w.Standard(w.multipleChoice, "flagImg", 4);
             w.FinishPerfectly(4);
         },
         false, "endStandard",
         [](const AnalyticsWorld& w) {
             // isLevelUp is present and false, not left out: a standard end carries the key
             // whether or not a level was opened.
             return AnalyticsParameters{{"language", std::string("English")}, {"gametype", std::string("MC")},
                                        {"questiontopic", std::string("flagImg")}, {"regionGroup", std::string("All")},
                                        {"numOfQuestions", w.Questions(4)}, {"levelNum", 4}, {"isLevelUp", false}};
         }},
        {"a find-on-map run in French",
         [](AnalyticsWorld& w) {
             // Changed after the world was set up in English, so the event must take the language
             // from the controller at the time of sending.
             w.game->SetLanguage(&w.french);
             w.Standard(w.location, "name", 1);
         },
         true, "startStandard",
         [](const AnalyticsWorld& w) {
             return AnalyticsParameters{{"language", std::string("French")}, {"gametype", std::string("Locations")},
                                        {"questiontopic", std::string("name")}, {"regionGroup", std::string("All")},
                                        {"numOfQuestions", w.Questions(1)}, {"levelNum", 1}};
         }},
        {"a custom start names the answer topic and no level",
         [](AnalyticsWorld& w) { w.Custom("flagImg", "capitalName"); }, true, "startCustom",
         [](const AnalyticsWorld&) {
             // answertopic stands where a standard run has levelNum, and the level's -1 appears
             // nowhere.
             return AnalyticsParameters{{"language", std::string("English")}, {"gametype", std::string("MC")},
                                        {"questiontopic", std::string("flagImg")}, {"regionGroup", std::string("All")},
                                        {"numOfQuestions", 7}, {"answertopic", std::string("capitalName")}};
         }},
        {"a custom end has no level-up either",
         [](AnalyticsWorld& w) { w.Custom("name", "flagImg"); }, false, "endCustom",
         [](const AnalyticsWorld&) {
             return AnalyticsParameters{{"language", std::string("English")}, {"gametype", std::string("MC")},
                                        {"questiontopic", std::string("name")}, {"regionGroup", std::string("All")},
                                        {"numOfQuestions", 7}, {"answertopic", std::string("flagImg")}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case: the French language or a raised level limit would otherwise
        // carry over into the next one.
        AnalyticsWorld world;
        c.play(world);
        if (c.isStart) GameAnalytics::BeginQuizEvent();
        else GameAnalytics::FinishQuizEvent();
        // Exactly one event, checked before the first is indexed.
        ASSERT_EQ(world.recorded.events.size(), 1u);
        EXPECT_EQ(world.recorded.events[0].name, c.name);
        // Compares the whole map, so an extra key fails as surely as an absent or wrong one.
        EXPECT_EQ(world.recorded.events[0].parameters, c.parameters(world));
    }
}

TEST(GameAnalytics, TheSettingsAreReadWhenEachEventIsSentNotWhenTheRunBegan) {
    AnalyticsWorld world;
    world.Standard(world.multipleChoice, "capitalName", 1);
    GameAnalytics::BeginQuizEvent();
    // Quiz, topic and level change between the two events. The end event must show the new values,
    // 2 and Locations, which a copy made at the start could not.
    world.Standard(world.location, "name", 2);
    GameAnalytics::FinishQuizEvent();

    ASSERT_EQ(world.recorded.events.size(), 2u);
    // Strict on both counts: at throws if the key is absent, and std::get throws if the value has
    // another type.
    EXPECT_EQ(std::get<std::string>(world.recorded.events[0].parameters.at("gametype")), "MC");
    EXPECT_EQ(std::get<std::string>(world.recorded.events[1].parameters.at("gametype")), "Locations");
    EXPECT_EQ(std::get<int>(world.recorded.events[1].parameters.at("levelNum")), 2);
}

TEST(GameAnalytics, SettingsNotYetChosenAreLeftOutInsteadOfStoppingTheGame) {
    AnalyticsWorld world;
    world.game->QuizSettings() = QuizSettings{};
    // The mode is put back because the event's name depends on it; quiz, topics and group stay
    // unset.
    world.game->QuizSettings().GameMode = world.game->StandardGameMode();

    GameAnalytics::FinishQuizEvent();

    ASSERT_EQ(world.recorded.events.size(), 1u);
    EXPECT_EQ(world.recorded.events[0].name, "endStandard");
    // Only the language is left, since it comes from the controller and not from the cleared
    // settings. Without a level there is no levelNum or isLevelUp either.
    EXPECT_EQ(world.recorded.events[0].parameters, (AnalyticsParameters{{"language", std::string("English")}}));
}

TEST(GameAnalytics, WithTheSwitchOffARunWritesNothing) {
    AnalyticsWorld world;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("geoquiz-analytics-off-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Stored before the service exists, as for a player who turned the switch off in an earlier
    // session.
    world.store->SetInt(AnalyticsService::IsEnabledKey, 0);
    int posts = 0;
    {
        // The block destroys the service before the checks below, so work it might leave to its
        // end would be noticed too.
        AnalyticsService::Options options;
        options.file = folder / AnalyticsService::FileName;
        options.endpoint = "http://127.0.0.1:9/events";
        options.preferences = world.store.get();
        // With a batch size of one, a single recorded event would be enough to call the poster, so
        // a count of zero means something.
        options.batchSize = 1;
        options.post = [&posts](const std::string&, std::string&) { return ++posts, true; };
        AnalyticsService service(options);
        // Replaces the recorder that the world has set, so the events take the real path towards
        // the file.
        GameAnalytics::SetService(&service);
        world.Standard(world.multipleChoice, "capitalName", 1);

        GameAnalytics::BeginQuizEvent();
        GameAnalytics::FinishQuizEvent();

        EXPECT_FALSE(service.IsEnabled());
        // The service is about to be destroyed, so the global pointer must let go of it first.
        GameAnalytics::SetService(nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsService::FileName));
    EXPECT_EQ(posts, 0);
    std::filesystem::remove_all(folder);
}
