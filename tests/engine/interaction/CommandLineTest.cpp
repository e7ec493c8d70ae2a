// The program's command line, run as a player or a test script would run it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramRun.h"

namespace {

using programtest::Result;
using programtest::RunProgram;

// Each test works in a folder of its own under the system's temporary directory, named by the
// process id. The name is the same for every test in one process, so the destructor must empty it:
// files left behind would be seen by the next test. Everything a test writes or hands to the
// program belongs under `data`.
class CommandLineTest : public ::testing::Test {
protected:
    CommandLineTest() : data(std::filesystem::temp_directory_path() / ("geoquiz-cli-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(data);
    }
    ~CommandLineTest() override { std::filesystem::remove_all(data); }
    // The leading space lets this be appended straight after other arguments; the quotes keep a
    // path with spaces in one piece.
    std::string DataDir() const { return " --data-dir '" + data.string() + "'"; }
    std::filesystem::path data;
};

}  // namespace

TEST_F(CommandLineTest, MistakesExitWithTwoAndTheUsage) {
    // Each entry is a whole argument string. "--frames" lacks its value and "--frames many" has
    // one that is no number; in "--edition --headless" another option stands where the value
    // should be.
    const char* cases[] = {"--bogus", "--frames", "--frames many", "--edition --headless", "--device watch", "--capture movie", "extra",
                           "--capture screenshots --device phone,watch", "--device phone,tablet", "--platform amiga"};
    for (const char* arguments : cases) {
        Result r = RunProgram(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments;
        EXPECT_NE(r.output.find("Usage: geoquiz"), std::string::npos) << arguments;
    }
    // Asking for help is no mistake, so it exits with 0 rather than 2.
    Result help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--check-edition DIR"), std::string::npos);
}

TEST_F(CommandLineTest, AHeadlessRunOfSomeFramesEndsCleanlyAndWritesItsScreenshot) {
    std::filesystem::path shot = data / "last.png";
    Result r = RunProgram("--headless --frames 3 --device tablet --screenshot '" + shot.string() + "'" + DataDir());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    // A PNG's signature and header take 33 bytes, so more than 100 rules out an empty or
    // header-only file. What the picture shows is not checked.
    EXPECT_GT(std::filesystem::file_size(shot), 100u);
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.sqlite"));
}

TEST_F(CommandLineTest, AScriptSetsTheExitCodeAndNamesTheFailingLine) {
    std::filesystem::path good = data / "good.txt", bad = data / "bad.txt";
    // The unnamed streams are destroyed at the end of each statement, which flushes and closes the
    // scripts before the program reads them.
    std::ofstream(good) << "wait 0.1\nset-pref Sound int 1\nexpect-pref Sound 1\n";
    std::ofstream(bad) << "wait 0.1\n\nexpect-text no text says this\n";
    Result passed = RunProgram("--headless --script '" + good.string() + "'" + DataDir());
    EXPECT_EQ(passed.exitCode, 0) << passed.output;
    Result failed = RunProgram("--headless --script '" + bad.string() + "'" + DataDir());
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find(bad.string() + ":3: a visible text containing \"no text says this\"; seen: "), std::string::npos) << failed.output;
}

TEST_F(CommandLineTest, AnEditionThatCannotBeUsedEndsTheRunWithOneMessageAndExitOne) {
    std::filesystem::path empty = data / "empty-edition";
    // A text folder with nothing in it gives two content errors, where a missing edition gives
    // one.
    std::filesystem::create_directories(empty / "text");
    std::filesystem::path broken = data / "broken-edition";
    std::filesystem::copy(std::filesystem::path(GEOQUIZ_FIXTURES) / "single", broken, std::filesystem::copy_options::recursive);
    // With a single table gone from a good edition, the message becomes "cannot be loaded" instead
    // of "cannot be used".
    std::filesystem::remove(broken / "text" / "RegionData_CH.txt");
    struct Case {
        std::string edition;
        std::string says;
    };
    const Case cases[] = {
        {(data / "no-such-edition").string(), "cannot be used: 1 content error:"},
        {empty.string(), "cannot be used: 2 content errors:"},
        {broken.string(), "cannot be loaded"},
    };
    for (const Case& c : cases) {
        Result r = RunProgram("--headless --frames 30 --edition '" + c.edition + "'" + DataDir());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("geoquiz: the edition " + c.edition + " " + c.says), std::string::npos) << r.output;
    }
}

TEST_F(CommandLineTest, PlayTakesOnlyQuizzesThePlayerCanChooseAndListsTheChoices) {
    struct Case {
        const char* play;
        const char* says;
    };
    // The first asks for a topic outside the standard three, the second for the same topic twice.
    const Case cases[] = {
        {"mc:name:1", "a standard quiz asks one of mapImg, flagImg, capitalName"},
        {"custom:name:name", "a custom quiz asks two different topics out of name"},
    };
    std::filesystem::path script = data / "answered.txt";
    std::ofstream(script) << "set-pref showPersonalAds int 1\nwait 3\n";
    for (const Case& c : cases) {
        Result r = RunProgram(std::string("--headless --script '") + script.string() + "' --play " + c.play + DataDir());
        // Only the message is checked here, not the exit code.
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.play << "\n" << r.output;
    }
}

TEST_F(CommandLineTest, TheEditionCheckReportsAKeyThatOnlyAScreenAsksFor) {
    // "locked" is asked for by the level menu's labels, not by the loader
    std::filesystem::path edition = data / "no-locked-label";
    std::filesystem::copy(std::filesystem::path(GEOQUIZ_FIXTURES) / "single", edition, std::filesystem::copy_options::recursive);
    std::filesystem::path table = edition / "text" / "GenericStrings.txt";
    std::ifstream in(table);
    std::string kept, line;
    // getline drops the line break, so it is put back. The comma in "locked," spares longer keys
    // that merely begin with the same letters.
    while (std::getline(in, line))
        if (!line.starts_with("locked,")) kept += line + "\n";
    in.close();
    std::ofstream(table, std::ios::trunc) << kept;

    // The untouched edition must pass first, so that the failure below can only come from the
    // removed line.
    Result sound = RunProgram("--check-edition '" + (std::filesystem::path(GEOQUIZ_FIXTURES) / "single").string() + "'");
    EXPECT_EQ(sound.exitCode, 0) << sound.output;
    Result r = RunProgram("--check-edition '" + edition.string() + "'");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("missing the key \"locked\""), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, WithoutItsSoundsTheGameSaysSoAndOpensNothing) {
    // An edition that brings a sounds folder of its own, short of one sound
    std::filesystem::path edition = data / "quiet-edition";
    std::filesystem::copy(std::filesystem::path(GEOQUIZ_FIXTURES) / "single", edition, std::filesystem::copy_options::recursive);
    // Without the recursive option, copy creates the folder and takes the files directly inside
    // it.
    std::filesystem::copy(std::filesystem::path(GEOQUIZ_SOURCE_DIR) / "assets/sounds", edition / "sounds");
    std::filesystem::remove(edition / "sounds" / "correct.wav");
    Result r = RunProgram("--headless --frames 3 --edition '" + edition.string() + "'" + DataDir());
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // The path in the message is the edition's own folder: its incomplete sounds are reported, not
    // replaced by the game's.
    EXPECT_NE(r.output.find("the game's sounds are missing from " + (edition / "sounds").string() + " (correct.wav)"), std::string::npos)
        << r.output;
}

TEST_F(CommandLineTest, WithoutItsFontsTheGameSaysSoAndOpensNothing) {
    // The game's files named by the variable: a folder with no assets at all.
    std::filesystem::path files = data / "files";
    std::filesystem::create_directories(files);
    std::string edition = " --edition '" + (std::filesystem::path(GEOQUIZ_FIXTURES) / "single").string() + "'";
    // The second argument sets an environment variable for this run.
    Result r = RunProgram("--headless --frames 3" + edition + DataDir(), "GEOQUIZ_DATA_DIR='" + files.string() + "'");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    std::string expected = "geoquiz: the game's fonts are missing from ";
    expected += (files / "assets/fonts").string();
    expected += " (GEOQUIZ_DATA_DIR names the folder that holds assets/fonts)\n";
    // The whole output is compared, so one extra line, such as a warning, fails the test.
    EXPECT_EQ(r.output, expected);
    // The run must stop before it creates its preferences, even though a data folder was given.
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.sqlite"));

    // A folder that does not exist gets a message of its own, unlike one that exists without
    // fonts.
    Result nowhere = RunProgram("--headless --frames 3" + DataDir(), "GEOQUIZ_DATA_DIR=/no/such/folder");
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_EQ(nowhere.output, "geoquiz: GEOQUIZ_DATA_DIR names /no/such/folder, which is not a folder\n");
}
