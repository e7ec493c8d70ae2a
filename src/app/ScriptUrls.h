// A script opens no browser: while one plays, the web and store addresses the game opens are
// only noted, and "expect-url TEXT" holds when the latest contains TEXT ("expect-url none": the
// game opened none).
#pragma once

#include "platform/UrlOpenRecorder.h"

class ScriptUrls {
public:
    ScriptUrls();
    ~ScriptUrls();
    ScriptUrls(const ScriptUrls&) = delete;
    ScriptUrls& operator=(const ScriptUrls&) = delete;

private:
    platform::UrlOpenRecorder _recorder;
};
