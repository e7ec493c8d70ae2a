/*
 * Loads whole content editions from fixture folders, or from edited copies of them, and checks
 * what ends up in the generator, the controllers, the regions and the region groups. A test reads
 * its results through the core that the fixture owns. Hooks and preset objects have to be in place
 * before Load, because loading calls and changes them. The edition flags are static, so they
 * outlive a core, and a test that loads again builds a new core first.
 */
#include <gtest/gtest.h>

#include "EditionTestSupport.h"
#include "core/AttributionController.h"
#include "core/GameController.h"
#include "core/Language.h"
#include "core/Region.h"
#include "core/RegionGroup.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "engine/Sprite.h"

namespace {
using coretest::CoreTest;
using coretest::HasError;
using coretest::Replace;

class RegionsGeneratorTest : public CoreTest {
protected:
    ContentErrors Load(const std::filesystem::path& folder) { return core->Load(folder); }
    RegionsGenerator& Generator() { return *core->regionsGenerator; }
    // Goes through the game controller's lookup, so tests name regions by code and not by
    // position; a failed lookup prints the code.
    Region& RegionOf(const std::string& code) {
        Region* region = core->gameController->CodeToRegion(code);
        EXPECT_TRUE(region) << code;
        return *region;
    }
};

TEST_F(RegionsGeneratorTest, TheRichEditionLoadsWithEveryFeature) {
    ContentErrors errors = Load(coretest::Fixture("rich"));
    // Content errors end the test here with their report, because everything below reads regions
    // that a failed load may not have made.
    ASSERT_TRUE(errors.Empty()) << errors.Report();

    EXPECT_TRUE(RegionsGenerator::containsShields);
    EXPECT_TRUE(RegionsGenerator::isSeals);
    EXPECT_TRUE(RegionsGenerator::containsBirds);
    EXPECT_TRUE(RegionsGenerator::containsFlowers);
    EXPECT_TRUE(RegionsGenerator::containsAttributions);
    EXPECT_TRUE(RegionsGenerator::containsFlagOutlines);
    EXPECT_TRUE(RegionsGenerator::containsShieldOutlines);
    EXPECT_TRUE(RegionsGenerator::isPostalAbbreviations);
    EXPECT_EQ(Generator().NumberOfRandomLevels, 4);
    // The region kinds are members of the generator, so the main kind is checked by address: it
    // has to be this very object.
    EXPECT_EQ(Generator().gameRegionType, &Generator().state);

    GameController& controller = *core->gameController;
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(controller.Regions().size(), 7u);
    EXPECT_EQ(controller.Regions().front()->Code(), "CA");
    ASSERT_TRUE(controller.Language());
    EXPECT_EQ(controller.Language()->Name(), "English");
    EXPECT_EQ(RegionOf("CA").RegionNameString(), "California");
    EXPECT_EQ(RegionOf("CA").capital.name->GetString(), "Sacramento");
    EXPECT_EQ(RegionOf("CA").capital.redHerring->GetString(), "Los Angeles");
    EXPECT_EQ(RegionOf("CA").largestCity.redHerring->GetString(), "Sacramento");
    // An overlay belongs to one image, not to the region: CA has one on its shield but none on its
    // flag.
    EXPECT_TRUE(RegionOf("WA").flag.overlay);
    EXPECT_FALSE(RegionOf("CA").flag.overlay);
    EXPECT_TRUE(RegionOf("CA").shield.overlay);
    EXPECT_EQ(RegionOf("CA").flag.image->Name(), "flags_CA_flag");
    EXPECT_TRUE(RegionOf("UT").IsSmall);

    // Its rich-text sprite sets: the logo of the consent title, the name symbol coloured and grey.
    auto only = [](const std::vector<std::shared_ptr<engine::Sprite>>& set) { return set.size() == 1 ? set[0]->Name() : "?"; };
    // A set of any size but one gives "?", so these three checks cover the size of each set as
    // well as the sprite's name.
    EXPECT_EQ(only(controller.m12_AdConsent_Title_SpriteAsset), "Logo_Rich/0");
    EXPECT_EQ(only(controller.colorizedNameSymbolAsset), "SymbolColorized_name/0");
    EXPECT_EQ(only(controller.greyNameSymbolAsset), "SymbolGrey_name/0");

    // Birds are shared by every region that has them.
    ASSERT_TRUE(RegionOf("NV").officialBird);
    // Compares pointers, so two birds with equal contents would fail. The bird also lists the
    // regions that use it, here two.
    EXPECT_EQ(RegionOf("NV").officialBird, RegionOf("UT").officialBird);
    EXPECT_EQ(RegionOf("NV").officialBird->Regions.size(), 2u);
    EXPECT_EQ(RegionOf("NV").officialBird->name->GetString(), "Mountain bluebird");
    EXPECT_FALSE(RegionOf("OR").officialFlower);

    // The country part knows the country it belongs to; its kind is a country part.
    Region& part = RegionOf("PR(UnitedStates)");
    EXPECT_TRUE(part.regionType->isCountryPart);
    EXPECT_TRUE(part.hasAssociatedRegion);
    // The country is held by its names in two languages, not by a code.
    EXPECT_EQ(part.associatedRegion, (std::vector<std::string>{"United States", "États-Unis"}));
    EXPECT_FALSE(RegionOf("CA").hasAssociatedRegion);

    // Credits: shield before flag per region, regions in order, then birds, then flowers.
    const auto& credited = core->attributionController->regionAttributesWithAttributions;
    // The size is asserted first because indexes up to 4 are read below. The entries point at the
    // regions' own shields and flags, so a region has to stay at its address once it is in this
    // list.
    ASSERT_EQ(credited.size(), 6u);
    EXPECT_EQ(credited[0], &RegionOf("CA").shield);
    EXPECT_EQ(credited[1], &RegionOf("CA").flag);
    EXPECT_EQ(credited[2], Generator().birds.at("quail"));
    EXPECT_EQ(credited[4], Generator().flowers.at("poppy"));
    EXPECT_EQ(RegionOf("CA").flag.attribution->licence->name, "CC BY-SA 4.0");
    EXPECT_EQ(RegionOf("CA").flag.attribution->author, "F. Drawer");
    EXPECT_EQ(RegionOf("CA").flag.attribution->licence->url, "https://licences.example.org/licenses/by-sa/4.0/");

    // Game-data settings reach the controller; examples come from the named regions.
    EXPECT_EQ(controller.mapMinMaxScale, (std::vector<float>{1, 6}));
    EXPECT_EQ(controller.menu7_MapPos, (engine::Vector3{0, 80, 0}));
    EXPECT_FLOAT_EQ(controller.fadedBlack2.a, 0.25f);
    EXPECT_TRUE(controller.showOceanMapQue);
    EXPECT_FALSE(controller.showOceanMapAns);
    EXPECT_EQ(Generator().appStore_AppID, 1234567);
    EXPECT_EQ(Generator().exampleRegion, &RegionOf("CA"));
    // In these checks number 1 comes from CA and number 2 from NV, and each example is the
    // region's own image.
    EXPECT_EQ(Generator().exampleFlag2, RegionOf("NV").flag.image);
    EXPECT_EQ(Generator().exampleShield1, RegionOf("CA").shield.image);
    EXPECT_EQ(Generator().exampleBird1, RegionOf("CA").officialBird->image);
    EXPECT_EQ(Generator().exampleFlower2, RegionOf("NV").officialFlower->image);
    EXPECT_EQ(Generator().ExampleMap(), controller.allRegionsGroup->ThumbnailSprite());

    // Topic lists: shields, birds and flowers are all there.
    EXPECT_EQ(controller.CustomTopics().size(), 9u);
    EXPECT_EQ(controller.StandardTopics().size(), 9u);
    EXPECT_EQ(controller.StandardTopics().back()->Id(), "Random");
    // Goes with isSeals above: the shield topic stays the same topic but takes its title from the
    // word for seals.
    EXPECT_EQ(controller.ShieldImg()->TitleTranslationKey(), "seals");
}

TEST_F(RegionsGeneratorTest, RegionRowsOfEightAndNineCells) {
    ASSERT_TRUE(Load(coretest::Fixture("rich")).Empty());
    // A short row is no content error, since the load above came back empty; it just leaves the
    // population at 0.
    EXPECT_EQ(RegionOf("UT").Population, 0);  // eight cells
    EXPECT_EQ(RegionOf("CA").Population, 39000000);
    EXPECT_EQ(RegionOf("CA").Difficulty, 0);
    EXPECT_EQ(RegionOf("CA").RedHerringCode, "CF");
    EXPECT_EQ(RegionOf("CA").zoomInParameters.Scale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(RegionOf("CA").zoomInParameters.LocalPosition(), (engine::Vector3{-300, 100, 0}));
    EXPECT_EQ(RegionOf("CA").zoomOutParameters.Scale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(RegionsGeneratorTest, TheContinentsEditionHasSeveralGroups) {
    ContentErrors errors = Load(coretest::Fixture("continents"));
    ASSERT_TRUE(errors.Empty()) << errors.Report();
    RegionsGenerator& g = Generator();
    EXPECT_TRUE(RegionsGenerator::isCoatOfArms);
    EXPECT_TRUE(RegionsGenerator::containsCountries);
    EXPECT_TRUE(RegionsGenerator::specifyUNmembership);
    EXPECT_EQ(g.gameRegionType, &g.country);
    // Kinds are compared by address, so two codes that mean the same kind have to lead to one
    // object, not to two equal ones.
    EXPECT_EQ(RegionOf("RO").regionType, RegionOf("FR").regionType);  // "N_un" is "C_un"
    EXPECT_EQ(RegionOf("DE").regionType, &g.country);                 // so is "C"
    // A country outside the UN gets a kind of its own, while the edition's main kind remains
    // country.
    EXPECT_EQ(RegionOf("XK").regionType, &g.countryNonMember);
    // Three levels here against four in the rich edition: the number depends on the loaded
    // content.
    EXPECT_EQ(g.NumberOfRandomLevels, 3);
    EXPECT_TRUE(g.AlwaysAutoZoomMultipleChoice());

    ASSERT_EQ(g.regionGroups.size(), 4u);
    // Four groups make this menu scroll; the single edition, with one group, leaves it fixed.
    EXPECT_TRUE(g.isMenuThreeScrollable);
    RegionGroup& world = *g.RegionGroupDict.at("world");
    EXPECT_TRUE(world.IsAllRegions());
    // Groups are numbered from 0 with the world first. Europe has 1 and South America 3, which
    // leaves 2 for Africa.
    EXPECT_EQ(world.Index(), 0);
    EXPECT_EQ(core->gameController->allRegionsGroup, &world);
    EXPECT_EQ(g.RegionGroupDict.at("europe")->Index(), 1);
    EXPECT_EQ(g.RegionGroupDict.at("southAmerica")->Index(), 3);
    // A name holds one string per language, in the order of the edition's languages, so front()
    // further down is the English one.
    EXPECT_EQ(world.NameTranslation().Strings(), (std::vector<std::string>{"World", "Welt", "Mundo"}));
    EXPECT_TRUE(world.ThumbnailSprite());

    // Zoom-out cells when cell 5 is a number, the default zoom-out (minimum scale - 0.1) otherwise.
    EXPECT_EQ(world.PrimaryZoomGroup()->ZoomOutParameters.Scale(), (engine::Vector3{0.8f, 0.8f, 0.8f}));
    RegionGroup& africa = *g.RegionGroupDict.at("africa");
    // The default case: a minimum scale of 1 less 0.1 gives 0.9. It is compared with a tolerance
    // because such a subtraction is not exact in float.
    EXPECT_FLOAT_EQ(africa.PrimaryZoomGroup()->ZoomOutParameters.Scale().x, 0.9f);
    EXPECT_EQ(africa.PrimaryZoomGroup()->ZoomInParameters.LocalPosition(), (engine::Vector3{-10, 12, 0}));
    EXPECT_EQ(africa.NameTranslation().Strings().front(), "Africa");

    // The extra zoom group joins Europe, smallest first; the map coordinates read.
    RegionGroup& europe = *g.RegionGroupAbbrDict.at("eu");
    // Asserted because front() is read below and must be the extra group, not the primary one.
    ASSERT_EQ(europe.ZoomGroups().size(), 2u);
    EXPECT_EQ(europe.ZoomGroups().front()->NumberOfRegions(), 2);
    // The answers here and below fit a search that takes the first group covering every region
    // asked for. FR alone fits the small group, FR with RO needs the primary one, BR fits neither
    // and gives null, and an empty list already fits the first. With the larger group in front, FR
    // alone would get the wide zoom.
    EXPECT_EQ(europe.GetZoomGroup({&RegionOf("FR")}), europe.ZoomGroups().front().get());
    // An extra zoom group row has no names: its zoom-out cells count at eight cells.
    EXPECT_EQ(europe.ZoomGroups().front()->ZoomOutParameters.LocalPosition(), (engine::Vector3{-47, 8, 0}));
    EXPECT_FLOAT_EQ(europe.ZoomGroups().front()->ZoomOutParameters.Scale().x, 1.5f);
    EXPECT_EQ(europe.GetZoomGroup({&RegionOf("FR"), &RegionOf("RO")}), europe.PrimaryZoomGroup());
    EXPECT_EQ(europe.GetZoomGroup({&RegionOf("BR")}), nullptr);
    EXPECT_EQ(europe.GetZoomGroup({}), europe.ZoomGroups().front().get());
    EXPECT_EQ(g.MapCoordinatesJSON().values.size(), 16u);

    // Only this edition has the region group menu and the look-alike flags.
    EXPECT_TRUE(core->gameController->EnableSelectRegionGroupMenu());
    Topic* flag = core->gameController->FlagImg();
    // Look-alike flags share one joined value, so a comparison of values treats RO and TD as the
    // same, in either direction. FR has no look-alike and gives an empty string.
    EXPECT_EQ(RegionOf("RO").TopicToValue(*flag), "RO-TD");
    EXPECT_EQ(RegionOf("TD").TopicToValue(*flag), "RO-TD");
    EXPECT_EQ(RegionOf("FR").TopicToValue(*flag), "");
}

TEST_F(RegionsGeneratorTest, ASingleGroupEdition) {
    engine::Object* highScore = engine::Object::Create("m3_HighScore");
    // Hidden and handed to the controller before Load, so the later check of ActiveSelf shows that
    // loading itself switched it on.
    highScore->SetActive(false);
    core->gameController->m3_HighScore = highScore;
    std::vector<RegionGroupPageLayout> pages;
    // Keeps a copy of each layout and returns null in place of a page; the load has to accept that
    // without an error.
    Generator().hooks.GenerateRegionGroupPage = [&](RegionGroup&, const RegionGroupPageLayout& layout) {
        pages.push_back(layout);
        return nullptr;
    };
    ContentErrors errors = Load(coretest::Fixture("single"));
    ASSERT_TRUE(errors.Empty()) << errors.Report();
    RegionsGenerator& g = Generator();
    EXPECT_FALSE(RegionsGenerator::containsShields);
    EXPECT_FALSE(RegionsGenerator::containsAttributions);
    EXPECT_EQ(g.gameRegionType, &g.canton);
    EXPECT_EQ(g.regionGroups.size(), 1u);
    EXPECT_FALSE(g.isMenuThreeScrollable);
    EXPECT_FALSE(g.isMenuThreeRegionScrollable);
    EXPECT_TRUE(highScore->ActiveSelf());
    // One group means one call of the hook, and pages[0] may be read only after this assertion.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].single);
    EXPECT_EQ(pages[0].regionCount, 3);
    EXPECT_EQ(core->gameController->Language()->Name(), "German");  // the first column
    EXPECT_EQ(core->gameController->CustomTopics().size(), 6u);      // no shields, birds, flowers
    EXPECT_EQ(RegionOf("TI").capital.name->GetString(), "Bellinzona");
    EXPECT_EQ(RegionOf("TI").largestCity.name->GetString(), "Lugano");
    // Lugano is the largest city, yet the capital's red herring is Locarno: the wrong answer is
    // not simply taken from the largest city.
    EXPECT_EQ(RegionOf("TI").capital.redHerring->GetString(), "Locarno");
}

TEST_F(RegionsGeneratorTest, RegionTypeCodesSetTheirEditionFlags) {
    // The flag points at the static edition flag that the code raises, or is null where none is
    // checked. The mainKind is a key of the kinds map below, and "" means that the edition has no
    // main kind.
    struct Case {
        const char* code;
        bool* flag;
        const char* mainKind;
    } cases[] = {
        {"S", &RegionsGenerator::containsStates, "state"},
        {"P", &RegionsGenerator::containsProvinces, ""},  // provinces without territories: no main kind
        {"T", &RegionsGenerator::containsTerritories, ""},
        {"de_S", &RegionsGenerator::containsGermanStates, "germanState"},
        {"CH", &RegionsGenerator::containsCantons, "canton"},
        {"ES", &RegionsGenerator::containsAutonomousCommunities, "autonomousCommunity"},
        {"C_non_un", &RegionsGenerator::specifyUNmembership, "country"},
        {"Zz", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The old core is destroyed before the next one is built. Assigning the new one directly
        // would build it first, and two cores would exist for a moment.
        core.reset();
        core = std::make_unique<CoreServices>();
        auto folder = CopyOf("single");
        // Changes all three regions so that the edition holds a single kind: for the first case
        // "ZH,CH," becomes "ZH,S,". The region code in the search text ties each replacement to
        // its own row.
        for (const char* code : {"ZH", "GE", "TI"}) Replace(folder / "text/RegionData_CH.txt", std::string(code) + ",CH,", std::string(code) + "," + c.code + ",");
        Load(folder);  // words of kinds the table lacks are errors; the flags are what is checked
        if (c.flag) {
            EXPECT_TRUE(*c.flag);
        }
        // The flags are static and the "CH" round raises this one, so the rounds after it show
        // that nothing is carried over from an earlier edition.
        EXPECT_FALSE(RegionsGenerator::containsCantons && std::string(c.code) != "CH");
        RegionsGenerator& g = Generator();
        // Built anew in each round, because every new core has its own generator and the kinds
        // therefore have new addresses.
        std::map<std::string, const RegionType*> kinds = {{"state", &g.state}, {"germanState", &g.germanState}, {"canton", &g.canton},
                                                          {"autonomousCommunity", &g.autonomousCommunity}, {"country", &g.country}};
        EXPECT_EQ(g.gameRegionType, std::string(c.mainKind).empty() ? nullptr : kinds.at(c.mainKind));
        // An unknown code still produces a region; it gets the catch-all kind, and the edition has
        // no main kind.
        if (std::string(c.code) == "Zz") {
            EXPECT_EQ(RegionOf("ZH").regionType, &g.unknownRegionType);
        }
    }
}

TEST_F(RegionsGeneratorTest, ProvincesAndTerritoriesTogetherAreOneKind) {
    auto folder = CopyOf("single");
    Replace(folder / "text/RegionData_CH.txt", "ZH,CH,", "ZH,P,");
    Replace(folder / "text/RegionData_CH.txt", "GE,CH,", "GE,T,");
    Replace(folder / "text/RegionData_CH.txt", "TI,CH,", "TI,P,");
    Load(folder);
    // P together with T gives a main kind, whereas P alone or T alone leaves it null in the cases
    // of the test above.
    EXPECT_EQ(Generator().gameRegionType, &Generator().provinceTerritory);
}

TEST_F(RegionsGeneratorTest, ADuplicateSpriteKeyIsLoggedAndSkipped) {
    auto folder = CopyOf("single");
    // The two file names share "flags_ZH" and differ only in their last part, which does not make
    // them separate sprites.
    std::filesystem::copy_file(folder / "sprites/flags_ZH_flag.png", folder / "sprites/flags_ZH_second.png");
    // A duplicate is no content error, so the load still succeeds and the message goes to the log
    // only.
    ASSERT_TRUE(Load(folder).Empty());
    EXPECT_EQ(RegionOf("ZH").flag.image->Name(), "flags_ZH_flag");
    bool logged = false;
    // The log shows the name with spaces for underscores, so flags_ZH_second appears as "flags ZH
    // second".
    for (const engine::LogEntry& entry : engine::Log::Recent()) logged |= entry.message == "flags ZH second is a duplicate.";
    EXPECT_TRUE(logged);
}

TEST_F(RegionsGeneratorTest, LaterPartsAreCalledInOrderOnlyForSoundContent) {
    // Each hook appends one entry here, so a single list shows which hooks ran, with what values
    // and in what order.
    std::vector<std::string> calls;
    LoaderHooks& hooks = Generator().hooks;
    hooks.CreateLanguageButton = [&](Language& language, const auto&, const std::string& shown) { calls.push_back("language " + shown); };
    hooks.RemoveBirdsAndFlowersFromMoreInfo = [&] { calls.push_back("removeBirdsAndFlowers"); };
    hooks.UpdateBackgroundSprite = [&](const auto& sprite, int index) { calls.push_back("background " + std::to_string(index)); };
    hooks.CreateMapInstances = [&] { calls.push_back("maps"); };
    // std::to_string writes six decimals, "0.900000", and the first three characters leave "0.9".
    hooks.SetDifficultyMenuMapScale = [&](float scale) { calls.push_back("mapScale " + std::to_string(scale).substr(0, 3)); };
    hooks.InitializeCustomTopicScrollerOptions = [&] { calls.push_back("customTopics"); };
    hooks.InitializeRegionSelectionScrollerOptions = [&] { calls.push_back("regionSelection"); };
    hooks.AudioControllerInitialize = [&] { calls.push_back("audio"); };
    hooks.InitializeLanguage = [&] { calls.push_back("initializeLanguage"); };
    ASSERT_TRUE(Load(coretest::Fixture("single")).Empty());
    // The order comes from the load, not from the assignments above: audio is assigned before
    // initializeLanguage but runs after it. The three languages come first, one entry per language
    // column.
    EXPECT_EQ(calls, (std::vector<std::string>{"language Deutsch", "language Français", "language Italiano", "removeBirdsAndFlowers",
                                               "mapScale 0.9", "background 0", "maps", "customTopics", "regionSelection",
                                               "initializeLanguage", "audio"}));

    calls.clear();
    // The hooks live in the generator and go with the core, so they are copied out before the
    // reset. After it the reference named hooks is dangling and must not be used; the copied
    // lambdas still write to calls, which outlives both cores.
    LoaderHooks saved = hooks;
    core.reset();
    core = std::make_unique<CoreServices>();
    Generator().hooks = saved;
    auto folder = CopyOf("single");
    // Leaves ZH without a row of names and gives one to QQ, a code that the region data does not
    // have.
    Replace(folder / "text/RegionNames_CH.txt", "ZH,", "QQ,");
    EXPECT_FALSE(Load(folder).Empty());
    // Languages are made before the first fault; no screen is touched after it.
    EXPECT_EQ(calls, (std::vector<std::string>{"language Deutsch", "language Français", "language Italiano"}));
}

}  // namespace
