// Collects what a test logs as an error, with the console echo quiet.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

class LoggedErrors {
public:
    LoggedErrors() {
        engine::Log::SetEcho(false);
        engine::Log::ClearRecent();
    }
    ~LoggedErrors() { engine::Log::SetEcho(true); }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const engine::LogEntry& entry : engine::Log::Recent())
            if (entry.type == engine::LogType::Error) messages.push_back(entry.message);
        return messages;
    }
};
