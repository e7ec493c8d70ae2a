// Store capture from the command line: for every device profile asked, in turn, a display of that
// size (headless or a window), a preference store of its own (in memory, unless --data-dir names
// a folder), the scene with the chosen flow, and frames until the flow has played every language.
// It prints what it wrote and how long the flow took against the flow's own fixed waits, and
// exits 0 only when every profile's flow ended.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

struct CommandLine;

int RunCapture(const CommandLine& options, const std::filesystem::path& editionFolder, const std::function<bool()>& interrupted,
               std::ostream& out, std::ostream& err);
