/*
 * Loads a fixture edition while the consent menu adds its own texts, then compares the assembled
 * consent paragraph and single button texts with their exact wording. Load has to run first,
 * because it creates the services in which Speak looks for a language. Speak then sets the
 * language in which the following lookups are answered. The paragraph comes from a static method
 * and the single texts from the shared translation table, so no menu is opened and no frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CoreServices.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "core/RegionsGenerator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "menus/AdPersonalizationMenu.h"
#include "platform/DeviceInfo.h"

namespace {

// A fixture edition loaded with the consent menu adding its texts, as the loader does in the game.
class ConsentTexts : public ::testing::Test {
protected:
    void Load(const char* edition) {
        engine::Log::SetEcho(false);
        core = std::make_unique<CoreServices>();
        engine::Object* root = engine::Object::CreateRect("AdPersonalizationMenu");
        root->AddComponent<engine::ui::Canvas>();
        AdPersonalizationMenu* menu = root->AddComponent<AdPersonalizationMenu>();
        // The hook has to be set before the edition is read below, since the menu's texts are
        // added in the course of that load.
        core->regionsGenerator->hooks.AdPersonalizationMenuInitializeTranslations = [menu] { menu->InitializeTranslations(); };
        ASSERT_TRUE(core->Load(std::filesystem::path(GEOQUIZ_FIXTURES) / edition).Empty());
        engine::Log::SetEcho(true);
    }
    // A name the edition doesn't have matches nothing, so the language stays as it was and the
    // assertion reports the difference.
    void Speak(const std::string& name) {
        for (Language* language : core->gameController->Languages())
            if (language->Name() == name) core->gameController->SetLanguage(language);
        ASSERT_EQ(core->gameController->Language()->Name(), name);
    }
    static std::string Text(const std::string& key) { return GameTranslations::Get().GetTranslation(key).GetString(); }

    // Declared before the services, so it exists when Load creates the menu object and is
    // destroyed after them.
    engine::Scene scene;
    std::unique_ptr<CoreServices> core;
};

}  // namespace

TEST_F(ConsentTexts, TheParagraphAsksTheQuestionAndSaysWhereToChangeTheAnswer) {
    Load("rich");
    Speak("English");
    EXPECT_EQ(AdPersonalizationMenu::ParagraphText(false),
              "We care about your privacy and data security. We keep this app free by showing ads.\n\n"
              "<b><cspace=-0.01em>Can we use your data to tailor ads for you?</cspace></b>\n\n"
              "You can change your choice anytime in the app settings. We’ll partner with Google and use a unique "
              "identifier on your device to respect your data usage choice.");
    // On iOS a system screen follows; the settings sentence is left out.
    EXPECT_EQ(AdPersonalizationMenu::ParagraphText(true),
              "We care about your privacy and data security. We keep this app free by showing ads.\n\n"
              "<b><cspace=-0.01em>If you would like to continue seeing personalized ads, choose \"Allow\" on the next "
              "screen.</cspace></b>\n\n"
              "We’ll partner with Google and use a unique identifier on your device to respect your data usage choice.");

    // While the game's own house ads are shown, the last sentence says so, with the game's name.
    std::string house = AdPersonalizationMenu::ParagraphText(false, true);
    // "settings. " is 10 characters long, so the substring starts right behind its space and the
    // comparison covers the whole last sentence. If the phrase were absent, npos + 10 would wrap
    // to 9 and the comparison would fail.
    EXPECT_EQ(house.substr(house.find("settings. ") + 10),
              "For now " + Text("appName") + " shows only its own ads: they use no data about you, and nothing leaves this device.");

    Speak("French");
    std::string french = AdPersonalizationMenu::ParagraphText(false);
    EXPECT_NE(french.find("Pouvons-nous utiliser vos données"), std::string::npos);
    EXPECT_EQ(french.substr(french.size() - 3), "n. ") << "the partner sentence has no French words: " << french;
    std::string frenchIos = AdPersonalizationMenu::ParagraphText(true);
    // The search starts at the closing tag, so the breaks before the bold sentence don't count.
    EXPECT_EQ(frenchIos.find("\n\n", frenchIos.find("</b>")), std::string::npos) << "an empty closing adds nothing";
    EXPECT_EQ(Text("btn1"), "Non, montrez-moi des publicités qui sont moins pertinentes");
}

TEST_F(ConsentTexts, EveryLanguageOfTheEditionGetsItsOwnWordsAndTheAppsName) {
    // This edition's columns are English, German and Spanish, not the six in their usual order.
    Load("continents");
    Speak("German");
    EXPECT_EQ(Text("btn0"), "Ja, weiterhin relevante Anzeigen sehen");
    EXPECT_EQ(Text("appName"), "World Quiz");
    Speak("Spanish");
    EXPECT_EQ(Text("btn1"), "No, quiero ver anuncios que sean menos relevantes");
    EXPECT_EQ(Text("head_hyperlink"), "Descubre cómo nuestros socios recopilan y usan los datos");
    // Catches keys recorded as missing that the few texts compared above would not reveal.
    EXPECT_TRUE(GameTranslations::Get().MissingKeys().empty());
}
