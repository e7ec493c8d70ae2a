/*
 * Loads a fixture edition into CoreServices and follows its words through the game: translation
 * records, the text components that show them, region types, licences and red herrings. A record
 * stays at one address while its string follows the language set on the GameController, which is
 * why components and region types can hold pointers to records. Apart from the start language
 * test, which calls a static function, each test needs Load to finish without errors before it
 * looks anything up.
 */
#include <gtest/gtest.h>

#include "EditionTestSupport.h"
#include "core/AttributionController.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/Region.h"
#include "core/RegionType.h"
#include "core/RegionsGenerator.h"
#include "core/Topic.h"
#include "core/TranslatedText.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {
using coretest::CoreTest;
using coretest::Replace;

class GameTranslationsTest : public CoreTest {
protected:
    GameTranslations& Translations() { return *core->gameTranslations; }
    GameController& Controller() { return *core->gameController; }
    ::Language* LanguageNamed(const std::string& name) {
        // Searches the languages of the loaded edition, so it is of use only after Load; a name
        // that is not there gives null.
        for (::Language* language : Controller().Languages())
            if (language->Name() == name) return language;
        return nullptr;
    }
};

TEST_F(GameTranslationsTest, RecordsAreCachedAndFollowTheLanguage) {
    ASSERT_TRUE(core->Load(coretest::Fixture("rich")).Empty());
    const Translation& first = Translations().GetTranslation("continue");
    // Compares addresses, not texts: the second lookup must hand out the very same record.
    EXPECT_EQ(&first, &Translations().GetTranslation("continue"));
    EXPECT_EQ(first.GetString(), "Continue");
    EXPECT_EQ(Translations().GetGameString("continue"), "Continue");

    Controller().SetLanguage(LanguageNamed("French"));
    // The reference was taken before the switch and still reads the new word, so holders of a
    // record need no second lookup.
    EXPECT_EQ(first.GetString(), "Continuer");
    EXPECT_EQ(Translations().GetGameString("continue"), "Continuer");
    EXPECT_EQ(Store().GetString("currentLanguage"), "French");
    EXPECT_EQ(core->gameController->CodeToRegion("CA")->RegionNameString(), "Californie");

    // A French name finds nothing: names are compared in the first language.
    EXPECT_EQ(Controller().NameToRegion("Californie"), nullptr);
    // Holds although French is current at this point.
    EXPECT_EQ(Controller().NameToRegion("California"), Controller().CodeToRegion("CA"));
    EXPECT_EQ(Controller().CodeToRegion("QQ"), nullptr);
}

TEST_F(GameTranslationsTest, AMissingKeyIsRememberedAndReadsEmpty) {
    ASSERT_TRUE(core->Load(coretest::Fixture("rich")).Empty());
    const Translation& missing = Translations().GetTranslation("noSuchKey");
    EXPECT_EQ(missing.GetString(), "");
    // The list has this one key and no other, so loading the edition and setting up the game
    // missed none.
    EXPECT_EQ(Translations().MissingKeys(), std::vector<std::string>{"noSuchKey"});
}

TEST_F(GameTranslationsTest, TranslatedTextFollowsLanguageChanges) {
    ASSERT_TRUE(core->Load(coretest::Fixture("rich")).Empty());
    engine::Object* object = engine::Object::CreateRect("Label");

    auto* caret = object->AddComponent<TranslatedText>();
    // The leading ^ marks the rest as a translation key; without it the text is shown as it
    // stands, as with "Plain words" below.
    caret->SetText("^nextLevel");
    caret->UpdateText();
    auto* plain = object->AddComponent<TranslatedText>();
    plain->SetText("Plain words");
    // This callback must not run: text without a translation stays "Plain words", with no "!"
    // added.
    plain->SetProcessTranslationCallback([](const std::string& text) { return text + "!"; });
    auto* withRecord = object->AddComponent<TranslatedText>();
    withRecord->SetTranslation(&Translations().GetTranslation("level"));
    // The callback gets the bare word at each language change, so "Niveau" becomes "Niveau 3" and
    // endings do not pile up.
    withRecord->SetProcessTranslationCallback([](const std::string& text) { return text + " 3"; });

    EXPECT_EQ(caret->GetText(), "Next level");
    EXPECT_EQ(plain->GetText(), "Plain words");
    EXPECT_EQ(withRecord->GetText(), "Level 3");

    Controller().SetLanguage(LanguageNamed("French"));
    EXPECT_EQ(caret->GetText(), "Niveau suivant");
    EXPECT_EQ(plain->GetText(), "Plain words");
    EXPECT_EQ(withRecord->GetText(), "Niveau 3");
    EXPECT_EQ(withRecord->CurrentTranslatedString(), "Niveau 3");

    // A copied element follows the language too.
    engine::Object* copy = engine::Object::Instantiate(*object, nullptr);
    Controller().SetLanguage(LanguageNamed("English"));
    // GetComponent gives the first of the three components, the one with the ^ key. Nobody updated
    // the copy by hand, so it must hear of language changes by itself.
    EXPECT_EQ(copy->GetComponent<TranslatedText>()->GetText(), "Next level");
}

TEST_F(GameTranslationsTest, RegionTypesGetTheirWords) {
    ASSERT_TRUE(core->Load(coretest::Fixture("single")).Empty());
    RegionsGenerator& g = *core->regionsGenerator;
    EXPECT_EQ(g.canton.SingularTranslation->GetString(), "Kanton");
    EXPECT_EQ(g.canton.NameTranslation->GetString(), "Kantonsname");
    // A word that does not apply is a null pointer here, unlike GetTranslation, which gives an
    // empty record for a missing key. Code that uses these fields has to test them first.
    EXPECT_EQ(g.canton.AllRegionsTranslation, nullptr);
    EXPECT_EQ(g.canton.BirdTranslation, nullptr);
    EXPECT_EQ(g.canton.ShieldTranslation->GetString(), "Wappen");
    EXPECT_EQ(g.state.SingularTranslation, nullptr);
    EXPECT_EQ(Translations().GetLocalizedRegionalString(), "der Kantone");  // not English: the genitive plural
    EXPECT_EQ(Translations().GetLocalizedQuestionType(*Controller().CapitalName(), g.canton), "Hauptstadt");
    // A topic without a word of its own gives an empty string.
    EXPECT_EQ(Translations().GetLocalizedQuestionType(*Controller().Random(), g.canton), "");
}

TEST_F(GameTranslationsTest, StatesGetStateBirdAndFlowerWordsEvenWithoutBirds) {
    auto folder = coretest::Fixture("rich");
    // Files are deleted below, so this has to be a copy and not the shared fixture.
    auto copy = CopyOf("rich");
    for (const char* file : {"BirdNames_Rich.txt", "BirdLicences_Rich.txt", "FlowerNames_Rich.txt", "FlowerLicences_Rich.txt"})
        std::filesystem::remove(copy / "text" / file);
    // The menu line goes together with the bird files, and the load below must still report no
    // error. Replace fails the test if the line is not in the file.
    Replace(copy / "text/GameData_Rich.txt", "menu_Example_Birds,CA NV\n", "");
    ASSERT_TRUE(core->Load(copy).Empty());
    RegionsGenerator& g = *core->regionsGenerator;
    EXPECT_EQ(g.state.BirdTranslation->GetString(), "state bird");
    EXPECT_EQ(g.state.FlowerTranslation->GetString(), "state flower");
    // Only the singular words survive without birds; the plural is null.
    EXPECT_EQ(g.state.BirdsTranslation, nullptr);
    EXPECT_EQ(g.countryPart.BirdTranslation, nullptr);
    EXPECT_EQ(g.NumberOfRandomLevels, 3);
    EXPECT_EQ(Translations().GetLocalizedRegionalString(), "state");  // English: the short singular
}

TEST_F(GameTranslationsTest, TheStartLanguage) {
    std::vector<std::unique_ptr<::Language>> owned;
    // The size is read before the element is added, so English gets index 0 and French 1.
    for (const char* name : {"English", "French"}) owned.push_back(std::make_unique<::Language>(name, static_cast<int>(owned.size()), std::string(name) != "English"));
    std::vector<::Language*> languages{owned[0].get(), owned[1].get()};
    struct Case {
        std::optional<std::string> stored;
        const char* system;
        const char* chosen;
    } cases[] = {
        {std::nullopt, "French", "French"},
        {"English", "French", "English"},
        {"Italian", "French", "English"},  // a stored language the edition lacks: the first column
        {std::nullopt, "German", "English"},
        {std::string(), "French", "English"},
    };
    // The system language counts only when nothing is stored. Stored "Italian" with a French
    // system gives English, the first language, because a stored value that matches nothing does
    // not fall through to the system's.
    for (const Case& c : cases) EXPECT_EQ(GameTranslations::StartLanguage(languages, c.stored, c.system)->Name(), c.chosen) << c.system;
    EXPECT_FALSE(owned[0]->IsReversed());
    EXPECT_TRUE(owned[1]->IsReversed());
}

TEST_F(GameTranslationsTest, TheStoredLanguageWinsAtStart) {
    // Has to be stored before Load, which picks the start language.
    Store().SetString("currentLanguage", "French");
    ASSERT_TRUE(core->Load(coretest::Fixture("rich")).Empty());
    EXPECT_EQ(Controller().Language()->Name(), "French");
}

TEST_F(GameTranslationsTest, LicenceNamesHaveTwoSpellings) {
    ASSERT_TRUE(core->Load(coretest::Fixture("rich")).Empty());
    AttributionController& credits = *core->attributionController;
    // As many as the cases below, so each licence is tried in both spellings.
    ASSERT_EQ(credits.Licences().size(), 9u);
    struct Case {
        const char* plain;
        const char* compact;
    } cases[] = {{"Public Domain", "PublicDomain"}, {"CC BY 1.0", "CCBYOne"},         {"CC BY 2.0", "CCBYTwo"},
                 {"CC BY 2.5", "CCBYTwoDotFive"},   {"CC BY 3.0", "CCBYThree"},       {"CC BY-SA 2.0", "CCBYSATwo"},
                 {"CC BY-SA 2.5", "CCBYSATwoDotFive"}, {"CC BY-SA 3.0", "CCBYSAThree"}, {"CC BY-SA 4.0", "CCBYSAFour"}};
    for (const Case& c : cases) {
        const Licence* licence = credits.StringToLicence(c.plain);
        EXPECT_EQ(licence, credits.StringToLicence(c.compact)) << c.plain;
        EXPECT_EQ(licence->name, c.plain);
    }
    // An unknown name falls back to the first licence instead of null.
    EXPECT_EQ(credits.StringToLicence("GPL"), credits.Licences().front().get());
    EXPECT_EQ(credits.Licences().front()->url, "");
    EXPECT_EQ(core->regionsGenerator->flowers.at("sagebrush")->attribution->licence->name, "Public Domain");
    // The gap is counted for the last row too: 3 * (200 + 20) = 660, not 640.
    EXPECT_FLOAT_EQ(AttributionController::ListHeight(3, 200, 20), 660);
}

TEST_F(GameTranslationsTest, RedHerringsAreValueOnlyRegions) {
    ASSERT_TRUE(core->Load(coretest::Fixture("rich")).Empty());
    Region& california = *Controller().CodeToRegion("CA");
    auto capitalTrap = california.GetRedHerring(*Controller().CapitalName());
    // Stops the test here if there is no trap, since the next lines dereference it.
    ASSERT_TRUE(capitalTrap);
    EXPECT_EQ(capitalTrap->Code(), "");
    EXPECT_EQ(capitalTrap->capital.name->GetString(), "Los Angeles");
    // The trap carries a value just for the topic asked: the capital's trap has an empty code,
    // while the code's trap has "CF".
    EXPECT_EQ(california.GetRedHerring(*Controller().TwoLetterCode())->Code(), "CF");
    // Judging an answer compares every option's name; a trap has none and that is no fault.
    engine::Log::ClearRecent();
    EXPECT_EQ(capitalTrap->TopicToValue(*Controller().RegionName()), "");
    // Load may have logged messages of its own, so the log was cleared just before the call; what
    // is left could only come from TopicToValue.
    EXPECT_TRUE(engine::Log::Recent().empty());
    for (Topic* topic : {Controller().RegionName(), Controller().MapImg(), Controller().FlagImg(), Controller().ShieldImg(),
                         Controller().BirdImg(), Controller().FlowerImg()})
        EXPECT_EQ(california.GetRedHerring(*topic), nullptr) << topic->Id();
    // Making traps must not add them to the game's regions.
    EXPECT_EQ(Controller().Regions().size(), 7u);
    EXPECT_EQ(california.TopicToValue(*Controller().BirdImg()), "California quail");
    // A region without a flower gives an empty value, not a failure.
    EXPECT_EQ(Controller().CodeToRegion("OR")->TopicToValue(*Controller().FlowerImg()), "");
    EXPECT_EQ(california.TopicToValue(*Controller().TwoLetterCode()), "CA");
}

}  // namespace
