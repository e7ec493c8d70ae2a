// Scenario scripts against a small scene: parsing with every bad line reported at once, taps
// that go through the event system, waits that advance whole frames, expectations that fail
// with the script's file and line, actions the game adds, preferences and the dump.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "engine/interaction/InteractionScene.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/scenario/ScenarioPreferences.h"
#include "engine/scenario/SceneInspector.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Plays scenario scripts inside the test process, against a scene with one button and one title.
// The fixture fills a ScenarioHost with a function that steps a frame and with preferences kept in
// a map, and Run parses a text and plays it on a new driver. Tests then compare the exit code, the
// exact messages, the clicks and the number of frames passed. Clicks, preferences and the scene
// carry over from one Run to the next in a test, while the output is cleared each time. Actions,
// the menu provider and dump fields are registered statically, so they outlive a test unless taken
// off.
class MapPreferences : public ScenarioPreferences {
public:
    std::vector<Entry> Entries() const override {
        std::vector<Entry> entries;
        for (auto& [key, entry] : values) entries.push_back(entry);
        return entries;
    }
    // Replaces the whole entry, so setting a key again with another type changes its type too.
    void SetInt(std::string_view key, int value) override { values[std::string(key)] = {std::string(key), "int", std::to_string(value)}; }
    void SetFloat(std::string_view key, float value) override {
        // A stream writes 0.25 as "0.25", where std::to_string would give "0.250000" and not match
        // the text a script expects.
        std::ostringstream text;
        text << value;
        values[std::string(key)] = {std::string(key), "float", text.str()};
    }
    void SetString(std::string_view key, std::string_view value) override {
        values[std::string(key)] = {std::string(key), "string", std::string(value)};
    }
    std::map<std::string, Entry> values;
};

class ScenarioDriverTest : public InteractionScene {
protected:
    // The button sits at the middle of the 1125 x 2436 screen, so its y of 1218 is the same
    // counted from the top or the bottom. It spans x 362.5 to 762.5 and y 1118 to 1318.
    ScenarioDriverTest() {
        // A "Play" button at the reference point (562.5, 1218) from the top-left, and a title.
        Button* play = NewButton("PlayButton", {562.5f, 1218}, {400, 200}, clicks);
        // The label covers the button exactly, so a tap at the label's centre lands on the button.
        Object* label = Rect("Label", {200, 100}, {400, 200}, &play->GetObject());
        label->AddComponent<Text>()->SetText("Play now");
        Object* title = Rect("Title", {562.5f, 2000}, {800, 200}, canvas);
        title->AddComponent<Text>()->SetText("Geography Quiz");
        // Goes through Frame, not Step alone, because Frame has Input take in the queued touches
        // before the scene steps.
        host.stepFrame = [this] { Frame(); };
        host.preferences = &preferences;
        Frame();
    }
    // Runs after every test, including those that registered neither, so nothing leaks into the
    // next one.
    ~ScenarioDriverTest() override {
        ScenarioDriver::SetMenuProvider(nullptr);
        ScenarioDriver::UnregisterAction("tap-twice");
    }

    // Returns the driver's exit code: 0 when the script passes, 1 for a bad line or a failed step.
    // "menu.txt" is only the name shown in messages; no such file is read.
    int Run(const std::string& text) {
        ScenarioDriver driver(host);
        output.str({});
        return driver.Run(ScenarioScript::Parse(text, "menu.txt"), output);
    }

    int clicks = 0;
    MapPreferences preferences;
    ScenarioHost host;
    std::ostringstream output;
};

}  // namespace

TEST_F(ScenarioDriverTest, ParsingReportsEveryBadLineWithItsLine) {
    ScenarioScript script = ScenarioScript::Parse("# a comment\n\ntap-text   \"Play now\"  \nwait 0.5\n", "a.txt");
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[0].line, 3);
    EXPECT_EQ(script.steps[0].rest, "Play now");
    EXPECT_EQ(script.steps[1].args, std::vector<std::string>{"0.5"});

    // Five bad lines and a good sixth one: all five are reported in order, and the good one does
    // not run either.
    EXPECT_EQ(Run("wait soon\nfly-to moon\ntap-at 10\nkey f13\nset-pref a int 1.5\nwait 1\n"), 1);
    EXPECT_EQ(output.str(),
              "menu.txt:1: not a number: \"soon\" in \"wait SECONDS\"\n"
              "menu.txt:2: unknown action \"fly-to\"\n"
              "menu.txt:3: expected \"tap-at X Y\"\n"
              "menu.txt:4: unknown key \"f13\"\n"
              "menu.txt:5: not an integer: \"1.5\"\n");
    EXPECT_EQ(clicks, 0);  // nothing ran
}

TEST_F(ScenarioDriverTest, TapsByNameTextAndPointReachTheButtonAndWaitsAdvanceFrames) {
    std::int64_t before = Time::FrameCount();
    // The first three taps hit the button by name, by text and by point. The fourth, at (10, 10),
    // is near the top-left corner and hits nothing.
    EXPECT_EQ(Run("tap PlayButton\ntap-text Play now\ntap-at 562.5 1218\ntap-at 10 10\nwait 1\n"), 0) << output.str();
    EXPECT_EQ(clicks, 3);
    // Four taps of two frames each, then 30 frames.
    EXPECT_EQ(Time::FrameCount() - before, 4 * 2 + 30);
}

TEST_F(ScenarioDriverTest, AFailingExpectationNamesFileLineWhatWasExpectedAndWhatWasSeen) {
    EXPECT_EQ(Run("expect-text Geography\nwait 0.1\nexpect-text Capitals\ntap PlayButton\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:3: a visible text containing \"Capitals\"; seen: \"Geography Quiz\", \"Play now\"\n");
    EXPECT_EQ(clicks, 0);  // the script stopped at the failure

    EXPECT_EQ(Run("tap Missing\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: a visible object named \"Missing\"; seen clickables: \"PlayButton\"\n");

    // A hidden text is not visible.
    scene.Find("Title")->SetActive(false);
    // The same line passed at the start of this test; only the title's active state has changed.
    EXPECT_EQ(Run("expect-text Geography\n"), 1);
}

TEST_F(ScenarioDriverTest, AStopRequestEndsTheScriptAtTheNextFrame) {
    std::int64_t before = Time::FrameCount();
    host.interrupted = [&] { return Time::FrameCount() - before >= 5; };
    EXPECT_EQ(Run("wait 600\ntap PlayButton\n"), ScenarioDriver::InterruptedExitCode);
    EXPECT_EQ(output.str(), "menu.txt:1: interrupted\n");
    EXPECT_EQ(Time::FrameCount() - before, 5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScenarioDriverTest, MenusComeFromTheProviderAndUntilMenuGivesUpAfterItsTime) {
    EXPECT_EQ(Run("expect-menu StartMenu\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: menu StartMenu; seen: none\n");

    // The menu becomes current after 20 frames.
    std::int64_t shownAt = Time::FrameCount() + 20;
    // Captures shownAt by value, since the provider is kept until the fixture's destructor, after
    // this function's locals are gone.
    ScenarioDriver::SetMenuProvider([shownAt] { return Time::FrameCount() >= shownAt ? "StartMenu" : "LoadingMenu"; });
    // Half a second is 15 frames, fewer than the 20 the menu needs, so this wait gives up. The
    // next one names no time and lasts long enough for the rest.
    EXPECT_EQ(Run("until-menu StartMenu 0.5\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: menu StartMenu within 0.5 s; seen: LoadingMenu\n");
    EXPECT_EQ(Run("until-menu StartMenu\nexpect-menu StartMenu\n"), 0) << output.str();
}

TEST_F(ScenarioDriverTest, TheGameAddsActionsOfItsOwn) {
    // An action reports failure by returning false with a text; the driver puts the file and line
    // in front of it.
    ScenarioDriver::RegisterAction("tap-twice", [](ScenarioDriver& driver, const ScenarioStep& step, std::string& failure) {
        if (step.rest != "play") {
            failure = "something to tap twice; seen: " + step.rest;
            return false;
        }
        driver.TapAt({562.5f, 1218});
        driver.TapAt({562.5f, 1218});
        return true;
    });
    EXPECT_EQ(Run("tap-twice play\n"), 0) << output.str();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("tap-twice stop\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: something to tap twice; seen: stop\n");
}

TEST_F(ScenarioDriverTest, PreferencesAreSetAndExpectedAndTheDumpShowsTheScreen) {
    EXPECT_EQ(Run("set-pref Sound int 0\nset-pref Volume float 0.25\nset-pref Language string Swiss German\n"
                  "expect-pref Sound 0\nexpect-pref Volume 0.25\nexpect-pref Language Swiss German\n"),
              0)
        << output.str();
    EXPECT_EQ(Run("expect-pref Sound 1\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: Sound = \"1\"; seen: \"0\" (int)\n");
    EXPECT_EQ(Run("expect-pref Level 1\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: Level = \"1\"; seen: no such key\n");

    ScenarioDriver driver(host);
    nlohmann::json dump = driver.Dump();
    EXPECT_EQ(dump["menu"], "none");
    // An int preference is dumped as a JSON number, although the map stores it as text.
    EXPECT_EQ(dump["prefs"]["Sound"], 0);
    EXPECT_EQ(dump["prefs"]["Language"], "Swiss German");
    ASSERT_EQ(dump["clickables"].size(), 1u);
    EXPECT_EQ(dump["clickables"][0]["name"], "PlayButton");
    EXPECT_EQ(dump["clickables"][0]["text"], "Play now");
    // Reference coordinates from the top-left, as tap-at takes them.
    EXPECT_NEAR(dump["clickables"][0]["x"].get<double>(), 562.5, 0.1);
    EXPECT_NEAR(dump["clickables"][0]["y"].get<double>(), 1218, 0.1);
    EXPECT_EQ(dump["texts"].size(), 2u);
}

TEST_F(ScenarioDriverTest, DragsAndPinchesLastTheirFramesAndKeysReachInput) {
    std::int64_t before = Time::FrameCount();
    bool escapeSeen = false;
    host.stepFrame = [&] {
        Frame();
        // A key counts as down for one frame only, so it is looked at after each frame and
        // remembered.
        escapeSeen = escapeSeen || Input::GetKeyDown(Key::Escape);
    };
    EXPECT_EQ(Run("drag 100 100 300 100 0.2\npinch 500 500 2 0.1\nkey back\n"), 0) << output.str();
    // A drag: down, 6 moves, up; a pinch: down, 3 moves, up; a key: one frame.
    EXPECT_EQ(Time::FrameCount() - before, 8 + 5 + 1);
    EXPECT_TRUE(escapeSeen);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScenarioDriverTest, AFingerPressedStaysDownUntilReleasedAndTheGameAddsDumpFields) {
    std::vector<std::pair<TouchPhase, Vector2>> seen;
    host.stepFrame = [&] {
        Frame();
        for (const Touch& touch : Input::Touches()) seen.push_back({touch.phase, touch.worldPosition});
    };
    // A press on the button is no click until the finger lifts; a slide keeps it down.
    ScenarioDriver held(host);
    // Press and SlideTo take world positions, unlike TapAt, so the reference point is converted
    // first.
    held.Press(SceneInspector::ReferenceToWorld({562.5f, 1218}));
    held.Wait(0.2f);
    EXPECT_EQ(clicks, 0);
    // x 600 is still inside the button, whose right edge is at 762.5, so lifting there counts as a
    // click.
    held.SlideTo(SceneInspector::ReferenceToWorld({600, 1218}), 0.1f);
    held.Release();
    EXPECT_EQ(clicks, 1);
    // Stops the test here if too little was recorded, because front and back need a list that is
    // not empty.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front().first, TouchPhase::Began);
    EXPECT_EQ(seen.back().first, TouchPhase::Ended);
    EXPECT_NEAR(seen.back().second.x, SceneInspector::ReferenceToWorld({600, 1218}).x, 0.01f);
    EXPECT_EQ(Run("press 562.5 1218\nslide 600 1218 0.1\nrelease\n"), 0) << output.str();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Run("release\n"), 1);
    EXPECT_EQ(output.str(), "menu.txt:1: a finger held down by press; seen: none\n");

    ScenarioDriver::RegisterDumpField("selectedRegion", [] { return nlohmann::json("UT"); });
    ScenarioDriver driver(host);
    EXPECT_EQ(driver.Dump()["selectedRegion"], "UT");
    // The destructor does not clear dump fields, so the test does it itself.
    ScenarioDriver::RegisterDumpField("selectedRegion", nullptr);
}
