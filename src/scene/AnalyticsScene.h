// The analytics service of the scene: an object that owns it for the whole run and passes its
// worker's reports to the log every frame, with the quizzes' begin events, the end menu's finish
// and the settings menu's analytics switch wired to it. Without a data folder nothing is recorded.
#pragma once

#include <filesystem>
#include <string>

class AnalyticsService;
struct SceneSettings;

struct AnalyticsScene {
    AnalyticsService* service = nullptr;

    static AnalyticsScene Build(const SceneSettings& settings);
    // The edition's "analyticsEndpoint" setting; empty when it has none or edition.json is unreadable.
    static std::string Endpoint(const std::filesystem::path& editionFolder);
};
