// Records the addresses the game opens instead of starting a browser, for as long as it lives;
// the handler that was there before comes back when it goes.
#pragma once

#include <string>
#include <vector>

#include "platform/UrlOpener.h"

namespace platform {

class UrlOpenRecorder {
public:
    UrlOpenRecorder();
    ~UrlOpenRecorder();
    UrlOpenRecorder(const UrlOpenRecorder&) = delete;
    UrlOpenRecorder& operator=(const UrlOpenRecorder&) = delete;

    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
    UrlHandler _previous;
};

}  // namespace platform
