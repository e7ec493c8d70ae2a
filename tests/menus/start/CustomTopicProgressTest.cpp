// The custom topic menu's progress for a pair of topics: the mean over all regions of each
// region's share of right answers, where no history and damaged values count as nothing, shown
// as a whole percentage.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameController.h"
#include "core/Region.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "menus/SelectCustomTopicMenu.h"
#include "platform/PreferenceStore.h"

namespace {

// Follows the number in the shown text. The comparison covers the markup too, so a change to the
// percent sign's style must be made here as well.
const std::string Percent = " <material=\"Cambay Bold TMP\"><color=\"black\"><alpha=#99>%";

TEST(CustomTopicProgress, PercentIsRoundedToAWholeNumber) {
    struct Case {
        float progress;
        std::string shown;
    } cases[] = {{0, "0"}, {1.f / 6, "17"}, {0.333f, "33"}, {0.666f, "67"}, {0.004f, "0"}, {1, "100"}};
    // The share is multiplied by 100 and rounded, not cut off: 0.666 gives 66.6 and shows 67,
    // while 0.004 gives 0.4 and shows 0.
    for (const Case& c : cases) EXPECT_EQ(SelectCustomTopicMenu::ProgressPercentText(c.progress), c.shown + Percent) << c.progress;
}

// CalculateProgressFloat is static and receives only the topics, so the regions and shares reach
// it through the game controller and the current store set up here.
struct ProgressOverRegions : ::testing::Test {
    engine::Scene scene;
    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    std::vector<std::unique_ptr<Region>> regions;
    GameController* game = nullptr;

    void SetUp() override {
        platform::PreferenceStore::SetCurrent(store.get());
        game = engine::Object::Create("GameController")->AddComponent<GameController>();
        std::vector<Region*> all;
        for (const char* code : {"ZH", "GE", "TI", "BE"}) {
            regions.push_back(std::make_unique<Region>(code));
            all.push_back(regions.back().get());
        }
        // The controller gets raw pointers; the regions vector owns the objects and keeps them
        // alive for the test.
        game->SetRegions(all);
    }
    void TearDown() override { platform::PreferenceStore::SetCurrent(nullptr); }
};

TEST_F(ProgressOverRegions, MissingNegativeAndDamagedSharesCountAsNothing) {
    store->SetFloat("flagImg:name:ZH:Ans~float", 1);
    store->SetFloat("flagImg:name:GE:Ans~float", 0.5f);
    store->SetFloat("flagImg:name:TI:Ans~float", -1);
    store->SetString("flagImg:name:BE:Ans~float", "damaged");
    // ZH and GE add 1 and 0.5, TI's negative and BE's text add nothing, and the sum is still
    // divided by all four regions: 1.5 / 4 = 0.375. Counting the -1 would give 0.125.
    EXPECT_FLOAT_EQ(SelectCustomTopicMenu::CalculateProgressFloat("flagImg", "name"), 1.5f / 4);
    // Another pair has its own history.
    EXPECT_FLOAT_EQ(SelectCustomTopicMenu::CalculateProgressFloat("name", "flagImg"), 0);
}

TEST_F(ProgressOverRegions, NoRegionsIsNoProgress) {
    // With no regions the mean would be 0 / 0, so the empty list needs its own answer of 0.
    game->SetRegions({});
    EXPECT_FLOAT_EQ(SelectCustomTopicMenu::CalculateProgressFloat("flagImg", "name"), 0);
}

TEST(CustomTopicHighScore, KeyNamesModeAndBothTopics) {
    EXPECT_EQ(SelectCustomTopicMenu::GetHighScoreKey("capitalName", "name"), "Custom:capitalName:name:HighScore");
}

}  // namespace
