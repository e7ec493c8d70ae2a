/*
 * Builds a small quiz world in memory for tests. The world owns its store, regions and groups and
 * hands out raw pointers, which are valid only while it lives. The constructor installs the store
 * and the seed before it creates the topics and the controller; regions are then added, and
 * PlayStandard or PlayCustom fills in the settings of the quiz. The current store, the random
 * engine and the region scores are shared state, so only one world should exist at a time.
 */
#include "QuizWorld.h"

#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "quiz/RegionScore.h"

QuizWorld::QuizWorld() : store(platform::PreferenceStore::InMemory()) {
    platform::PreferenceStore::SetCurrent(store.get());
    engine::Log::SetEcho(false);
    // A fixed seed makes each new world start from the same random sequence, so a failing draw can
    // be repeated.
    Utilities::RandomEngine().seed(20261223);
    engine::Object* root = engine::Object::Create("GameController");
    topics = root->AddComponent<TopicController>();
    topics->AddStandardTopics();
    topics->Initialize();
    controller = root->AddComponent<GameController>();
    controller->SetLanguage(&english);
    controller->SetQuizzes(&location, &multipleChoice);
    RegionScore::ResetAll();
}

// The current store is a raw pointer to a member; it is cleared here, before the members are
// destroyed.
QuizWorld::~QuizWorld() { platform::PreferenceStore::SetCurrent(nullptr); }

Region* QuizWorld::AddRegion(const RegionSpec& spec) {
    auto region = std::make_unique<Region>(spec.code);
    // Texts stand in the order English, French: "Alpha" becomes "fr-Alpha".
    region->regionName = Translation(std::vector<std::string>{spec.name, "fr-" + spec.name});
    if (!spec.capital.empty())
        region->capital.name = Translation(std::vector<std::string>{spec.capital, spec.capitalFrench.empty() ? spec.capital : spec.capitalFrench});
    if (!spec.capitalRedHerring.empty()) region->capital.redHerring = Translation(std::vector<std::string>{spec.capitalRedHerring, spec.capitalRedHerring});
    region->Population = spec.population;
    region->Difficulty = spec.difficulty;
    region->regionType = spec.countryPart ? &countryPartType : &plainType;
    // The vector holds pointers to regions, so those handed out earlier stay valid when it grows.
    regions.push_back(std::move(region));
    PublishRegions();
    return regions.back().get();
}

std::vector<Region*> QuizWorld::AddRegions(int count, int difficulty, const std::string& prefix) {
    std::vector<Region*> made;
    for (int i = 0; i < count; ++i) {
        const std::string digits = std::to_string(i);
        const std::string number = i < 10 ? "0" + digits : digits;
        // Numbers below ten get a leading zero, and populations fall by one from 1000000, so the
        // regions of one call differ in both.
        made.push_back(AddRegion({prefix + number, "Name " + prefix + number, "Capital " + prefix + number, 1000000 - i, difficulty}));
    }
    return made;
}

void QuizWorld::PublishRegions() {
    std::vector<Region*> all;
    for (const auto& region : regions) all.push_back(region.get());
    controller->SetRegions(std::move(all));
}

RegionGroup* QuizWorld::MakeGroup(const std::string& id, std::vector<Region*> members, bool isAllRegions, int index) {
    auto group = std::make_unique<RegionGroup>(id, std::move(members));
    group->SetIsAllRegions(isAllRegions);
    group->SetIndex(index);
    group->Initialize();
    groups.push_back(std::move(group));
    return groups.back().get();
}

void QuizWorld::PlayStandard(const std::string& questionTopic, RegionGroup* group, bool locationQuiz) {
    QuizSettings& settings = Settings();
    settings.GameMode = controller->StandardGameMode();
    // The two quizzes are of different types, so one is cast to the common base to give the
    // conditional a single type. A location quiz ignores questionTopic and always asks from name
    // to map location.
    settings.Quiz = locationQuiz ? static_cast<IQuiz*>(&location) : &multipleChoice;
    settings.QuestionTopic = locationQuiz ? TopicNamed("name") : TopicNamed(questionTopic);
    settings.AnswerTopic = locationQuiz ? TopicNamed("mapLocation") : TopicNamed("name");
    settings.RegionGroup = group;
}

void QuizWorld::PlayCustom(const std::string& questionTopic, const std::string& answerTopic, RegionGroup* group) {
    QuizSettings& settings = Settings();
    settings.GameMode = controller->CustomGameMode();
    settings.Quiz = &multipleChoice;
    settings.QuestionTopic = TopicNamed(questionTopic);
    settings.AnswerTopic = TopicNamed(answerTopic);
    settings.RegionGroup = group;
}
