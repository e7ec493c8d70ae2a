/*
 * Turns script text into steps line by line, each carrying its action, its words and the raw
 * remainder, which the driver later checks and performs. Load reads the file and hands it to
 * Parse.
 */
#include "engine/scenario/ScenarioScript.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
// Removing "\r" matters because Load reads in binary mode, which keeps Windows line ends.
std::string Trim(const std::string& s) {
    std::size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return {};
    std::size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}
}  // namespace

ScenarioScript ScenarioScript::Parse(const std::string& text, std::string fileName) {
    ScenarioScript script;
    script.file = std::move(fileName);
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines and comments are skipped, so messages show the line as an
        // editor numbers it.
        ++line;
        std::string content = Trim(raw);
        if (content.empty() || content[0] == '#') continue;
        ScenarioStep step;
        step.line = line;
        std::size_t space = content.find_first_of(" \t");
        step.action = content.substr(0, space);
        if (space != std::string::npos) {
            step.rest = Trim(content.substr(space));
            // Words are split before the quotes go: tap "Play Now" gives the args "Play and Now"
            // with their quotes, but the rest Play Now.
            std::istringstream words(step.rest);
            std::string word;
            while (words >> word) step.args.push_back(word);
            if (step.rest.size() >= 2 && step.rest.front() == '"' && step.rest.back() == '"')
                step.rest = step.rest.substr(1, step.rest.size() - 2);
        }
        script.steps.push_back(std::move(step));
    }
    return script;
}

ScenarioScript ScenarioScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScenarioScript script;
        script.file = file.string();
        script.errors.push_back(file.string() + ": cannot read the script");
        return script;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string());
}

}  // namespace engine
