// The mastery map's rules for one pair of topics: which regions a "Practise the weakest" quiz
// asks, and the colours a region takes by its answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GamePalette.h"
#include "maps/RegionAppearance.h"
#include "quiz/MasteryMap.h"
#include "QuizWorld.h"

namespace {

std::vector<std::string> Codes(const std::vector<Region*>& regions) {
    std::vector<std::string> codes;
    for (const Region* region : regions) codes.push_back(region->Code());
    return codes;
}

}  // namespace

TEST(MasteryMap, ThePracticeAsksUpToTenOfTheWeakestAnsweredRegionsWeakestFirst) {
    QuizWorld world;
    const Topic& question = *world.TopicNamed("name");
    const Topic& answer = *world.TopicNamed("flagImg");
    auto store = [&](const std::string& code, float fraction) {
        world.Store().SetFloat("name:flagImg:" + code + ":Ans~float", fraction);
    };
    std::vector<Region*> regions;
    // Fourteen answered regions, R00 weakest (0) up to R13; one always right, one never asked,
    // a country part with a stored value and one whose stored value is damaged.
    for (int i = 0; i < 14; ++i) {
        std::string code = "R" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        regions.push_back(world.AddRegion({code, "Region " + code}));
        store(code, static_cast<float>(i) / 20);
    }
    regions.push_back(world.AddRegion({"AR", "Always right"}));
    store("AR", 1);
    regions.push_back(world.AddRegion({"NA", "Never asked"}));
    regions.push_back(world.AddRegion({"CP", "Country part", "", 0, 0, true}));
    store("CP", -2);
    regions.push_back(world.AddRegion({"DV", "Damaged"}));
    store("DV", 7);
    RegionGroup* group = world.MakeGroup("All", regions, true);

    EXPECT_EQ(Codes(MasteryMap::Weakest(*group, question, answer)),
              (std::vector<std::string>{"R00", "R01", "R02", "R03", "R04", "R05", "R06", "R07", "R08", "R09"}));
    EXPECT_EQ(Codes(MasteryMap::Weakest(*group, question, answer, 3)), (std::vector<std::string>{"R00", "R01", "R02"}));
    // The other direction of the pair has no answers: nothing to practise.
    EXPECT_TRUE(MasteryMap::Weakest(*group, answer, question).empty());

    EXPECT_FLOAT_EQ(MasteryMap::FractionOf(*regions[4], question, answer), 0.2f);
    for (std::size_t i = 15; i < regions.size(); ++i)
        EXPECT_LT(MasteryMap::FractionOf(*regions[i], question, answer), 0) << regions[i]->Code();
}

TEST(MasteryMap, ARegionTakesTheGradeOfItsAnswersAndTheOrdinaryColoursWhenNeverAsked) {
    for (PaletteKind kind : {PaletteKind::Standard, PaletteKind::RedGreenSafe}) {
        GamePalette::SetCurrent(kind);
        const GamePalette& palette = GamePalette::Current();
        for (float fraction : {0.f, 0.5f, 1.f}) {
            RegionAppearance appearance = MasteryMap::AppearanceOf(fraction);
            EXPECT_EQ(appearance.LandColor, palette.Grade(fraction)) << fraction;
            EXPECT_TRUE(appearance.EnableOutline);
        }
        RegionAppearance never = MasteryMap::AppearanceOf(-1);
        EXPECT_EQ(never.LandColor, RegionAppearance::Default().LandColor);
    }
    GamePalette::SetCurrent(PaletteKind::Standard);
}
