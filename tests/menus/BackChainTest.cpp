/*
 * Checks which menu the back button leads to from each menu. A table covers the answers that
 * follow from the chosen quiz, the game mode and the edition: each row is written into a new
 * scene's settings and the name of the menu's BackMenu is compared. A separate test makes real
 * menu changes, because the credits and the consent menu answer by where they were opened from.
 */
#include <string>

#include <gtest/gtest.h>

#include "MenuTestScene.h"
#include "platform/DeviceInfo.h"
#include "quiz/IQuiz.h"

namespace {

// The least a quiz can be here: an id and no selected level. The settings need two distinct
// objects that can be told apart, not playable quizzes.
class NamedQuiz : public IQuiz {
public:
    explicit NamedQuiz(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    ILevel* SelectedLevel() const override { return nullptr; }

private:
    std::string _id;
};

// The table's rows are built before any scene exists, so they cannot hold pointers to quizzes or
// game modes. They hold these values, and the test body turns them into pointers, with None
// becoming null.
enum class Quiz { None, Location, MultipleChoice };
enum class Mode { None, Standard, Custom };

struct BackCase {
    std::string menu;
    Quiz quiz;
    Mode mode;
    bool regionGroupMenuEnabled;
    // "none" stands for a menu with nothing to go back to.
    std::string back;
};

class BackChain : public ::testing::TestWithParam<BackCase> {
protected:
    // DeviceInfo is shared by the whole process. Restoring the name in the destructor also covers
    // a test that an ASSERT ends early.
    ~BackChain() override { platform::DeviceInfo::Current().productName = savedProduct; }
    // Saved while the fixture is constructed, before the test body writes its own name.
    std::string savedProduct = platform::DeviceInfo::Current().productName;
};

TEST_P(BackChain, LeadsWhereTheChoicesSay) {
    const BackCase& c = GetParam();
    // The region group menu exists only in one edition, known by its product name.
    platform::DeviceInfo::Current().productName = c.regionGroupMenuEnabled ? "Orvendale" : "Tarnovelle";
    // Created after the product name is set, so the menus are built under this case's edition.
    MenuTestScene scene;
    NamedQuiz location("Locations"), multipleChoice("MC");
    scene.game->SetQuizzes(&location, &multipleChoice);
    QuizSettings& settings = scene.game->QuizSettings();
    settings.Quiz = c.quiz == Quiz::Location ? static_cast<IQuiz*>(&location)
                    : c.quiz == Quiz::MultipleChoice ? &multipleChoice
                                                     : nullptr;
    settings.GameMode = c.mode == Mode::Standard ? scene.game->StandardGameMode()
                        : c.mode == Mode::Custom ? scene.game->CustomGameMode()
                                                 : nullptr;
    MenuController& controller = *scene.controller;
    Menu* menu = nullptr;
    // Menus are found by name because a row cannot hold a pointer into a scene that does not exist
    // yet.
    for (Menu* m : controller.Menus())
        if (controller.MenuName(m) == c.menu) menu = m;
    // Stops before the null pointer is used, and prints the name, so a misspelt row is easy to
    // find.
    ASSERT_NE(menu, nullptr) << c.menu;

    EXPECT_EQ(controller.MenuName(menu->BackMenu()), c.back);
}

// Rows for the same menu differ in one choice at a time where they can. The difficulty menu of a
// standard location quiz, for example, leads to SelectRegionGroupMenu in the edition that has one
// and to StartMenu elsewhere, while the multiple choice quiz leads to SelectStandardTopicMenu.
INSTANTIATE_TEST_SUITE_P(
    EveryMenu, BackChain,
    ::testing::Values(BackCase{"StartMenu", Quiz::Location, Mode::Standard, false, "none"},
                      BackCase{"SelectStandardTopicMenu", Quiz::MultipleChoice, Mode::Standard, false, "StartMenu"},
                      BackCase{"SelectCustomTopicMenu", Quiz::MultipleChoice, Mode::Custom, false, "StartMenu"},
                      BackCase{"SelectRegionGroupMenu", Quiz::Location, Mode::Standard, true, "StartMenu"},
                      BackCase{"SelectRegionGroupMenu", Quiz::MultipleChoice, Mode::Standard, true, "SelectStandardTopicMenu"},
                      BackCase{"SelectDifficultyMenu", Quiz::Location, Mode::Standard, true, "SelectRegionGroupMenu"},
                      BackCase{"SelectDifficultyMenu", Quiz::Location, Mode::Standard, false, "StartMenu"},
                      BackCase{"SelectDifficultyMenu", Quiz::MultipleChoice, Mode::Standard, false, "SelectStandardTopicMenu"},
                      BackCase{"SelectRegionsMenu", Quiz::Location, Mode::Custom, false, "StartMenu"},
                      BackCase{"SelectRegionsMenu", Quiz::MultipleChoice, Mode::Custom, false, "SelectCustomTopicMenu"},
                      // Before any quiz is chosen neither quiz matches, even while the quizzes are missing.
                      BackCase{"SelectRegionsMenu", Quiz::None, Mode::None, false, "none"},
                      BackCase{"QuizMenu", Quiz::MultipleChoice, Mode::Standard, false, "SelectDifficultyMenu"},
                      BackCase{"QuizMenu", Quiz::MultipleChoice, Mode::Custom, false, "SelectRegionsMenu"},
                      BackCase{"EndMenu", Quiz::Location, Mode::Standard, false, "SelectDifficultyMenu"},
                      BackCase{"EndMenu", Quiz::Location, Mode::Custom, false, "SelectRegionsMenu"},
                      BackCase{"SelectLanguageMenu", Quiz::None, Mode::None, false, "SettingsMenu"},
                      BackCase{"AdPersonalizationMenu", Quiz::None, Mode::None, false, "none"},
                      BackCase{"SettingsMenu", Quiz::None, Mode::None, false, "none"}),
    [](const ::testing::TestParamInfo<BackCase>& info) {
        // Test names must be unique and several rows share a menu, so the row's index is added, as
        // in SelectRegionGroupMenu_3 and SelectRegionGroupMenu_4.
        return info.param.menu + "_" + std::to_string(info.index);
    });

TEST(BackChainAcrossChanges, TheCreditsAndTheConsentMenuReturnWhereTheyWereOpenedFrom) {
    MenuTestScene scene;
    scene.StartUp();
    MenuController& controller = *scene.controller;

    controller.SetCurrentMenu(controller.EndMenu());
    // A change runs over several frames and refuses others meanwhile, so each one has to finish
    // before the next is asked for.
    scene.StepUntilCurrent(controller.EndMenu());
    controller.SetCurrentMenu(controller.AttributionMenu());
    scene.StepUntilCurrent(controller.AttributionMenu());
    EXPECT_EQ(controller.AttributionMenu()->BackMenu(), controller.EndMenu());

    controller.SetCurrentMenu(controller.SettingsMenu());
    scene.StepUntilCurrent(controller.SettingsMenu());
    controller.SetCurrentMenu(controller.AdPersonalizationMenu());
    scene.StepUntilCurrent(controller.AdPersonalizationMenu());
    // In the table, where nothing was opened before it, the same menu has no way back; here it has
    // been reached from the settings.
    EXPECT_EQ(controller.AdPersonalizationMenu()->BackMenu(), controller.SettingsMenu());
}

}  // namespace
