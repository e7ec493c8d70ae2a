// The program as a desktop player meets it: its version and help, languages by name or code,
// started from any folder, a window that keeps its place and size and goes full screen with F11,
// and a machine without sound said in one line.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace {

namespace fs = std::filesystem;
using programtest::Result;
using programtest::RunProgram;

// Starts the built program as a child process for each check and judges it by its exit code, its
// printed text and the files it leaves in a data folder. The fixture makes that folder before a
// test and deletes it afterwards, and its helpers return pieces of a command line that are joined
// into the argument of RunProgram. Runs inside one test share the folder, so what one run writes
// is what the next one starts from, and their order matters.
class DesktopProgramTest : public ::testing::Test {
protected:
    // The process id keeps test programs running side by side out of each other's folder. Tests in
    // one process get the same path, which the destructor empties between them.
    DesktopProgramTest() : data(fs::temp_directory_path() / ("geoquiz-desktop-" + std::to_string(::getpid()))) {
        fs::create_directories(data);
    }
    ~DesktopProgramTest() override { fs::remove_all(data); }

    std::string DataDir() const { return " --data-dir '" + data.string() + "'"; }
    static std::string Fixture(const char* name) { return " --edition '" + (fs::path(GEOQUIZ_FIXTURES) / name).string() + "'"; }
    std::string Script(const std::string& lines) const {
        fs::path file = data / "script.txt";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the program opens it.
        std::ofstream(file, std::ios::trunc) << "set-pref showPersonalAds int 1\n" << lines;
        return " --script '" + file.string() + "'";
    }
    nlohmann::json WindowFile() const {
        std::ifstream in(data / "window.json");
        // With exceptions off, a missing or damaged file gives a discarded value instead of a
        // throw, and the comparison in the test fails normally.
        return nlohmann::json::parse(in, nullptr, false);
    }
    static std::size_t Lines(const std::string& text, const std::string& containing) {
        std::istringstream in(text);
        std::size_t count = 0;
        // Adds 0 or 1 per line, so a line holding the text twice still counts once.
        for (std::string line; std::getline(in, line);) count += line.find(containing) != std::string::npos;
        return count;
    }

    fs::path data;
};

}  // namespace

TEST_F(DesktopProgramTest, TheVersionAndTheHelpSayWhatThisGameHas) {
    Result version = RunProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Compares the whole output, standard error included, so one extra printed line fails.
    EXPECT_EQ(version.output, "geoquiz " GEOQUIZ_VERSION "\n");

    Result help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* says : {"phone, tall-phone, tablet, desktop", "desktop, android, ios, editor-macos", "GEOQUIZ_DATA_DIR",
                             "Editions (--edition NAME): canada, europe, germany, spain, switzerland, usa, world\n",
                             "editions/usa: English (en), French (fr), German (de), Spanish (es), Portuguese (pt), Italian (it)"})
        EXPECT_NE(help.output.find(says), std::string::npos) << says << "\n" << help.output;
    Result fixture = RunProgram(Fixture("single") + " --help");
    EXPECT_NE(fixture.output.find("single: German (de), French (fr), Italian (it)\n"), std::string::npos) << fixture.output;
    // A bare name is one of the game's editions, wherever the program starts.
    Result named = RunProgram("--edition europe --help", "", data.string());
    EXPECT_NE(named.output.find("editions/europe: English (en)"), std::string::npos) << named.output;
}

TEST_F(DesktopProgramTest, ALanguageIsNamedInAnyCaseOrByItsCodeAndAWrongOneListsTheEditions) {
    struct Case {
        const char* typed;
        const char* language;
    };
    for (Case c : {Case{"german", "German"}, Case{"FR", "French"}, Case{"it_CH", "Italian"}}) {
        Result r = RunProgram("--headless" + Fixture("single") + " --language " + c.typed + DataDir() +
                              Script(std::string("wait 1\nexpect-pref currentLanguage ") + c.language + "\n"));
        EXPECT_EQ(r.exitCode, 0) << c.typed << "\n" << r.output;
    }
    // Clears what the three good runs left, so the last check can only find a file written by the
    // refused run.
    fs::remove_all(data / "preferences.sqlite");
    Result wrong = RunProgram("--headless --frames 3" + Fixture("single") + " --language en" + DataDir());
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.output.find("has no language \"en\" (one of German (de), French (fr), Italian (it))"), std::string::npos)
        << wrong.output;
    // The language is refused before any preferences are stored.
    EXPECT_FALSE(fs::exists(data / "preferences.sqlite"));
}

TEST_F(DesktopProgramTest, TheBuiltGameRunsFromAnyFolder) {
    Result r = RunProgram("--headless --frames 5" + DataDir(), "", "/");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

TEST_F(DesktopProgramTest, TheWindowComesBackWhereItWasAndF11TurnsItIntoFullScreen) {
    // A window (SDL's offscreen driver stands in for the desktop) opens where the file says and
    // leaves its place there again.
    std::ofstream(data / "window.json") << R"({"x": 30, "y": 40, "width": 400, "height": 700, "fullscreen": false})";
    // Without --headless the program opens a window, here on the offscreen driver that RunProgram
    // sets.
    Result plain = RunProgram("--frames 5" + Fixture("single") + DataDir());
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    nlohmann::json kept = WindowFile();
    EXPECT_EQ(kept, nlohmann::json::parse(R"({"x": 30, "y": 40, "width": 400, "height": 700, "fullscreen": false})"));

    Result full = RunProgram(Fixture("single") + DataDir() + Script("wait 0.5\nkey f11\nwait 0.5\n"));
    ASSERT_EQ(full.exitCode, 0) << full.output;
    EXPECT_EQ(WindowFile(), nlohmann::json::parse(R"({"x": 30, "y": 40, "width": 400, "height": 700, "fullscreen": true})"))
        << "the size before full screen is kept";

    // The same script as before, but window.json now says full screen, so the same key leads back
    // to a window.
    Result back = RunProgram(Fixture("single") + DataDir() + Script("wait 0.5\nkey f11\nwait 0.5\n"));
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(WindowFile()["fullscreen"], false);
    EXPECT_EQ(WindowFile()["width"], 400);

    // A damaged file only means the desktop places the window.
    std::ofstream(data / "window.json", std::ios::trunc) << "{\"x\": 1, \"width\": \"wide\"";
    Result damaged = RunProgram("--frames 5" + Fixture("single") + DataDir());
    EXPECT_EQ(damaged.exitCode, 0) << damaged.output;
    // Tests is_object first because indexing a discarded value would throw.
    EXPECT_TRUE(WindowFile().is_object() && WindowFile()["width"].is_number_integer());
    EXPECT_FALSE(fs::exists(data / "window.json.new"));

    // Headless runs have no window to remember.
    fs::remove(data / "window.json");
    RunProgram("--headless --frames 5" + Fixture("single") + DataDir());
    EXPECT_FALSE(fs::exists(data / "window.json"));
}

TEST_F(DesktopProgramTest, AMachineWithoutSoundIsSaidInOneLine) {
    // ALSA with no card configured: it would print its own errors before SDL gives up.
    std::ofstream(data / "no-cards.conf") << "\n";
    // RunProgram puts this environment after its own drivers, so alsa replaces dummy.
    Result r = RunProgram("--headless --frames 3" + Fixture("single") + DataDir(),
                          "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH='" + (data / "no-cards.conf").string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Lines(r.output, "ALSA lib"), 0u) << r.output;
    EXPECT_EQ(Lines(r.output, "No sound"), 1u) << r.output;
}
