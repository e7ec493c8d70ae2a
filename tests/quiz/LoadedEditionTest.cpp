/*
 * Loads a small edition from fixture files through CoreServices and checks what quizzes then get
 * from it: level series for each group, and flag questions that keep two look-alike countries
 * apart. SetUp makes the preference store current and creates the scene before the load; TearDown
 * releases the services first, then the scene, then the store. Each test runs on its own fixture
 * object and so on an empty store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/CoreServices.h"
#include "core/GameController.h"
#include "core/PreferenceKey.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/TopicController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/DeviceInfo.h"
#include "platform/PreferenceStore.h"
#include "quiz/LevelSeries.h"
#include "quiz/Question.h"
#include "quiz/StandardLevel.h"

namespace {
// The small world fixture loaded the way the game loads it: automatic levels are switched on in
// its game data, and this store has never played.
class LoadedEdition : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // A copy of the shared device info, put back in TearDown so that later tests see the
        // values from before the load.
        _device = platform::DeviceInfo::Current();
        platform::PreferenceStore::SetCurrent(_store.get());
        _scene = std::make_unique<engine::Scene>();
        core = std::make_unique<CoreServices>();
        ContentErrors errors = core->Load(std::filesystem::path(GEOQUIZ_FIXTURES) / "continents");
        // A fatal failure here skips the test body, but TearDown still runs and puts the shared
        // state back.
        ASSERT_TRUE(errors.Empty()) << errors.Report();
    }
    void TearDown() override {
        core.reset();
        _scene.reset();
        // The current store is a plain pointer to _store, so it is cleared before the fixture
        // destroys its members.
        platform::PreferenceStore::SetCurrent(nullptr);
        platform::DeviceInfo::Current() = _device;
    }
    RegionGroup* Group(const std::string& id) const {
        for (RegionGroup* group : core->regionsGenerator->regionGroups)
            if (group->Id() == id) return group;
        return nullptr;
    }

    std::unique_ptr<platform::PreferenceStore> _store = platform::PreferenceStore::InMemory();
    std::unique_ptr<engine::Scene> _scene;
    std::unique_ptr<CoreServices> core;
    platform::DeviceInfo _device;
};
}  // namespace

TEST_F(LoadedEdition, EveryGroupGetsBothSeriesAndAFirstTimePlayerKeepsAutomaticLevels) {
    // The default of 0 differs from the expected 1, so the check passes only when the load really
    // wrote the key.
    EXPECT_EQ(_store->GetInt(PreferenceKey::UseAutoDefinedLevels, 0), 1);
    for (RegionGroup* group : core->regionsGenerator->regionGroups) {
        ASSERT_NE(group->LevelSeries(), nullptr) << group->Id();
        ASSERT_NE(group->RandomLevelSeries(), nullptr) << group->Id();
        EXPECT_TRUE(group->UseAutoDefinedLevels());
        EXPECT_FALSE(group->AreLevelsAdditive()) << "automatic levels are never additive";
        EXPECT_EQ(group->RandomLevelSeries()->NumberOfLevels(), core->regionsGenerator->NumberOfRandomLevels);
    }
    // The world group of eight regions: five by population, then three, then all eight again
    RegionGroup* world = core->gameController->allRegionsGroup;
    ASSERT_NE(world, nullptr);
    LevelSeries& series = *world->LevelSeries();
    ASSERT_EQ(series.NumberOfLevels(), 3);
    EXPECT_EQ(series.GetLevel(1)->NumberOfNewRegions, 5);
    EXPECT_EQ(series.GetLevel(2)->NumberOfNewRegions, 3);
    // Three new regions and five reviewed from level 1 make eight. An additive group of this size
    // would end here, with no third level.
    EXPECT_EQ(series.GetLevel(2)->NumberOfQuestions(), 8);
    EXPECT_EQ(series.GetLevel(3)->NumberOfQuestions(), 8);
    // Largest population first: Nigeria, Brazil, Germany, France, Argentina
    EXPECT_EQ(series.GetLevel(1)->FixedRegions().front()->Code(), "NG");
    EXPECT_NE(series.GetLevel(1)->ZoomGroup(), nullptr);
}

TEST_F(LoadedEdition, TheLookAlikeFlagsNeverShareAQuestion) {
    GameController& controller = *core->gameController;
    QuizSettings& settings = controller.QuizSettings();
    settings.GameMode = controller.StandardGameMode();
    settings.RegionGroup = controller.allRegionsGroup;
    settings.QuestionTopic = controller.FlagImg();
    Region* romania = core->regionsGenerator->GetRegionByCode("RO");
    Region* chad = core->regionsGenerator->GetRegionByCode("TD");
    // If Chad were missing from the edition, the count below would be 0 for the wrong reason.
    ASSERT_TRUE(romania && chad);
    std::vector<Region*> pool = controller.Regions();
    // The draw is random and one question could miss Chad by luck, so it is repeated. The size
    // check shows that another region fills the place.
    for (int run = 0; run < 30; ++run) {
        Question question(romania, &pool, controller.RegionName(), controller.FlagImg(), 0);
        const std::vector<Region*>& options = question.Options();
        EXPECT_EQ(std::count(options.begin(), options.end(), chad), 0);
        EXPECT_EQ(options.size(), 4u);
    }
}
