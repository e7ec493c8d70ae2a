// The program's command line: which edition, data folder, language, device profile and platform
// to use, whether to run headless, for how many frames, and the special runs (a scenario script, an
// edition check, automatic play and store capture). Parsing never exits: it says what to do.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    enum class Outcome { Run, Help, Version, Error };

    std::filesystem::path edition;
    std::filesystem::path dataDirectory;
    std::string language;  // as typed: a name or a code in any case (the edition resolves it)
    std::string device = "phone";
    // Every profile asked, in order: --device may be given again or as a comma list, for store
    // capture, which runs once per profile; other runs use the last one.
    std::vector<std::string> devices;
    std::string platform = "desktop";
    bool headless = false;
    std::optional<long long> frames;
    std::filesystem::path screenshot;
    std::filesystem::path script;
    std::filesystem::path checkEdition;
    std::string play;
    std::string capture;
    std::filesystem::path outputDirectory;

    Outcome outcome = Outcome::Run;
    std::string error;  // set when outcome is Error

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage(const std::string& programName);
};
