// Whole runs of the game, headless, on a fresh data folder: the events a played level leaves in
// the analytics file, and none at all once the player's switch is off.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/AnalyticsService.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own under the system's temporary directory, named after the
// process id and the test, so runs at the same time don't share files. The generated script lies
// in the folder itself and the game's own data in its "store" subfolder, which is where Events
// looks.
class AnalyticsRun : public ::testing::Test {
protected:
    AnalyticsRun() {
        data = fs::temp_directory_path() /
               ("geoquiz-analytics-run-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that never reached its destructor
        // could otherwise hand old events to this one.
        fs::remove_all(data);
        fs::create_directories(data / "store");
    }
    ~AnalyticsRun() override { fs::remove_all(data); }

    // Plays the scenario script, or with a prelude of its own in front of the script's level;
    // the exit code and everything printed.
    std::pair<int, std::string> Play(const std::string& prelude = {}) {
        std::ifstream scenario(GEOQUIZ_SOURCE_DIR "/tests/scenario/analytics_run.txt");
        std::string script((std::istreambuf_iterator<char>(scenario)), std::istreambuf_iterator<char>());
        // The prelude replaces everything before the "# The level:" marker, so it must itself
        // bring the game to where the level part begins. If the marker is gone, find gives npos
        // and substr throws, which fails the test.
        if (!prelude.empty()) script = prelude + script.substr(script.find("# The level:"));
        fs::path file = data / "script.txt";
        // A player who answered the consent question before, so the start leads to the start menu.
        std::ofstream(file) << "set-pref showPersonalAds int 1\n" << script;
        // The dummy drivers let the game run without a display or sound device, and LANG is fixed
        // so the machine's locale has no say. Error output joins standard output, so a failed
        // assertion can print both.
        std::string command = "cd '" + data.string() +
                              "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LANG=en_US.UTF-8 '" GEOQUIZ_BINARY
                              "' --headless --data-dir '" + (data / "store").string() + "' --edition '" GEOQUIZ_SOURCE_DIR
                              "/editions/usa' --script '" + file.string() + "' 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return {-1, "no pipe"};
        std::array<char, 4096> buffer;
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        int status = ::pclose(pipe);
        // pclose gives a wait status, not an exit code: a normal exit with 3 becomes 3, while a
        // game killed by a signal becomes -1 and can't pass for success.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }
    // A missing file reads as no events; a line that isn't valid JSON throws and fails the test.
    std::vector<nlohmann::json> Events() const {
        std::ifstream in(data / "store" / AnalyticsService::FileName);
        std::vector<nlohmann::json> events;
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line));
        return events;
    }

    fs::path data;
};

}  // namespace

TEST_F(AnalyticsRun, APlayedLevelLeavesItsStartAndEndInTheDataFolder) {
    auto [exitCode, output] = Play("");
    ASSERT_EQ(exitCode, 0) << output;

    std::vector<nlohmann::json> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "startStandard");
    EXPECT_EQ(events[1]["name"], "endStandard");
    for (const nlohmann::json& event : events) {
        EXPECT_EQ(event["parameters"]["language"], "English");
        EXPECT_EQ(event["parameters"]["gametype"], "MC");
        EXPECT_EQ(event["parameters"]["levelNum"], 1);
        EXPECT_TRUE(event["parameters"]["numOfQuestions"].is_number_integer());
        EXPECT_TRUE(event["time"].is_string());
    }
    // The topic is only compared between the two events, so the test doesn't depend on which one
    // the level has.
    EXPECT_EQ(events[0]["parameters"]["questiontopic"], events[1]["parameters"]["questiontopic"]);
    // A wrong answer unlocks nothing.
    EXPECT_EQ(events[1]["parameters"]["isLevelUp"], false);
    EXPECT_FALSE(events[0]["parameters"].contains("isLevelUp"));
}

TEST_F(AnalyticsRun, WithTheSwitchOffTheButtonSaysSoAndARunLeavesNoEvents) {
    // The switch is stored before the game reaches its first menu. The prelude then checks the
    // label in the settings and returns to the start menu, from where the level is played as
    // usual.
    auto [exitCode, output] = Play(std::string("set-pref ") + AnalyticsService::IsEnabledKey +
                                   " int 0\n"
                                   "until-menu StartMenu\n"
                                   "tap SettingsButton\n"
                                   "until-menu SettingsMenu 3\n"
                                   "wait 0.5\n"
                                   "expect-text Off\n"
                                   "tap BackButton\n"
                                   "until-menu StartMenu 3\n");
    ASSERT_EQ(exitCode, 0) << output;
    // The file must not exist at all; an empty one would fail too.
    EXPECT_FALSE(fs::exists(data / "store" / AnalyticsService::FileName));
}
