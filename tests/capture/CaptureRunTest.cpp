// The store capture as its user runs it: geoquiz --capture MODE --out DIR, headless. The screenshot
// flow writes exactly the numbered pictures of every language asked, each showing its screen
// (what the folder's captures.json says was on screen, and pixels of the picture itself); a
// recording flow writes a video; what a flow cannot do stops it with its reasons and exit code 1.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Sprite.h"
#include "engine/interaction/ProgramRun.h"
#include "platform/VideoRecorder.h"

namespace {

namespace fs = std::filesystem;

using Outcome = programtest::Result;

// Each test runs the program against a folder of its own and looks at what it left there. The
// output goes to "out" inside that folder, so a test can also see whether something was written
// beside it.
class CaptureRun : public ::testing::Test {
protected:
    CaptureRun() {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() / ("geoquiz-capture-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by a run that broke off could bear this
        // name. Old pictures in it would upset the exact lists of files.
        fs::remove_all(folder);
        fs::create_directories(folder / "out");
    }
    ~CaptureRun() override { fs::remove_all(folder); }

    // Runs the program without a window on the given edition, by default the one in the source
    // tree. The two paths are put in quotes, while the arguments are appended as written, so one
    // string can carry several options.
    Outcome Capture(const std::string& arguments, const fs::path& edition = fs::path(GEOQUIZ_SOURCE_DIR) / "editions" / "usa") {
        return programtest::RunProgram("--headless --edition '" + edition.string() + "' --out '" + (folder / "out").string() + "' " + arguments,
                                       {}, folder.string());
    }

    // Names of the direct entries, files and folders alike. A folder that does not exist gives an
    // empty set, so comparing with an empty set does not tell a missing folder from an empty one.
    static std::set<std::string> FilesIn(const fs::path& directory) {
        std::set<std::string> names;
        if (fs::is_directory(directory))
            for (const fs::directory_entry& entry : fs::directory_iterator(directory)) names.insert(entry.path().filename().string());
        return names;
    }

    // Pixels of exactly this colour in the picture.
    static int CountColour(const fs::path& picture, std::array<std::uint8_t, 3> rgb) {
        std::shared_ptr<engine::Sprite> sprite = engine::Sprite::FromFile(picture.string());
        const std::vector<std::uint8_t>& pixels = sprite->Pixels();
        int count = 0;
        // Four bytes make a pixel and the fourth, its opacity, is not compared. The match is
        // exact, so a pixel blended at an edge does not count.
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            if (pixels[i] == rgb[0] && pixels[i + 1] == rgb[1] && pixels[i + 2] == rgb[2]) ++count;
        return count;
    }

    fs::path folder;
};

constexpr std::array<std::uint8_t, 3> SelectedRegionYellow{255, 255, 0};
constexpr std::array<std::uint8_t, 3> RightAnswerGreen{153, 255, 128};

TEST_F(CaptureRun, TheScreenshotFlowWritesEachLanguagesNumberedScreens) {
    Outcome run = Capture("--capture screenshots --language English,German");
    // Everything below reads what the run wrote, so a failed run ends the test here and shows the
    // program's own output.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    fs::path pictures = folder / "out" / "Screenshots" / "Tarnovelle" / "1080x2340";

    // The edition has neither shields nor birds: numbers 5 and 8 are not taken.
    std::set<std::string> expected = {"captures.json"};
    // Two languages with seven numbers make 14 pictures. With captures.json the folder must hold
    // exactly 15 names, so a picture too many fails as well as a missing one.
    for (const char* language : {"English", "German"})
        for (int number : {1, 2, 3, 4, 6, 7, 9}) expected.insert(std::string(language) + "_" + std::to_string(number) + ".png");
    EXPECT_EQ(FilesIn(pictures), expected);
    EXPECT_EQ(FilesIn(folder / "out"), std::set<std::string>{"Screenshots"});

    struct Screen {
        int number;
        const char* menu;
        std::vector<std::string> english, german;
        // Whether the picture shows a region in the selection's yellow, and something in the green
        // of a right answer (an answer, the answers of a history).
        bool yellow, green;
    };
    // The texts looked for are the ones that tell the screen and its language apart, such as "50
    // questions" and "50 Fragen". The two colours tell whether the map or the answers were really
    // drawn, which the list of texts cannot show.
    const Screen screens[] = {
        {1, "QuizMenu", {"Colorado", "Submit"}, {"Colorado", "Bestätigen"}, true, false},
        {2, "SelectRegionsMenu", {"50 questions", "Start"}, {"50 Fragen", "Los geht’s"}, false, false},
        {3, "SelectDifficultyMenu", {"Level 3", "10 questions"}, {"10 Fragen", "Auswählen"}, false, false},
        {4, "QuizMenu", {"California"}, {"Kalifornien"}, false, true},
        {6, "QuizMenu", {"Tallahassee"}, {"Tallahassee"}, false, true},
        {7, "SelectRegionsMenu", {"California", "Sacramento", "Los Angeles"}, {"Kalifornien", "Sacramento", "Ergebnis"}, true, true},
        {9, "QuizMenu", {"Texas"}, {"Texas", "￼  Bundesstaat"}, true, false},
    };
    std::ifstream manifestFile(pictures / "captures.json");
    // With exceptions turned off, a missing or broken file gives a discarded value. The next check
    // then fails the test in place of an exception.
    nlohmann::json manifest = nlohmann::json::parse(manifestFile, nullptr, false);
    ASSERT_TRUE(manifest.is_object()) << "captures.json";
    std::map<std::string, nlohmann::json> byFile;
    // Two captures of one file would fall together into one entry here, so the 14 below counts
    // different files.
    for (const nlohmann::json& capture : manifest["captures"]) byFile[capture["file"].get<std::string>()] = capture;
    EXPECT_EQ(byFile.size(), 14u);

    for (const Screen& screen : screens)
        for (const std::string language : {"English", "German"}) {
            std::string file = language + "_" + std::to_string(screen.number) + ".png";
            SCOPED_TRACE(file);
            // Indexing the map below would add an empty entry for a missing file, so the test
            // stops before that.
            ASSERT_TRUE(byFile.count(file));
            const nlohmann::json& capture = byFile[file];
            EXPECT_EQ(capture["menu"], screen.menu);
            EXPECT_EQ(capture["language"], language);
            std::vector<std::string> texts = capture["texts"].get<std::vector<std::string>>();
            for (const std::string& text : language == "English" ? screen.english : screen.german)
                // A button's text may follow its mark ("<mark> Start").
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& shown) {
                    // The blank before the text makes it the last whole words of the button:
                    // "<mark> Start" matches "Start", but "Restart" would not.
                    return shown == text || (shown.size() > text.size() && shown.ends_with(" " + text));
                })) << "no text \"" << text << "\"";

            std::uint32_t width = 0, height = 0;
            // The size is taken from the picture's own header, so it is not merely what the
            // folder's name or captures.json claims.
            ASSERT_TRUE(engine::Sprite::ReadPngHeader((pictures / file).string(), width, height));
            EXPECT_EQ(width, 1080u);
            EXPECT_EQ(height, 2340u);
            int yellow = CountColour(pictures / file, SelectedRegionYellow);
            int green = CountColour(pictures / file, RightAnswerGreen);
            if (screen.yellow) {
                // A bound well above zero asks for an area of the colour, and leaves room for the
                // drawing to change a little.
                EXPECT_GT(yellow, 500);
            } else {
                EXPECT_EQ(yellow, 0);
            }
            if (screen.green) {
                // The two bounds lie far apart, 5000 against 1000, so neither a small mark nor a
                // slight change of layout can turn one answer into the other.
                EXPECT_GT(green, 5000);
            } else {
                // The region selection's map-of-what-you-know button carries a small green square.
                EXPECT_LT(green, 1000);
            }
        }
}

TEST_F(CaptureRun, EveryDeviceAskedGetsAFolderOfItsSize) {
    Outcome run = Capture("--capture screenshots --language Italian --device tablet,tall-phone");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    fs::path product = folder / "out" / "Screenshots" / "Tarnovelle";
    // The devices are asked in the other order. The set sorts its names, so only which folders
    // exist counts here.
    EXPECT_EQ(FilesIn(product), (std::set<std::string>{"1080x2400", "1536x2048"}));
    // Eight entries are the seven pictures of the one language and captures.json.
    for (const char* size : {"1080x2400", "1536x2048"}) EXPECT_EQ(FilesIn(product / size).size(), 8u) << size;
    std::uint32_t width = 0, height = 0;
    ASSERT_TRUE(engine::Sprite::ReadPngHeader((product / "1536x2048" / "Italian_3.png").string(), width, height));
    EXPECT_EQ(width, 1536u);
    EXPECT_EQ(height, 2048u);
}

TEST_F(CaptureRun, AHostileEditionCannotWriteOutsideTheOutputFolder) {
    fs::path usa = fs::path(GEOQUIZ_SOURCE_DIR) / "editions" / "usa";
    fs::path edition = folder / "edition";
    fs::create_directories(edition);
    // Only the manifest is to differ, so the rest of the edition is linked and not copied.
    // Removing the folder at the end deletes the links and does not follow them into the source
    // tree.
    for (const char* part : {"sprites", "templates", "text"}) fs::create_directory_symlink(usa / part, edition / part);
    std::ifstream in(usa / "edition.json");
    nlohmann::json manifest = nlohmann::json::parse(in);
    // From out/Screenshots three steps up lead through "out" and the test's folder to the
    // temporary folder itself. Taken as a path, the name would end at the very place that the last
    // check of this test looks at.
    manifest["productName"] = "../../../escaped";
    // The stream is a temporary and closes at the end of this statement, so the manifest is
    // complete before the program starts.
    std::ofstream(edition / "edition.json") << manifest.dump(2);

    Outcome run = Capture("--capture screenshots --language English", edition);
    // Such a name does not stop the run: it is reduced to its harmless part, and the pictures are
    // written under that.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FilesIn(folder / "out" / "Screenshots"), std::set<std::string>{"escaped"});
    EXPECT_EQ(FilesIn(folder / "out" / "Screenshots" / "escaped" / "1080x2340").size(), 8u);
    // The test's folder holds what the test itself made and nothing more, so no file went one step
    // up from "out" either.
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"edition", "out"}));
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / "escaped"));
}

TEST_F(CaptureRun, WhatAFlowCannotDoStopsItWithEveryReason) {
    struct Case {
        const char* arguments;
        fs::path edition;
        std::vector<std::string> said;
    };
    // The first case expects three separate reasons from one run, so the flow has to gather them
    // all before it stops. The second has an edition without any capture data.
    const Case cases[] = {
        {"--capture recording2",
         fs::path(GEOQUIZ_SOURCE_DIR) / "editions" / "usa",
         {"the region group at position 2, but the edition has 1 group", "position 6", "\"l_Q12\" is missing"}},
        {"--capture screenshots", fs::path(GEOQUIZ_FIXTURES) / "single", {"the edition has no capture data"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Outcome run = Capture(c.arguments, c.edition);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("store capture on phone 1080x2340 stopped"), std::string::npos) << run.output;
        for (const std::string& text : c.said) EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
        // The reasons are found before anything is written: not even an empty Screenshots or
        // Recordings folder is left.
        EXPECT_EQ(FilesIn(folder / "out"), std::set<std::string>{});
    }
    // A language the edition lacks is a wrong value of the command line, refused before any flow.
    Outcome klingon = Capture("--capture screenshots --language en,Klingon", fs::path(GEOQUIZ_SOURCE_DIR) / "editions" / "usa");
    // Exit code 2 marks a wrong command line, against the 1 of a flow that stopped. The short form
    // "en" is accepted, and only "Klingon" is named.
    EXPECT_EQ(klingon.exitCode, 2) << klingon.output;
    EXPECT_NE(klingon.output.find("no language \"Klingon\" (one of English (en), French (fr)"), std::string::npos) << klingon.output;
    EXPECT_EQ(FilesIn(folder / "out"), std::set<std::string>{});
}

TEST_F(CaptureRun, RecordingSetOneWritesAVideoOfEachLanguage) {
    Outcome run = Capture("--capture recording1 --language English");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    fs::path recordings = folder / "out" / "Recordings" / "Tarnovelle" / "1080x2340";
    // What is written depends on the machine, so the test asks the recorder itself which of the
    // two results to expect.
    if (platform::VideoRecorder::FindEncoder().empty()) {
        // Without an encoder the frames are pictures, and the run says so.
        EXPECT_NE(run.output.find("no video encoder"), std::string::npos) << run.output;
        // More than 600 pictures are over 20 seconds at 30 a second, the same lower bound as for
        // the video.
        EXPECT_GT(FilesIn(recordings / "English_1A").size(), 600u);
        return;
    }
    ASSERT_EQ(FilesIn(recordings), std::set<std::string>{"English_1A.mp4"});
    // The frames are counted by decoding the whole stream, as nb_read_frames is filled only with
    // -count_frames. The bare csv form gives one line of width, height and frames, such as
    // "1080,2340,900".
    std::string probe = "ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=width,height,nb_read_frames -of csv=p=0 '" +
                        (recordings / "English_1A.mp4").string() + "'";
    FILE* pipe = ::popen(probe.c_str(), "r");
    ASSERT_TRUE(pipe);
    // The zeroed buffer stays an empty string if the probe prints nothing. The scan below then
    // finds no three numbers and fails the test.
    char line[128] = {};
    std::fgets(line, sizeof line, pipe);
    ::pclose(pipe);
    int width = 0, height = 0, frames = 0;
    ASSERT_EQ(std::sscanf(line, "%d,%d,%d", &width, &height, &frames), 3) << line;
    EXPECT_EQ(width, 1080);
    EXPECT_EQ(height, 2340);
    // From the level menu to the end of the multiple-choice run, at 30 frames a second.
    EXPECT_GT(frames, 600);
    // Between 600 and 1800 frames is a video of 20 to 60 seconds.
    EXPECT_LT(frames, 1800);
}

}  // namespace
