/*
 * Plays a parsed script against the running game: steps become touches, key presses, preference
 * writes and checks, while time passes one frame at a time through the host's callback. Run first
 * checks the arguments of the whole script and plays nothing if one is wrong; Perform relies on
 * that check and ignores parse results. Gestures advance through Frames, which is where an
 * interruption is noticed and remembered. Custom actions, dump fields and the menu provider are
 * shared by all drivers, and an action must be registered before Run checks a script that uses it.
 */
#include "engine/scenario/ScenarioDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/input/Input.h"
#include "engine/scenario/ScenarioPreferences.h"
#include "engine/scenario/SceneInspector.h"

namespace engine {
namespace {

// Built on the first call, so a registration made while other static objects are still being
// constructed finds a ready map.
std::map<std::string, ScenarioDriver::ActionHandler>& Registry() {
    static std::map<std::string, ScenarioDriver::ActionHandler> actions;
    return actions;
}

std::map<std::string, std::function<nlohmann::json()>>& DumpFields() {
    static std::map<std::string, std::function<nlohmann::json()>> fields;
    return fields;
}

std::function<std::string()>& MenuProvider() {
    static std::function<std::string()> provider;
    return provider;
}

// How many words a built-in step takes after its name, and the form quoted back when the count or
// a number is wrong.
struct Shape {
    int minArgs;
    int maxArgs;  // -1: any
    const char* usage;
};

const std::map<std::string, Shape>& BuiltIns() {
    // The operand of tap, tap-text and expect-text is read from step.rest as one string and may
    // contain spaces, hence no upper limit; set-pref and expect-pref likewise leave room for a
    // value of several words.
    static const std::map<std::string, Shape> shapes = {
        {"tap", {1, -1, "tap NAME"}},
        {"tap-text", {1, -1, "tap-text TEXT"}},
        {"tap-at", {2, 2, "tap-at X Y"}},
        {"drag", {5, 5, "drag X1 Y1 X2 Y2 SECONDS"}},
        {"pinch", {4, 4, "pinch X Y FACTOR SECONDS"}},
        {"press", {2, 2, "press X Y"}},
        {"slide", {3, 3, "slide X Y SECONDS"}},
        {"release", {0, 0, "release"}},
        {"key", {1, 1, "key escape"}},
        {"set-pref", {3, -1, "set-pref KEY int|float|string VALUE"}},
        {"wait", {1, 1, "wait SECONDS"}},
        {"until-menu", {1, 2, "until-menu MENU [SECONDS]"}},
        {"expect-menu", {1, 1, "expect-menu MENU"}},
        {"expect-text", {1, -1, "expect-text TEXT"}},
        {"expect-pref", {2, -1, "expect-pref KEY VALUE"}},
        {"screenshot", {1, 1, "screenshot FILE.png"}},
        {"dump", {1, 1, "dump FILE.json"}},
    };
    return shapes;
}

// Accepts a text only if the whole of it is one finite number: "1.5" passes, "1.5s" stops before
// the end, and "inf" parses but fails isfinite. from_chars skips no leading space or plus sign and
// ignores the locale.
bool ParseFloat(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Matches the whole text as ParseFloat does; a number outside the range of int is reported through
// ec and refused.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// key is written on success only, so a caller's default survives an unknown name.
bool ParseKey(const std::string& name, Key& key) {
    static const std::map<std::string, Key> keys = {
        {"escape", Key::Escape}, {"back", Key::Escape}, {"return", Key::Return}, {"space", Key::Space},
        {"backspace", Key::Backspace}, {"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up}, {"down", Key::Down},
        {"f11", Key::F11},
    };
    auto it = keys.find(name);
    if (it == keys.end()) return false;
    key = it->second;
    return true;
}

// The words after the first n, as one string.
std::string RestAfter(const ScenarioStep& step, std::size_t words) {
    // Cuts the leading words off the unsplit text instead of joining args, which keeps the spacing
    // inside a value. With two words to skip, KEY string "two words" leaves the quoted part; its
    // leading blanks go first, then one pair of enclosing quotes, giving two words.
    std::string rest = step.rest;
    for (std::size_t i = 0; i < words; ++i) {
        std::size_t at = rest.find(step.args[i]);
        rest = at == std::string::npos ? std::string() : rest.substr(at + step.args[i].size());
    }
    std::size_t begin = rest.find_first_not_of(" \t");
    rest = begin == std::string::npos ? std::string() : rest.substr(begin);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    return rest;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Names at most twelve texts, to keep a failure message readable: of 15, the first 12 are followed
// by "… (3 more)".
std::string JoinTexts(const std::vector<std::string>& texts) {
    if (texts.empty()) return "nothing";
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i) joined += ", ";
        if (i == 12) {
            joined += "… (" + std::to_string(texts.size() - 12) + " more)";
            break;
        }
        joined += Quoted(texts[i]);
    }
    return joined;
}

// Rounds to the nearest whole frame, so less than half a frame gives none, and holds a negative
// time at 0. Gestures raise the result to at least one step themselves.
int FramesFor(float seconds) { return std::max(0, static_cast<int>(std::lround(seconds / ScenarioDriver::FrameSeconds))); }

}  // namespace

// Registering a name again replaces its function. Dump adds these fields last, so one named like a
// built-in field, such as "menu", takes its place.
void ScenarioDriver::RegisterDumpField(const std::string& name, std::function<nlohmann::json()> value) {
    DumpFields()[name] = std::move(value);
}

void ScenarioDriver::RegisterAction(const std::string& name, ActionHandler handler) { Registry()[name] = std::move(handler); }
void ScenarioDriver::UnregisterAction(const std::string& name) { Registry().erase(name); }
bool ScenarioDriver::IsKnownAction(const std::string& name) { return BuiltIns().contains(name) || Registry().contains(name); }
// An unknown name gives a default-constructed handler rather than an error. The result is a copy,
// so unregistering the name later does not affect it.
ScenarioDriver::ActionHandler ScenarioDriver::RegisteredAction(const std::string& name) {
    auto found = Registry().find(name);
    return found == Registry().end() ? ActionHandler() : found->second;
}

void ScenarioDriver::SetMenuProvider(std::function<std::string()> provider) { MenuProvider() = std::move(provider); }

// A missing provider and one that returns an empty string both read as "none", a word scripts can
// wait for or expect.
std::string ScenarioDriver::CurrentMenu() {
    if (!MenuProvider()) return "none";
    std::string menu = MenuProvider()();
    return menu.empty() ? "none" : menu;
}

ScenarioDriver::ScenarioDriver(ScenarioHost host) : _host(std::move(host)) {}

// Returns an empty string for an acceptable step, else the complaint without file and line, which
// Run puts in front. A registered action passes with whatever arguments it has, so its handler
// must check them.
std::string ScenarioDriver::CheckArguments(const ScenarioStep& step) {
    auto it = BuiltIns().find(step.action);
    if (it == BuiltIns().end()) {
        if (Registry().contains(step.action)) return {};
        return "unknown action " + Quoted(step.action);
    }
    const Shape& shape = it->second;
    int count = static_cast<int>(step.args.size());
    if (count < shape.minArgs || (shape.maxArgs >= 0 && count > shape.maxArgs)) return "expected \"" + std::string(shape.usage) + "\"";
    float number;
    // Checks the arguments from from up to but not including to, and stops at the actual count, so
    // until-menu without its optional seconds passes.
    auto numbers = [&](std::size_t from, std::size_t to) -> std::string {
        for (std::size_t i = from; i < to && i < step.args.size(); ++i)
            if (!ParseFloat(step.args[i], number)) return "not a number: " + Quoted(step.args[i]) + " in \"" + shape.usage + "\"";
        return {};
    };
    if (step.action == "tap-at") return numbers(0, 2);
    if (step.action == "drag") return numbers(0, 5);
    if (step.action == "pinch") return numbers(0, 4);
    if (step.action == "press") return numbers(0, 2);
    if (step.action == "slide") return numbers(0, 3);
    if (step.action == "wait") return numbers(0, 1);
    if (step.action == "until-menu") return numbers(1, 2);
    if (step.action == "key") {
        Key key;
        if (!ParseKey(step.args[0], key)) return "unknown key " + Quoted(step.args[0]);
    }
    if (step.action == "set-pref") {
        const std::string& type = step.args[1];
        // Taken by RestAfter exactly as Perform takes it, so the text checked here is the text
        // parsed there.
        std::string value = RestAfter(step, 2);
        int integer;
        if (type == "int" && !ParseInt(value, integer)) return "not an integer: " + Quoted(value);
        if (type == "float" && !ParseFloat(value, number)) return "not a number: " + Quoted(value);
        if (type != "int" && type != "float" && type != "string") return "expected \"" + std::string(shape.usage) + "\"";
    }
    return {};
}

int ScenarioDriver::RunFile(const std::filesystem::path& file, std::ostream& out) { return Run(ScenarioScript::Load(file), out); }

// Returns 0 when the script completes, 1 for a bad script or a failed step, and
// InterruptedExitCode after an interruption. Load errors and argument errors are gathered and
// printed together, so one run shows them all.
int ScenarioDriver::Run(const ScenarioScript& script, std::ostream& out) {
    std::vector<std::string> errors = script.errors;
    for (const ScenarioStep& step : script.steps) {
        std::string problem = CheckArguments(step);
        if (!problem.empty()) errors.push_back(script.file + ":" + std::to_string(step.line) + ": " + problem);
    }
    if (!errors.empty()) {
        for (const std::string& error : errors) out << error << '\n';
        return 1;
    }
    for (const ScenarioStep& step : script.steps) {
        std::string failure;
        bool performed = Perform(step, failure);
        // Tested before the step's result, because an interruption cuts a step short and makes
        // that result meaningless: until-menu would report a missing menu.
        if (_interrupted) {
            out << script.file << ':' << step.line << ": interrupted\n";
            return InterruptedExitCode;
        }
        if (!performed) {
            out << script.file << ':' << step.line << ": " << failure << '\n';
            return 1;
        }
    }
    return 0;
}

// Once _interrupted is set, later calls advance no frame, so the rest of a gesture runs through
// without time passing. The host is asked before stepping, hence the frame at which it interrupts
// is neither stepped nor counted.
void ScenarioDriver::Frames(int count) {
    for (int i = 0; i < count && !_interrupted; ++i) {
        if (_host.interrupted && _host.interrupted()) {
            _interrupted = true;
            break;
        }
        if (_host.stepFrame) _host.stepFrame();
        ++_frames;
        if (_frameObserver) _frameObserver();
    }
}

void ScenarioDriver::Wait(float seconds) { Frames(FramesFor(seconds)); }

void ScenarioDriver::TapAt(Vector2 worldPoint) {
    int finger = Input::FreeFingerId(1);
    Input::InjectTouchDown(finger, worldPoint);
    // This frame lets the game see the finger down; the one after the lift lets it react before
    // the next step begins.
    Frames(1);
    Input::InjectTouchUp(finger, worldPoint);
    Frames(1);
}

void ScenarioDriver::Drag(Vector2 from, Vector2 to, float seconds) {
    int finger = Input::FreeFingerId(1);
    int steps = std::max(1, FramesFor(seconds));
    Input::InjectTouchDown(finger, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // i runs from 1 to steps, so the finger reaches the target before it lifts: four steps go
        // through 0.25, 0.5, 0.75 and 1 of the way.
        Input::InjectTouchMove(finger, Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Frames(1);
    }
    Input::InjectTouchUp(finger, to);
    Frames(1);
}

void ScenarioDriver::Pinch(Vector2 centre, float factor, float seconds) {
    constexpr float StartRadius = 150;
    int a = Input::FreeFingerId(1);
    // Starts from a + 1 because finger a is not down yet, and asking from 1 again would get the
    // same answer.
    int b = Input::FreeFingerId(a + 1);
    int steps = std::max(1, FramesFor(seconds));
    Vector2 offset{StartRadius, 0};
    Input::InjectTouchDown(a, centre - offset);
    Input::InjectTouchDown(b, centre + offset);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        // The fingers move apart along a horizontal line, or together for a factor below 1. Factor
        // 2 in two steps gives radii 225 and 300, so their distance grows from 300 to 600.
        float radius = StartRadius * (1 + (factor - 1) * static_cast<float>(i) / steps);
        Input::InjectTouchMove(a, centre - Vector2{radius, 0});
        Input::InjectTouchMove(b, centre + Vector2{radius, 0});
        Frames(1);
    }
    float radius = StartRadius * factor;
    Input::InjectTouchUp(a, centre - Vector2{radius, 0});
    Input::InjectTouchUp(b, centre + Vector2{radius, 0});
    Frames(1);
}

// Lifts the finger of an earlier press first, since one held finger is tracked. The new one stays
// down across steps until Release.
void ScenarioDriver::Press(Vector2 worldPoint) {
    Release();
    _pressedFinger = Input::FreeFingerId(1);
    _pressedPoint = worldPoint;
    Input::InjectTouchDown(_pressedFinger, worldPoint);
    Frames(1);
}

void ScenarioDriver::SlideTo(Vector2 worldPoint, float seconds) {
    if (_pressedFinger < 0) return;
    Vector2 from = _pressedPoint;
    int steps = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        // _pressedPoint follows the finger, so Release lifts it where it was last moved to and
        // another slide continues from there.
        _pressedPoint = Vector2::Lerp(from, worldPoint, static_cast<float>(i) / steps);
        Input::InjectTouchMove(_pressedFinger, _pressedPoint);
        Frames(1);
    }
}

void ScenarioDriver::Release() {
    if (_pressedFinger < 0) return;
    Input::InjectTouchUp(_pressedFinger, _pressedPoint);
    // Cleared before the frame runs, so code called during that frame already sees no finger held.
    _pressedFinger = -1;
    Frames(1);
}

void ScenarioDriver::PressKey(Key key) {
    Input::InjectKeyPress(key);
    Frames(1);
}

nlohmann::json ScenarioDriver::Dump() const {
    using nlohmann::json;
    json dump;
    dump["menu"] = CurrentMenu();
    dump["frame"] = Time::FrameCount();
    // Writes positions in the reference coordinates that tap-at and drag accept, so they can be
    // copied into a script, rounded to a tenth: 123.456 becomes 123.5.
    auto place = [](json& entry, Vector2 world) {
        Vector2 reference = SceneInspector::WorldToReference(world);
        entry["x"] = std::round(reference.x * 10) / 10;
        entry["y"] = std::round(reference.y * 10) / 10;
    };
    json texts = json::array();
    for (const VisibleText& text : SceneInspector::Texts()) {
        json entry{{"name", text.object->Name()}, {"text", text.text}};
        place(entry, text.centre);
        texts.push_back(entry);
    }
    dump["texts"] = texts;
    json clickables = json::array();
    for (const Clickable& clickable : SceneInspector::Clickables()) {
        json entry{{"name", clickable.selectable->GetObject().Name()}, {"text", clickable.text}};
        place(entry, clickable.centre);
        clickables.push_back(entry);
    }
    dump["clickables"] = clickables;
    json prefs = json::object();
    if (_host.preferences)
        for (const ScenarioPreferences::Entry& e : _host.preferences->Entries()) {
            if (e.type == "int") {
                int value = 0;
                // A value that does not parse as its declared type is written as a string instead
                // of being dropped.
                prefs[e.key] = ParseInt(e.value, value) ? json(value) : json(e.value);
            } else if (e.type == "float") {
                float value = 0;
                prefs[e.key] = ParseFloat(e.value, value) ? json(value) : json(e.value);
            } else {
                prefs[e.key] = e.value;
            }
        }
    dump["prefs"] = prefs;
    for (const auto& [name, value] : DumpFields())
        if (value) dump[name] = value();
    return dump;
}

bool ScenarioDriver::Perform(const ScenarioStep& step, std::string& failure) {
    const std::string& action = step.action;
    const auto& a = step.args;
    auto number = [&](std::size_t i) {
        float value = 0;
        ParseFloat(a[i], value);
        return value;
    };
    // Reads arguments i and i + 1 as one point, so drag takes its ends from 0 and 2 and its
    // seconds from 4.
    auto reference = [&](std::size_t i) { return SceneInspector::ReferenceToWorld({number(i), number(i + 1)}); };

    // Built-in names win: a handler registered under one of them is stored but not called from
    // here, which matches CheckArguments, where the built-in shape is looked up first.
    if (auto custom = Registry().find(action); custom != Registry().end() && !BuiltIns().contains(action))
        return custom->second(*this, step, failure);

    if (action == "tap") {
        // The failure texts in this method name what was wanted and, after "seen:", what was found
        // instead; Run prints file and line before them.
        Object* target = SceneInspector::FrontMostNamed(step.rest);
        if (!target) {
            std::vector<std::string> names;
            for (const Clickable& c : SceneInspector::Clickables()) names.push_back(c.selectable->GetObject().Name());
            failure = "a visible object named " + Quoted(step.rest) + "; seen clickables: " + JoinTexts(names);
            return false;
        }
        TapAt(SceneInspector::Centre(*target));
        return true;
    }
    if (action == "tap-text") {
        std::vector<Clickable> clickables = SceneInspector::Clickables();
        // The target is a pointer obtained from this list, so the list is kept in a local that
        // outlives the tap, and it also supplies the texts for the failure message.
        Clickable* target = SceneInspector::FrontMostClickableWithText(clickables, step.rest);
        if (!target) {
            std::vector<std::string> texts;
            for (const Clickable& c : clickables) texts.push_back(c.text);
            failure = "a visible clickable element with the text " + Quoted(step.rest) + "; seen: " + JoinTexts(texts);
            return false;
        }
        TapAt(target->centre);
        return true;
    }
    if (action == "tap-at") {
        TapAt(reference(0));
        return true;
    }
    if (action == "drag") {
        Drag(reference(0), reference(2), number(4));
        return true;
    }
    if (action == "pinch") {
        Pinch(reference(0), number(2), number(3));
        return true;
    }
    if (action == "press") {
        Press(reference(0));
        return true;
    }
    if (action == "slide" || action == "release") {
        // A script step without a held finger fails, whereas SlideTo and Release called directly
        // just return.
        if (!IsPressed()) {
            failure = "a finger held down by press; seen: none";
            return false;
        }
        if (action == "slide") SlideTo(reference(0), number(2));
        else Release();
        return true;
    }
    if (action == "key") {
        Key key = Key::Escape;
        ParseKey(a[0], key);
        PressKey(key);
        return true;
    }
    if (action == "wait") {
        Wait(number(0));
        return true;
    }
    if (action == "until-menu") {
        float seconds = a.size() > 1 ? number(1) : 10.f;
        int limit = FramesFor(seconds);
        // The menu is tested before each frame, so one already open passes without a frame, and
        // one that opens on the last allowed frame still counts. After an interruption Frames does
        // nothing, but i still reaches the limit and the loop ends.
        for (int i = 0; CurrentMenu() != a[0]; ++i) {
            if (i >= limit) {
                failure = "menu " + a[0] + " within " + (a.size() > 1 ? a[1] : std::string("10")) + " s; seen: " + CurrentMenu();
                return false;
            }
            Frames(1);
        }
        return true;
    }
    if (action == "expect-menu") {
        if (CurrentMenu() == a[0]) return true;
        failure = "menu " + a[0] + "; seen: " + CurrentMenu();
        return false;
    }
    if (action == "expect-text") {
        std::vector<std::string> seen;
        for (const VisibleText& text : SceneInspector::Texts()) {
            // Part of a text is enough, with case and spacing as written. The texts gathered in
            // seen matter only when none matches.
            if (text.text.find(step.rest) != std::string::npos) return true;
            seen.push_back(text.text);
        }
        failure = "a visible text containing " + Quoted(step.rest) + "; seen: " + JoinTexts(seen);
        return false;
    }
    if (action == "set-pref" || action == "expect-pref") {
        if (!_host.preferences) {
            failure = "a preference store; seen: none";
            return false;
        }
        if (action == "set-pref") {
            const std::string& type = a[1];
            std::string value = RestAfter(step, 2);
            if (type == "int") {
                int integer = 0;
                ParseInt(value, integer);
                _host.preferences->SetInt(a[0], integer);
            } else if (type == "float") {
                float real = 0;
                ParseFloat(value, real);
                _host.preferences->SetFloat(a[0], real);
            } else {
                _host.preferences->SetString(a[0], value);
            }
            return true;
        }
        std::string expected = RestAfter(step, 1);
        for (const ScenarioPreferences::Entry& e : _host.preferences->Entries()) {
            if (e.key != a[0]) continue;
            float want = 0, have = 0;
            bool same = e.value == expected;
            // Floats whose texts differ are compared as numbers, within 0.0001 up to magnitude 1
            // and in proportion above it: for an expected 200 the tolerance is 0.02, so 200.01
            // passes. Other types need equal text.
            if (!same && e.type == "float" && ParseFloat(expected, want) && ParseFloat(e.value, have))
                same = std::fabs(want - have) <= 1e-4f * std::fmax(1.f, std::fabs(want));
            if (same) return true;
            failure = a[0] + " = " + Quoted(expected) + "; seen: " + Quoted(e.value) + " (" + e.type + ")";
            return false;
        }
        failure = a[0] + " = " + Quoted(expected) + "; seen: no such key";
        return false;
    }
    if (action == "screenshot") {
        // A host without a screenshot callback fails the step in the same way as a picture that
        // could not be written.
        if (_host.screenshot && _host.screenshot(a[0])) return true;
        failure = "a screenshot written to " + a[0] + "; seen: it could not be written";
        return false;
    }
    if (action == "dump") {
        std::ofstream out(a[0], std::ios::binary);
        // The dump is built only once the file is open; otherwise the step goes straight to the
        // failure text.
        if (out) out << Dump().dump(2) << '\n';
        if (out) return true;
        failure = "a dump written to " + a[0] + "; seen: it could not be written";
        return false;
    }
    // Reached when Perform is given a step whose name is neither built in nor registered, for
    // example an action unregistered after Run had checked the script.
    failure = "a known action; seen: " + Quoted(action);
    return false;
}

}  // namespace engine
