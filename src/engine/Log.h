// The engine's log: every diagnostic message of the game goes here, with its type and the
// stack text where there is one. Listeners (the on-screen error display, tests) see each entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Called for every entry, on the thread that wrote it (the frame loop in the game).
    static Event<const LogEntry&>& MessageReceived();

    // Whether entries are echoed to standard error (on by default; tests may quiet it).
    static void SetEcho(bool echo);

    // The most recent entries, oldest first; kept so tests and the error display can read back.
    static const std::vector<LogEntry>& Recent();
    static void ClearRecent();
};

const char* ToString(LogType type);

}  // namespace engine
