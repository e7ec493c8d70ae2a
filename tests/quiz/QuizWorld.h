// A small edition built in code for the quiz tests: a scene with the topic registry and the game
// controller, two languages, an in-memory preference store, the two quizzes, and regions made to
// order. Everything is torn down with the world, so every test starts from a fresh install.
#pragma once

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
#include "engine/Scene.h"
#include "platform/PreferenceStore.h"
#include "quiz/IQuiz.h"
#include "quiz/QuizSettings.h"

class TestQuiz : public IQuiz {
public:
    explicit TestQuiz(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    ILevel* SelectedLevel() const override { return Selected; }
    ILevel* Selected = nullptr;

private:
    std::string _id;
};

struct RegionSpec {
    RegionSpec(std::string code, std::string name, std::string capital = {}, int population = 0, int difficulty = 0,
               bool countryPart = false, std::string capitalRedHerring = {}, std::string capitalFrench = {})
        : code(std::move(code)), name(std::move(name)), capital(std::move(capital)), population(population), difficulty(difficulty),
          countryPart(countryPart), capitalRedHerring(std::move(capitalRedHerring)), capitalFrench(std::move(capitalFrench)) {}

    std::string code;
    std::string name;            // English; French is "fr-" + name
    std::string capital;         // the same in both languages unless capitalFrench is given
    int population;
    int difficulty;
    bool countryPart;
    std::string capitalRedHerring;
    std::string capitalFrench;
};

class QuizWorld {
public:
    QuizWorld();
    ~QuizWorld();

    Region* AddRegion(const RegionSpec& spec);
    // count regions "R00", "R01", ... with distinct names and capitals, population falling with the
    // index and the given difficulty; they become the edition's region list.
    std::vector<Region*> AddRegions(int count, int difficulty = 0, const std::string& prefix = "R");
    // The edition's region list is every region added so far.
    void PublishRegions();
    RegionGroup* MakeGroup(const std::string& id, std::vector<Region*> regions, bool isAllRegions, int index = 0);

    Topic* TopicNamed(const std::string& name) const { return topics->Find(name); }
    QuizSettings& Settings() const { return controller->QuizSettings(); }
    // Standard multiple choice (or location) with the question topic, on the group.
    void PlayStandard(const std::string& questionTopic, RegionGroup* group, bool location = false);
    void PlayCustom(const std::string& questionTopic, const std::string& answerTopic, RegionGroup* group);
    platform::PreferenceStore& Store() const { return *store; }
    void UseFrench() { controller->SetLanguage(&french); }

    std::unique_ptr<platform::PreferenceStore> store;
    engine::Scene scene;
    GameController* controller = nullptr;
    TopicController* topics = nullptr;
    Language english{"English", 0, false};
    Language french{"French", 1, false};
    RegionType plainType;
    RegionType countryPartType{true};
    TestQuiz multipleChoice{"MC"};
    TestQuiz location{"Locations"};
    std::vector<std::unique_ptr<Region>> regions;
    std::vector<std::unique_ptr<RegionGroup>> groups;
};
