/*
 * Checks how a Question judges the selected region and how it draws its options from a pool, the
 * rest of the edition and the traps set on the asked region. The tests of the draw choose a
 * standard or custom quiz before they make a question, because the game mode changes which regions
 * are acceptable. Options are compared by region pointer or by the text they show for the answer
 * topic. A question keeps its first draw, so rules that chance could hide are tried on a new
 * Question in each run of a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "QuizWorld.h"
#include "engine/Log.h"
#include "quiz/CustomLevel.h"
#include "quiz/Question.h"

namespace {
// The set drops repeated texts, so a size equal to the number of options means that no two of them
// read alike.
std::set<std::string> ValuesOf(const std::vector<Region*>& options, const Topic& topic) {
    std::set<std::string> values;
    for (const Region* option : options) values.insert(option->TopicToValue(topic));
    return values;
}

// Looks for the region object itself; another region with the same text does not count.
bool Contains(const std::vector<Region*>& options, const Region* region) {
    return std::find(options.begin(), options.end(), region) != options.end();
}
}  // namespace

TEST(Question, IsCorrectOnlyForTheVeryRegionAsked) {
    QuizWorld world;
    std::vector<Region*> regions = world.AddRegions(2);
    Question question(regions[0], &regions, world.TopicNamed("name"), world.TopicNamed("capitalName"), 0);
    // Before a choice is made the selection is null, and the question then counts as not correct.
    EXPECT_EQ(question.SelectedRegion(), nullptr);
    EXPECT_FALSE(question.IsCorrect());
    question.SetSelectedRegion(regions[1]);
    EXPECT_FALSE(question.IsCorrect());
    question.SetSelectedRegion(regions[0]);
    EXPECT_TRUE(question.IsCorrect());
}

TEST(Question, OptionsAreDrawnOnceAndHoldTheAnswer) {
    // Given a pool of ten regions and six name options
    QuizWorld world;
    world.PlayStandard("capitalName", nullptr);
    std::vector<Region*> pool = world.AddRegions(10);
    // A copy, to show that drawing neither reorders nor shortens the caller's list.
    const std::vector<Region*> before = pool;
    Question question(pool[3], &pool, world.TopicNamed("capitalName"), world.TopicNamed("name"), 0);

    // When the options are read twice
    std::vector<Region*> first = question.Options();
    std::vector<Region*> second = question.Options();

    // Then they are the same six distinct regions, the answer among them, and the pool untouched
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 6u);
    EXPECT_EQ(std::set<Region*>(first.begin(), first.end()).size(), 6u);
    EXPECT_TRUE(Contains(first, pool[3]));
    EXPECT_EQ(pool, before);
}

TEST(Question, OptionsNeverRepeatAValueAndAPoolDuplicateGivesNoDuplicateOption) {
    // Given regions of which several share a capital name, and a pool that holds one region twice
    QuizWorld world;
    world.PlayStandard("name", nullptr);
    Region* asked = world.AddRegion({"AA", "Alpha", "Springfield"});
    Region* twin = world.AddRegion({"BB", "Beta", "Springfield"});
    Region* other = world.AddRegion({"CC", "Gamma", "Shelbyville"});
    Region* sameAsOther = world.AddRegion({"DD", "Delta", "Shelbyville"});
    // Springfield, Shelbyville and the six capitals made here are eight different texts, enough
    // for six options without a repeat.
    std::vector<Region*> more = world.AddRegions(6);
    std::vector<Region*> pool{asked, twin, other, other, sameAsOther};
    pool.insert(pool.end(), more.begin(), more.end());

    for (int run = 0; run < 50; ++run) {
        Question question(asked, &pool, world.TopicNamed("name"), world.TopicNamed("capitalName"), 0);
        const std::vector<Region*>& options = question.Options();
        ASSERT_EQ(options.size(), 6u);
        EXPECT_EQ(ValuesOf(options, *world.TopicNamed("capitalName")).size(), 6u);
        // The twin shares its capital with the asked region, so it would be a second right answer.
        EXPECT_FALSE(Contains(options, twin));
        EXPECT_EQ(std::set<Region*>(options.begin(), options.end()).size(), 6u);
    }
}

TEST(Question, ChangingTheLanguageChangesWhichCapitalsCollide) {
    // Given two capitals that differ in English and are written alike in French
    QuizWorld world;
    world.PlayStandard("name", nullptr);
    Region* asked = world.AddRegion({"AA", "Alpha", "London", 0, 0, false, "", "Londres"});
    Region* lookalike = world.AddRegion({"BB", "Beta", "Londres", 0, 0, false, "", "Londres"});
    world.AddRegions(8);
    // The eight other regions are in the edition but not in this pool. The lookalike is thus the
    // pool's one wrong option, and the English question has to offer it rather than offer it by
    // luck.
    std::vector<Region*> pool{asked, lookalike};

    Question english(asked, &pool, world.TopicNamed("name"), world.TopicNamed("capitalName"), 0);
    EXPECT_TRUE(Contains(english.Options(), lookalike));
    // The English options are already drawn; the questions made from here on compare the French
    // texts, where both capitals read "Londres".
    world.UseFrench();
    for (int run = 0; run < 30; ++run) {
        Question french(asked, &pool, world.TopicNamed("name"), world.TopicNamed("capitalName"), 0);
        EXPECT_FALSE(Contains(french.Options(), lookalike));
    }
}

TEST(Question, TheCapitalRedHerringIsOfferedUnlessItCollides) {
    QuizWorld world;
    world.PlayStandard("name", nullptr);
    Region* asked = world.AddRegion({"AA", "Alpha", "Capital A", 0, 0, false, "Not A City"});
    // Its trap is the same text as its own capital, which makes the colliding case below.
    Region* echo = world.AddRegion({"EE", "Echo", "Capital E", 0, 0, false, "Capital E"});
    std::vector<Region*> pool = world.AddRegions(10);
    pool.push_back(asked);
    const Topic& capital = *world.TopicNamed("capitalName");

    for (int run = 0; run < 20; ++run) {
        // The trap is a value-only region: among the options, yet no region of the edition
        Question question(asked, &pool, world.TopicNamed("name"), &capital, 0);
        std::set<std::string> values = ValuesOf(question.Options(), capital);
        EXPECT_TRUE(values.contains("Not A City"));
        EXPECT_TRUE(values.contains("Capital A"));
        // The trap takes one of the six places and does not add a seventh.
        EXPECT_EQ(question.Options().size(), 6u);
    }
    // A trap written like the right capital is left out, and the options stay distinct
    Question colliding(echo, &pool, world.TopicNamed("name"), &capital, 0);
    // With the trap let in beside the answer, "Capital E" would stand twice and six options would
    // give five values.
    EXPECT_EQ(ValuesOf(colliding.Options(), capital).size(), 6u);
    // Echo was never put into the pool, so it is here only because it is the region asked.
    EXPECT_TRUE(Contains(colliding.Options(), echo));
}

TEST(Question, TheCodeRedHerringIsOffered) {
    QuizWorld world;
    world.PlayStandard("name", nullptr);
    std::vector<Region*> pool = world.AddRegions(10);
    // Set before the question is made, since the options are drawn once and would not pick up a
    // later trap.
    pool[0]->RedHerringCode = "ZZ";
    Question question(pool[0], &pool, world.TopicNamed("name"), world.TopicNamed("twoLetterCode"), 0);
    EXPECT_TRUE(ValuesOf(question.Options(), *world.TopicNamed("twoLetterCode")).contains("ZZ"));
}

TEST(Question, CountryPartsAreWrongOptionsOnlyInCustomMode) {
    // Given a pool whose every other region is a country part
    QuizWorld world;
    std::vector<Region*> pool = world.AddRegions(5);
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        pool.push_back(world.AddRegion({"P" + n, "Part " + n, "", 0, 0, true}));
    }
    // Follows regionType without a null check, which holds for regions made by AddRegion because
    // it sets the type on each.
    auto countryParts = [&](const std::vector<Region*>& options) {
        return std::count_if(options.begin(), options.end(), [](const Region* r) { return r->regionType->isCountryPart; });
    };

    world.PlayStandard("name", nullptr);
    for (int run = 0; run < 30; ++run) {
        Question standard(pool[0], &pool, world.TopicNamed("mapImg"), world.TopicNamed("name"), 0);
        EXPECT_EQ(countryParts(standard.Options()), 0);
        EXPECT_EQ(standard.Options().size(), 5u) << "five acceptable regions in the whole edition";
    }
    world.PlayCustom("mapImg", "name", nullptr);
    long seen = 0;
    for (int run = 0; run < 30; ++run) {
        Question custom(pool[0], &pool, world.TopicNamed("mapImg"), world.TopicNamed("name"), 0);
        EXPECT_EQ(custom.Options().size(), 6u);
        seen += countryParts(custom.Options());
    }
    // Only five regions are not country parts, so each draw of six needs at least one part, and 30
    // full draws give a sum of at least 30.
    EXPECT_GT(seen, 0);
}

TEST(Question, ACustomQuizOfTwoRegionsTakesItsOtherOptionsFromTheEdition) {
    QuizWorld world;
    std::vector<Region*> edition = world.AddRegions(8);
    world.PlayCustom("mapImg", "flagImg", nullptr);
    CustomLevel level({edition[2], edition[5]}, nullptr);
    QuestionList questions = level.GenerateQuestions();
    ASSERT_EQ(questions.size(), 2u);
    for (const auto& question : questions) {
        const std::vector<Region*>& options = question->Options();
        // The flag topic has four options. Whichever of the two regions is asked, the other is a
        // wrong option, so two places are left for the rest of the edition.
        EXPECT_EQ(options.size(), 4u);
        EXPECT_TRUE(Contains(options, edition[2]));
        EXPECT_TRUE(Contains(options, edition[5]));
        EXPECT_EQ(std::set<Region*>(options.begin(), options.end()).size(), 4u);
    }
}

TEST(Question, AnEditionTooSmallForTheOptionsGivesWhatItHasAndWarns) {
    // Given an edition of three regions and a topic of six options
    QuizWorld world;
    world.PlayStandard("name", nullptr);
    std::vector<Region*> edition = world.AddRegions(3);
    // Empties the log first, so that a warning from earlier work cannot satisfy the check below.
    engine::Log::ClearRecent();
    Question question(edition[0], &edition, world.TopicNamed("mapImg"), world.TopicNamed("name"), 0);

    // Then the draw ends with three options and says why
    EXPECT_EQ(question.Options().size(), 3u);
    const auto& log = engine::Log::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const engine::LogEntry& e) { return e.type == engine::LogType::Warning; }));
}

TEST(Question, FlagsOfTheTwoLookAlikeCountriesNeverStandTogether) {
    QuizWorld world;
    world.PlayStandard("name", nullptr);
    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    // The device description is shared by the whole process, so the name is kept here and put back
    // further down. The checks in between are EXPECTs, which do not leave the test early.
    std::string product = device.productName;
    device.productName = "Orvendale";
    Region* romania = world.AddRegion({"RO", "Romania"});
    Region* chad = world.AddRegion({"TD", "Chad"});
    std::vector<Region*> others = world.AddRegions(3);
    std::vector<Region*> pool{romania, chad, others[0], others[1], others[2]};
    for (int run = 0; run < 20; ++run) {
        Question question(romania, &pool, world.TopicNamed("name"), world.TopicNamed("flagImg"), 0);
        EXPECT_FALSE(Contains(question.Options(), chad));
        // Five regions less the barred one leave exactly four, so the rule must not cost an
        // option.
        EXPECT_EQ(question.Options().size(), 4u);
    }
    device.productName = product;
    Question elsewhere(romania, &pool, world.TopicNamed("name"), world.TopicNamed("flagImg"), 0);
    std::vector<Region*> options = elsewhere.Options();
    // Only the count is checked: four of five regions are drawn, so the second country may be
    // missing by chance even where it is allowed.
    EXPECT_EQ(options.size(), 4u);
}
