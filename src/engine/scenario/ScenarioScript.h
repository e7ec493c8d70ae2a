// A scenario script as text: one action a line with its arguments, "#" starting a comment.
// Parsing keeps each step's line so a failure can point at it, and collects every malformed
// line at once instead of stopping at the first.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct ScenarioStep {
    int line = 0;
    std::string action;
    std::vector<std::string> args;  // the words after the action
    std::string rest;               // everything after the action, quotes around it removed
};

struct ScenarioScript {
    std::string file;  // as named in messages
    std::vector<ScenarioStep> steps;
    std::vector<std::string> errors;  // "<file>:<line>: <problem>"

    static ScenarioScript Parse(const std::string& text, std::string fileName);
    // Reads and parses a file; a file that cannot be read is one error.
    static ScenarioScript Load(const std::filesystem::path& file);
};

}  // namespace engine
