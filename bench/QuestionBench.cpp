// Time to generate a question with its options drawn, over every level of every series of a
// 250-region edition built in code, against a lower bound measured in the same run: copying and
// shuffling the same region pools without any of the option rules.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/Language.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionType.h"
#include "core/Topic.h"
#include "core/TopicController.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "platform/PreferenceStore.h"
#include "quiz/IQuiz.h"
#include "quiz/LevelSeries.h"
#include "quiz/Question.h"
#include "quiz/QuizSettings.h"
#include "quiz/StandardLevel.h"

namespace {
using Clock = std::chrono::steady_clock;

// The least that can stand in for a quiz: an id and no selected level. Two of them serve below,
// one for the location questions and one for multiple choice.
class BenchQuiz : public IQuiz {
public:
    explicit BenchQuiz(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    ILevel* SelectedLevel() const override { return nullptr; }

private:
    std::string _id;
};

// The whole game state the questions need, built in the constructor. Member order matters: members
// are destroyed from the last to the first, so the groups go before the regions they point to, and
// the scene and the store go last.
struct Edition {
    static constexpr int RegionCount = 250;
    static constexpr int GroupCount = 5;

    Edition() : store(platform::PreferenceStore::InMemory()) {
        platform::PreferenceStore::SetCurrent(store.get());
        engine::Log::SetEcho(false);
        engine::Object* root = engine::Object::Create("GameController");
        topics = root->AddComponent<TopicController>();
        topics->AddStandardTopics();
        topics->Initialize();
        controller = root->AddComponent<GameController>();
        controller->SetLanguage(&english);
        controller->SetQuizzes(&location, &multipleChoice);

        std::vector<Region*> all;
        for (int i = 0; i < RegionCount; ++i) {
            std::string code = "C" + std::to_string(i);
            auto region = std::make_unique<Region>(code);
            region->regionName = Translation(std::vector<std::string>{"Region " + code});
            // Some capitals repeat so that the seen-values rule has work to do.
            region->capital.name = Translation(std::vector<std::string>{"Capital " + std::to_string(i % 200)});
            region->capital.redHerring = Translation(std::vector<std::string>{"Trap " + code});
            region->largestCity.name = Translation(std::vector<std::string>{"City " + code});
            // Codes start with C and these with X, so a red herring never equals the code of a
            // region.
            region->RedHerringCode = "X" + std::to_string(i);
            // The remainder is taken before the subtraction: region 7 gets 1000000 - 259 = 999741.
            // The product passes 9000 at region 244, where the values start again near 1000000,
            // and no two regions share a population.
            region->Population = 1000000 - i * 37 % 9000;
            // Regions 19, 39 and so on up to 239 get -1; the others rise from 0 to 9 in steps of
            // 25 regions, so region 60 has 2.
            region->Difficulty = i % 20 == 19 ? -1 : i / 25;
            // Every tenth region is a country part. That takes in all those with difficulty -1,
            // since 19, 39 and the rest also end in 9.
            region->regionType = i % 10 == 9 ? &countryPart : &country;
            // The plain pointer is taken before the unique_ptr is moved away; the region itself
            // stays at the same address.
            all.push_back(region.get());
            regions.push_back(std::move(region));
        }
        controller->SetRegions(all);
        AddGroup("World", all, true, 0);
        // Cuts the list into five runs of 50 neighbours, so G1 holds C50 to C99. The 50 is
        // RegionCount / GroupCount written out and has to change with them.
        for (int g = 0; g < GroupCount; ++g)
            AddGroup("G" + std::to_string(g), std::vector<Region*>(all.begin() + g * 50, all.begin() + (g + 1) * 50), false, g + 1);
    }
    // Runs before any member is destroyed, so the shared pointer is cleared while the store still
    // exists.
    ~Edition() { platform::PreferenceStore::SetCurrent(nullptr); }

    // The flag and the index are set before Initialize is called. The group lives on the heap, so
    // pointers to it stay valid while the vector grows.
    void AddGroup(const std::string& id, std::vector<Region*> members, bool isAll, int index) {
        auto group = std::make_unique<RegionGroup>(id, std::move(members));
        group->SetIsAllRegions(isAll);
        group->SetIndex(index);
        group->Initialize();
        groups.push_back(std::move(group));
    }

    std::unique_ptr<platform::PreferenceStore> store;
    engine::Scene scene;
    TopicController* topics = nullptr;
    GameController* controller = nullptr;
    Language english{"English", 0, false};
    RegionType country, countryPart{true};
    BenchQuiz multipleChoice{"MC"}, location{"Locations"};
    std::vector<std::unique_ptr<Region>> regions;
    std::vector<std::unique_ptr<RegionGroup>> groups;
};

// One combination of group, series and topic to generate questions for. It owns nothing, so the
// edition has to outlive it.
struct Play {
    RegionGroup* group;
    LevelSeries* series;
    const Topic* questionTopic;
    bool location;
};

// Each group gives seven plays: five standard topics, one on the random series and one on the map.
// With the world group and five parts that makes 42.
std::vector<Play> EveryPlay(Edition& edition) {
    std::vector<Play> plays;
    const char* standardTopics[] = {"mapImg", "flagImg", "capitalName", "largestCityName", "twoLetterCode"};
    for (const auto& group : edition.groups) {
        for (const char* topic : standardTopics) plays.push_back({group.get(), group->LevelSeries(), edition.topics->Find(topic), false});
        plays.push_back({group.get(), group->RandomLevelSeries(), edition.topics->Find("Random"), false});
        plays.push_back({group.get(), group->LevelSeries(), edition.topics->Find("name"), true});
    }
    return plays;
}

// One pass over every level of every play; returns seconds and counts the questions.
double GenerateAll(Edition& edition, const std::vector<Play>& plays, long& questionCount, std::size_t& checksum) {
    // A reference, so the changes below reach the controller's own settings. GenerateQuestions
    // takes no arguments; group, topic and quiz are put in place here before each play.
    QuizSettings& settings = edition.controller->QuizSettings();
    settings.GameMode = edition.controller->StandardGameMode();
    auto start = Clock::now();
    for (const Play& play : plays) {
        settings.RegionGroup = play.group;
        settings.QuestionTopic = play.questionTopic;
        settings.Quiz = play.location ? static_cast<IQuiz*>(&edition.location) : &edition.multipleChoice;
        // Levels count from 1, so the last one is NumberOfLevels itself.
        for (int n = 1; n <= play.series->NumberOfLevels(); ++n) {
            QuestionList questions = play.series->GetLevel(n)->GenerateQuestions();
            for (const auto& question : questions) {
                // Adding up the option counts gives the results a use, so the optimiser can't drop
                // the work. Location questions are left out, in line with the 0 options they get
                // in LowerBound.
                if (!play.location) checksum += question->Options().size();
                ++questionCount;
            }
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The least any option draw must do, for the same questions: copy the level's pool, pick as many
// regions as the question has options by a partial shuffle, and shuffle the picks into screen order.
double LowerBound(const std::vector<Play>& plays, Edition& edition, std::size_t& checksum) {
    // The same engine the question generator uses, so both sides pay the same price for a random
    // number.
    std::mt19937& random = Utilities::RandomEngine();
    auto start = Clock::now();
    for (const Play& play : plays) {
        // Location plays ask for no options, so for them only the copy of the pool and an empty
        // list remain. All other plays use the option count of the "name" topic, whatever their
        // own topic is.
        const std::size_t options = static_cast<std::size_t>(
            play.location ? 0 : edition.topics->Find("name")->NumOfMultipleChoiceOptions());
        for (int n = 1; n <= play.series->NumberOfLevels(); ++n) {
            StandardLevel& level = *play.series->GetLevel(n);
            for (int q = 0; q < level.NumberOfQuestions(); ++q) {
                // A new copy for every question: it is part of the work being measured, and the
                // swaps below rearrange only this copy.
                std::vector<Region*> pool = level.SelectableRegions();
                // A pool smaller than the option count gives all it has. An empty pool gives 0
                // picks, so the loop never reaches pool.size() - 1, which would wrap round.
                std::size_t picks = std::min(options, pool.size());
                // Place i is swapped with a random place from i to the end, so no region is taken
                // twice. Four picks from 50 cost four draws: the first among all 50, the next
                // among the 49 left.
                for (std::size_t i = 0; i < picks; ++i)
                    std::swap(pool[i], pool[std::uniform_int_distribution<std::size_t>(i, pool.size() - 1)(random)]);
                auto chosen = std::make_shared<std::vector<Region*>>(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(picks));
                Utilities::ShuffleList(*chosen);
                checksum += chosen->size();
            }
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The 21 rounds are an odd number, so index 10 is the exact middle value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
}  // namespace

int main() {
    Edition edition;
    // Seeded after the edition is built, so every start of the program generates its questions
    // from the same random state.
    Utilities::RandomEngine().seed(7);
    std::vector<Play> plays = EveryPlay(edition);
    std::size_t checksum = 0;
    long questions = 0;
    // Its time is thrown away and its question count is overwritten later; only the checksum keeps
    // its part.
    GenerateAll(edition, plays, questions, checksum);  // warm-up

    constexpr int Rounds = 21;
    std::vector<double> perQuestion, bound;
    for (int round = 0; round < Rounds; ++round) {
        long count = 0;
        double seconds = GenerateAll(edition, plays, count, checksum);
        perQuestion.push_back(seconds / static_cast<double>(count));
        // Divided by the count of the pass just generated, so both medians are times per question
        // and can be compared directly.
        bound.push_back(LowerBound(plays, edition, checksum) / static_cast<double>(count));
        questions = count;
    }
    // The factor turns seconds into microseconds: 0.000004 s prints as 4.000 us.
    double median = Median(perQuestion) * 1e6, lower = Median(bound) * 1e6;
    std::printf("questions per pass: %ld over %zu plays (checksum %zu)\n", questions, plays.size(), checksum);
    std::printf("question with options: median %.3f us; lower bound (copy the pool, pick and shuffle the options) %.3f us; ratio %.2f\n", median, lower,
                median / lower);
    return 0;
}
