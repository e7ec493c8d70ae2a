// Runs the built program as a player or a script would, headless drivers unless the environment
// given says otherwise, and collects what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace programtest {

struct Result {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// environment: "NAME=value ..." set after the test drivers, so it may replace them; folder: where
// the program starts (empty: the test's own working directory).
inline Result RunProgram(const std::string& arguments, const std::string& environment = {}, const std::string& folder = {}) {
    std::string command = folder.empty() ? std::string() : "cd '" + folder + "' && ";
    command += "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";
    command += environment;
    command += " '";
    command += GEOQUIZ_BINARY;
    command += "' ";
    command += arguments;
    command += " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace programtest
