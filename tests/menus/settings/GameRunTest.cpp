// The whole game, headless, as a player starts it: the device's locale, a restart on the same data
// folder, and what the engine log says, which scenario scripts cannot see from inside.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/interaction/ProgramRun.h"
#include "menus/SelectLanguageMenu.h"

namespace {

namespace fs = std::filesystem;

using GameOutcome = programtest::Result;

class GameRun : public ::testing::Test {
protected:
    GameRun() {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        data = fs::temp_directory_path() / ("geoquiz-settings-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an aborted run is cleared to make sure that
        // the game starts without old preferences.
        fs::remove_all(data);
        fs::create_directories(data);
    }
    ~GameRun() override { fs::remove_all(data); }

    // Runs a script with the given locale; the other locale variables are unset so LANG decides.
    GameOutcome Play(const std::string& script, const std::string& lang = "en_US.UTF-8", const std::string& edition = "editions/usa") {
        fs::path file = data / "script.txt";
        // A player who answered the consent question before, so the start leads to the start menu.
        std::ofstream(file) << "set-pref showPersonalAds int 1\n" << script;
        // A second env unsets the locale variables the first one passes on, so LANG decides.
        return programtest::RunProgram("--headless --data-dir '" + (data / "store").string() + "' --edition '" GEOQUIZ_SOURCE_DIR "/" +
                                           edition + "' --script '" + file.string() + "'",
                                       "env -u LC_ALL -u LC_MESSAGES LANG=" + lang, data.string());
    }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
        return count;
    }

    fs::path data;
};

// The common way from a start to the settings menu, put in front of each test's own steps.
const char* const ToSettings = "until-menu StartMenu 5\ntap SettingsButton\nuntil-menu SettingsMenu 3\nwait 0.5\n";

TEST_F(GameRun, AFirstStartOnAGermanDeviceShowsGerman) {
    GameOutcome run = Play(std::string(ToSettings) +
                       "expect-text Einstellungen\n"
                       "expect-pref currentLanguage German\n"
                       "tap m6_Language_Button\nuntil-menu SelectLanguageMenu 3\n"
                       "expect-text Wähle eine Sprache\n",
                   "de_DE.UTF-8");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The edition has no Dutch, so the game falls back to English.
TEST_F(GameRun, ALocaleOfALanguageTheEditionLacksStartsInTheFirstColumn) {
    GameOutcome run = Play(std::string(ToSettings) + "expect-text Settings\nexpect-pref currentLanguage English\n", "nl_NL.UTF-8");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GameRun, SoundSwitchedOffStaysOffAfterARestart) {
    GameOutcome first = Play(std::string(ToSettings) + "tap m6_SoundOff_Button\nwait 0.5\nexpect-pref isSoundEnabled 0\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    // The second run does not tap the switch, so the value 0 it expects can only come from the
    // data folder.
    GameOutcome second = Play(std::string(ToSettings) + "expect-pref isSoundEnabled 0\ndump state.json\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    nlohmann::json state = nlohmann::json::parse(std::ifstream(data / "state.json"));
    bool onClickable = false, offClickable = false;
    // Collects over the whole list, so the order of the entries does not matter.
    for (const auto& clickable : state["clickables"]) {
        onClickable |= clickable["name"] == "m6_SoundOn_Button";
        offClickable |= clickable["name"] == "m6_SoundOff_Button";
    }
    // The off half is the active one: it takes no tap, the on half does.
    EXPECT_TRUE(onClickable);
    EXPECT_FALSE(offClickable);
}

TEST_F(GameRun, TheAccessCodeLogsItsTestErrorOnceAndFiveTapsEndingInItDoNot) {
    std::ifstream file(GEOQUIZ_SOURCE_DIR "/tests/scenario/lang_access_code.txt");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened yields an empty string, which would otherwise run as a script
    // without steps.
    ASSERT_FALSE(script.empty());
    GameOutcome run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Exactly one is required: a second message would mean that the five taps ending in the code
    // had set it off too.
    EXPECT_EQ(Count(run.output, SelectLanguageMenu::TestErrorMessage), 1) << run.output;
}

}  // namespace
