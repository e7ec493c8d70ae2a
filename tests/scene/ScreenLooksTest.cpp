// What a player sees, probed in the pixels of the whole game's screenshots: the game runs
// headless on a device profile with a script, and the test reads the pictures it took and the
// positions its dump gave.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Sprite.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r = 0, g = 0, b = 0;
    bool Near(Pixel o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
};

std::ostream& operator<<(std::ostream& out, Pixel p) { return out << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

class Screenshot {
public:
    explicit Screenshot(const fs::path& file) : _sprite(engine::Sprite::FromFile(file.string())) {}
    int Width() const { return _sprite ? _sprite->Width() : 0; }
    int Height() const { return _sprite ? _sprite->Height() : 0; }
    Pixel At(int x, int y) const {
        const auto& rgba = _sprite->Pixels();
        std::size_t i = (static_cast<std::size_t>(y) * Width() + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }

private:
    std::shared_ptr<engine::Sprite> _sprite;
};

class ScreenLooks : public ::testing::Test {
protected:
    ScreenLooks() {
        data = fs::temp_directory_path() / ("geoquiz-looks-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        fs::create_directories(data);
    }
    ~ScreenLooks() override { fs::remove_all(data); }

    // Plays a script as a player who answered the consent question before; true when it held.
    bool Play(const std::string& script, const std::string& device, const std::string& edition = "editions/usa",
              const std::string& args = "", bool answeredConsent = true) {
        fs::path file = data / "script.txt";
        std::ofstream(file) << (answeredConsent ? "set-pref showPersonalAds int 1\n" : "") << script;
        std::string command = "cd '" + data.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 '" GEOQUIZ_BINARY
                              "' --headless --device " + device + " --data-dir '" + (data / "store").string() +
                              "' --edition '" GEOQUIZ_SOURCE_DIR "/" + edition + "' --script '" + file.string() + "' " + args + " 2>&1";
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return false;
        std::array<char, 4096> buffer;
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
        int status = ::pclose(pipe);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    Screenshot Shot(const std::string& name) const { return Screenshot(data / name); }

    // The centre of a clickable of a dump, in the pixels of its screenshot (the dump gives canvas
    // units from the top left; the canvas is 1125 units wide).
    bool PixelOf(const std::string& dump, const std::string& name, const Screenshot& shot, float& x, float& y) const {
        nlohmann::json state = nlohmann::json::parse(std::ifstream(data / dump));
        for (const auto& clickable : state["clickables"])
            if (clickable["name"] == name) {
                float perUnit = static_cast<float>(shot.Width()) / 1125.f;
                x = clickable["x"].get<float>() * perUnit;
                y = clickable["y"].get<float>() * perUnit;
                return true;
            }
        return false;
    }

    // The centre of the first visible text of a dump that contains the words, in pixels.
    bool PixelOfText(const std::string& dump, const std::string& words, const Screenshot& shot, float& x, float& y) const {
        nlohmann::json state = nlohmann::json::parse(std::ifstream(data / dump));
        for (const auto& text : state["texts"])
            if (text["text"].get<std::string>().find(words) != std::string::npos) {
                float perUnit = static_cast<float>(shot.Width()) / 1125.f;
                x = text["x"].get<float>() * perUnit;
                y = text["y"].get<float>() * perUnit;
                return true;
            }
        return false;
    }

    fs::path data;
    std::string output;
};

const Pixel Navy{31, 74, 110};

TEST_F(ScreenLooks, TheEndMenusResultColourReachesUnderThePhonesNotch) {
    ASSERT_TRUE(Play("until-menu QuizMenu 8\nanswer-all correct\nuntil-menu EndMenu 30\nwait 2\nscreenshot end.png\n", "phone", "editions/usa",
                     "--play map:1"))
        << output;
    Screenshot end = Shot("end.png");
    // Above the safe area (the top 120 pixels of the phone) as below it: the green of a perfect run.
    for (int y : {20, 100, 200}) {
        Pixel p = end.At(end.Width() / 2, y);
        EXPECT_GT(p.g, p.b) << "at y " << y << ": " << p;
        EXPECT_FALSE(p.Near(Navy, 12)) << "at y " << y;
    }
}

TEST_F(ScreenLooks, ATabletShowsOneLevelCardAndNoNeighbourAtItsEdges) {
    ASSERT_TRUE(Play("until-menu StartMenu 5\nwait 0.5\ntap m9_Continue_Button\nuntil-menu SelectDifficultyMenu 5\nwait 1.5\n"
                     "screenshot levels.png\ndump levels.json\n",
                     "tablet"))
        << output;
    Screenshot levels = Shot("levels.png");
    float x = 0, y = 0;
    ASSERT_TRUE(PixelOf("levels.json", "m7_Next", levels, x, y));
    // Beside the right arrow, at the cards' height, out to the screen's edge: the blue background,
    // not the white card of level 2 nor its grey lock.
    for (int px = static_cast<int>(x) + 40; px < levels.Width(); px += 4) {
        Pixel p = levels.At(px, static_cast<int>(y));
        EXPECT_GT(p.b - p.r, 40) << "a card at x " << px << ": " << p;
    }
}

TEST_F(ScreenLooks, TheQuestionMapsFrameIsTheMapsOwnSea) {
    // A map question of the United States (the seed asks for Oklahoma, whose map shows unzoomed)
    ASSERT_TRUE(Play("seed 1\nuntil-menu QuizMenu 8\nwait 2.5\nexpect-zoomed question no\nscreenshot question.png\ndump question.json\n",
                     "phone", "editions/usa", "--play custom:mapImg:name"))
        << output;
    Screenshot question = Shot("question.png");
    float x = 0, y = 0;
    ASSERT_TRUE(PixelOf("question.json", "q_MC_Question_Box_Magnify", question, x, y));
    nlohmann::json map = nlohmann::json::parse(std::ifstream(GEOQUIZ_SOURCE_DIR "/editions/usa/templates/Map_USA/map.json"));
    auto channel = [&](int i) { return static_cast<int>(map["root"]["color"][i].get<float>() * 255 + 0.5f); };
    Pixel sea{channel(0), channel(1), channel(2)};
    // The band above the wide map, between it and the frame's top edge: the magnifier sits in the
    // frame's top right corner, the frame's middle is 260 units to its left.
    float perUnit = static_cast<float>(question.Width()) / 1125.f;
    for (float units : {-260.f, -420.f}) {
        Pixel p = question.At(static_cast<int>(x + units * perUnit), static_cast<int>(y));
        EXPECT_TRUE(p.Near(sea, 4)) << "at " << units << " units: " << p << ", the map's sea " << sea;
    }
}

TEST_F(ScreenLooks, TheSelectButtonLooksTheSameAfterTheEndMenu) {
    ASSERT_TRUE(Play("until-menu StartMenu 5\nwait 0.5\ntap m9_Continue_Button\nuntil-menu SelectDifficultyMenu 5\nwait 1.5\n"
                     "screenshot first.png\ndump first.json\ntap m7_Select_Button\nuntil-menu QuizMenu 5\nanswer-all wrong-first\n"
                     "until-menu EndMenu 30\nwait 2\ntap BackButton\nuntil-menu SelectDifficultyMenu 5\nwait 2\nscreenshot again.png\n",
                     "phone"))
        << output;
    Screenshot first = Shot("first.png"), again = Shot("again.png");
    float x = 0, y = 0;
    ASSERT_TRUE(PixelOf("first.json", "m7_Select_Button", first, x, y));
    // Left of the label, on the button's face.
    Pixel before = first.At(static_cast<int>(x - 230), static_cast<int>(y));
    Pixel after = again.At(static_cast<int>(x - 230), static_cast<int>(y));
    EXPECT_TRUE(after.Near(before, 2)) << "first " << before << ", after the end menu " << after;
}

TEST_F(ScreenLooks, ButtonsThatStartARunLookAlikeAndApartFromContinue) {
    ASSERT_TRUE(Play("until-menu StartMenu 5\nwait 1\nscreenshot start.png\ndump start.json\ntap m9_Continue_Button\n"
                     "until-menu SelectDifficultyMenu 5\nwait 1.5\nscreenshot levels.png\ndump levels.json\ntap m7_Select_Button\n"
                     "until-menu QuizMenu 5\nanswer-all wrong-first\nuntil-menu EndMenu 30\nwait 3\nscreenshot end.png\ndump end.json\n",
                     "phone"))
        << output;
    // The face of each button, left of its label
    auto face = [this](const std::string& name, const std::string& button) {
        Screenshot shot = Shot(name + ".png");
        float x = 0, y = 0;
        EXPECT_TRUE(PixelOf(name + ".json", button, shot, x, y)) << button;
        return shot.At(static_cast<int>(x - 300), static_cast<int>(y));
    };
    Pixel next = face("start", "m9_Continue_Button"), select = face("levels", "m7_Select_Button"),
          again = face("end", "m4_Restart_Button");
    // Select and Play again both start a run: one look; Continue leads to the next menu: another
    EXPECT_TRUE(select.Near(again, 8)) << "select " << select << ", play again " << again;
    EXPECT_GT(select.r, select.g) << select;
    EXPECT_GT(next.g, next.r) << next;
}

TEST_F(ScreenLooks, TheConsentTitleShowsTheEditionsLogoSet) {
    // The rich fixture's logo set is one red square; the consent question comes first.
    ASSERT_TRUE(Play("until-menu AdPersonalizationMenu 8\nwait 1.5\nscreenshot consent.png\ndump consent.json\n", "phone",
                     "tests/fixtures/rich", "", false))
        << output;
    Screenshot consent = Shot("consent.png");
    float x = 0, y = 0;
    // The title: its sprite shows in the dump as the object-replacement character.
    ASSERT_TRUE(PixelOfText("consent.json", "\uFFFC Rich Quiz", consent, x, y));
    // Somewhere left of the title's middle, on its line, the logo's red
    const Pixel logo{200, 40, 40};
    bool found = false;
    for (int px = 0; px < static_cast<int>(x) && !found; px += 2) found = consent.At(px, static_cast<int>(y)).Near(logo, 10);
    EXPECT_TRUE(found);
}

}  // namespace
