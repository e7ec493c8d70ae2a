/*
 * Turns the program's arguments into a CommandLine value, reading them once from left to right.
 * Help, version and the first mistake end the reading at once, with the outcome field telling
 * which it was. Devices, platform, frame count, quiz and capture mode are checked here, so a wrong
 * one is reported before anything starts; the other values are stored as typed. Rules that span
 * several options wait until the loop is over, since options may come in any order.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>

#include "platform/DeviceInfo.h"
#include "scene/PlaySpec.h"

namespace {
// "phone, tablet" gives phone and tablet.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <= an empty last part is kept: "phone," gives "phone" and "", and an empty text gives
    // one empty part. Such a part then goes through the device lookup like any other name instead
    // of vanishing.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t first = part.find_first_not_of(' '), last = part.find_last_not_of(' ');
        parts.push_back(first == std::string::npos ? std::string() : part.substr(first, last - first + 1));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// Accepts zero or more, and only if the whole text is a number. "12x" stops at the x, so ptr is
// not end; "-5" is read but refused; a number too large for long long comes back as an error in
// ec. The value may be written even when the result is false, so use it only on true.
bool ParseCount(const std::string& text, long long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}
}  // namespace

// A repeated option overwrites its earlier value, except --device, which adds to the list. When
// the result is an error, the fields still hold what was read before it.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Marks the line as failed and returns a copy of it, so that a mistake can be reported with a
    // single return statement.
    auto fail = [&](std::string message) {
        line.outcome = Outcome::Error;
        line.error = std::move(message);
        return line;
    };
    // Remembers that a --device value held a comma. Repeating --device with single names does not
    // count as a list.
    bool deviceLists = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // What follows is never looked at: "--help --bogus" shows the help, while "--bogus --help"
        // is an error.
        if (option == "--help" || option == "-h") {
            line.outcome = Outcome::Help;
            return line;
        }
        if (option == "--version") {
            line.outcome = Outcome::Version;
            return line;
        }
        if (option == "--headless") {
            line.headless = true;
            continue;
        }
        // Options that take a value. A new one needs its name here and a branch in the chain
        // below: without the name it is refused as unknown, without the branch it is accepted
        // together with its value and has no effect.
        static const std::vector<std::string> withValue = {"--edition", "--data-dir", "--language", "--device", "--platform", "--frames",
                                                           "--screenshot", "--script", "--check-edition", "--play",
                                                           "--capture", "--out"};
        bool known = false;
        for (const std::string& name : withValue) known = known || name == option;
        if (!known) return fail("unknown option \"" + option + "\"");
        // A following word that starts with two dashes counts as the next option, not as a value.
        // One dash passes, so "--frames -5" reaches ParseCount and gets the message about whole
        // numbers.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty() || arguments[i + 1].starts_with("--"))
            return fail("option " + option + " needs a value");
        // Steps over the value, so the loop does not read it as an option.
        const std::string& value = arguments[++i];
        if (option == "--edition") line.edition = value;
        else if (option == "--data-dir") line.dataDirectory = value;
        else if (option == "--language") line.language = value;
        else if (option == "--device") {
            // The profile is looked up only to prove the name; the name is what is kept. For
            // "phone,tablet,phone" the list becomes phone, tablet, in the order first named, while
            // the single device field ends as the last name, phone.
            for (const std::string& name : SplitList(value)) {
                platform::DeviceProfile profile;
                if (!platform::DeviceInfo::FindProfile(name, profile))
                    return fail("unknown device \"" + name + "\" (one of " + platform::DeviceInfo::ProfileNames() + ")");
                if (std::find(line.devices.begin(), line.devices.end(), name) == line.devices.end()) line.devices.push_back(name);
                line.device = name;
            }
            deviceLists = deviceLists || value.find(',') != std::string::npos;
        } else if (option == "--platform") {
            // Parsed only as a check; the text itself is stored.
            platform::Platform parsed;
            if (!platform::DeviceInfo::ParsePlatform(value, parsed))
                return fail("unknown platform \"" + value + "\" (one of " + platform::DeviceInfo::PlatformNames() + ")");
            line.platform = value;
        } else if (option == "--frames") {
            long long frames = 0;
            if (!ParseCount(value, frames)) return fail("--frames needs a whole number of frames, not \"" + value + "\"");
            line.frames = frames;
        } else if (option == "--screenshot") line.screenshot = value;
        else if (option == "--script") line.script = value;
        else if (option == "--check-edition") line.checkEdition = value;
        else if (option == "--play") {
            // The quiz is parsed here for its error message alone, and the text is kept.
            std::string error;
            if (!PlaySpec::Parse(value, error)) return fail(error);
            line.play = value;
        }
        else if (option == "--capture") {
            // The comparison is exact, so "Screenshots" is refused. An empty capture field
            // therefore means that no capture was asked for, which the test after the loop relies
            // on.
            if (value != "screenshots" && value != "recording1" && value != "recording2")
                return fail("--capture is one of screenshots, recording1, recording2, not \"" + value + "\"");
            line.capture = value;
        } else if (option == "--out") line.outputDirectory = value;
    }
    // Tested only now because --capture may stand after --device.
    if (deviceLists && line.capture.empty()) return fail("a list of devices is only for --capture");
    // Without --device the list gets the default device, so a line that was read to its end has at
    // least one profile for a capture to run. Early returns skip this.
    if (line.devices.empty()) line.devices.push_back(line.device);
    return line;
}

std::string CommandLine::Usage(const std::string& programName) {
    // The device and platform names come from DeviceInfo, as in Parse's error messages, so both
    // name the same choices. The option list itself is written by hand and must be kept in step
    // with Parse.
    return "Usage: " + programName +
           " [options]\n"
           "       " + programName + " --check-edition DIR\n"
           "\n"
           "Options:\n"
           "  --edition DIR         the edition folder to play, or the name of one of the game's editions\n"
           "                        (default: usa)\n"
           "  --data-dir DIR        where settings and progress are kept (default: the user's data folder)\n"
           "  --language NAME       the language to show, by name or code in any case, e.g. German or de;\n"
           "                        with --capture, the languages to capture, e.g. English,de (default: all)\n"
           "  --device PROFILE      the screen of a device: " + platform::DeviceInfo::ProfileNames() + " (default: phone);\n"
           "                        with --capture, a list such as phone,tablet captures each in turn\n"
           "  --platform NAME       behave as on " + platform::DeviceInfo::PlatformNames() + " (default: desktop)\n"
           "  --headless            draw into memory, without a window\n"
           "  --frames N            stop after N frames\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --script FILE         play a scenario script; exit 0 when every expectation held\n"
           "  --play SPEC           start a quiz straight away: mc:QUESTION:LEVEL (a standard question topic,\n"
           "                        answered by names, e.g. mc:capitalName:1), map:LEVEL (find on the map,\n"
           "                        e.g. map:1) or custom:QUESTION:ANSWER (e.g. custom:name:capitalName)\n"
           "  --capture MODE        store capture: the game plays itself in every language and writes\n"
           "                        screenshots (MODE screenshots) or preview videos (recording1, recording2)\n"
           "  --out DIR             where capture files go: DIR/Screenshots/..., DIR/Recordings/...\n"
           "                        (default: the current folder)\n"
           "  --check-edition DIR   report every content error of an edition, or sum it up\n"
           "  --version             show the version\n"
           "  --help                show this text\n";
}
