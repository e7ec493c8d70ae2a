/*
 * Passes each message through Write, which echoes it, stores it and then calls the listeners. The
 * echo flag, the recent entries and the listener list share one static state.
 */
#include "engine/Log.h"

#include <cstdio>
#include <deque>

namespace engine {
namespace {
constexpr std::size_t MaxRecent = 500;

struct LogState {
    Event<const LogEntry&> received;
    std::vector<LogEntry> recent;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so code running during static initialization can log as well.
    static LogState state;
    return state;
}
}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Log: return "log";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: return "exception";
    }
    return "log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = State();
    LogEntry entry{std::string(message), std::string(stackTrace), type};
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", ToString(type), entry.message.c_str());
    // Makes room before adding, so the list holds at most 500 entries and the 501st pushes out the
    // first.
    if (s.recent.size() >= MaxRecent) s.recent.erase(s.recent.begin());
    s.recent.push_back(entry);
    // The entry is stored first, so a listener reading Recent finds it. Listeners get the local
    // object, which stays valid even if one of them clears the list.
    s.received.Invoke(entry);
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write(LogType::Exception, message, stackTrace);
}
Event<const LogEntry&>& Log::MessageReceived() { return State().received; }
void Log::SetEcho(bool echo) { State().echo = echo; }
const std::vector<LogEntry>& Log::Recent() { return State().recent; }
void Log::ClearRecent() { State().recent.clear(); }

}  // namespace engine
