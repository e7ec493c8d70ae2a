// While a scenario script plays, the addresses the game would open in a browser are kept instead,
// and the script checks them with "expect-opened URL": the last address opened is URL.
#pragma once

#include "platform/UrlOpenRecorder.h"

class ScenarioUrls {
public:
    ScenarioUrls();
    ~ScenarioUrls();
    ScenarioUrls(const ScenarioUrls&) = delete;
    ScenarioUrls& operator=(const ScenarioUrls&) = delete;

private:
    platform::UrlOpenRecorder _recorder;
};
