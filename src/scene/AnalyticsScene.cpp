/*
 * Creates the analytics service when there is a data directory and connects the game's events and
 * settings to it. The service is reached through the global pointer in GameAnalytics, which the
 * host component sets and clears. The settings hooks look that pointer up at each call, so they
 * can be installed without a service and then report analytics as unavailable. The quizzes must
 * exist before Build runs, or their begin events stay unconnected.
 */
#include "scene/AnalyticsScene.h"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "ads/AnalyticsService.h"
#include "ads/GameAnalytics.h"
#include "core/GameController.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "menus/EndMenu.h"
#include "menus/SettingsMenu.h"
#include "platform/PreferenceStore.h"
#include "quiz/Quiz.h"
#include "scene/SceneBuilder.h"

namespace {

// Keeps the service alive as long as the scene and gives it its frames: the worker's reports go
// to the log, and where uploads run on the frame loop they move on.
class AnalyticsHost : public engine::Component {
public:
    // Publishes a plain pointer while ownership stays here, so the global pointer is valid only as
    // long as this host lives.
    explicit AnalyticsHost(std::unique_ptr<AnalyticsService> service) : _service(std::move(service)) {
        GameAnalytics::SetService(_service.get());
    }
    // Clears the global pointer before the member releases the service, and only if it still
    // points to this one, so a service set later by another host stays in place.
    ~AnalyticsHost() override {
        if (GameAnalytics::Service() == _service.get()) GameAnalytics::SetService(nullptr);
    }
    AnalyticsService* Service() const { return _service.get(); }

protected:
    void Update() override { _service->Update(); }

private:
    std::unique_ptr<AnalyticsService> _service;
};

// The begin event belongs to Quiz and not to the interface; a null quiz or another implementation
// fails the cast and is skipped.
void SubscribeBegin(IQuiz* quiz) {
    if (auto* component = dynamic_cast<Quiz*>(quiz)) component->OnBegin.Add([] { GameAnalytics::BeginQuizEvent(); });
}

}  // namespace

// A file that can't be opened needs no check of its own: parsing the failed stream without
// exceptions gives a discarded value, which is not an object.
std::string AnalyticsScene::Endpoint(const std::filesystem::path& editionFolder) {
    std::ifstream in(editionFolder / "edition.json");
    nlohmann::json manifest = nlohmann::json::parse(in, nullptr, false);
    if (!manifest.is_object()) return {};
    auto settings = manifest.find("settings");
    if (settings == manifest.end() || !settings->is_object()) return {};
    auto endpoint = settings->find("analyticsEndpoint");
    return endpoint != settings->end() && endpoint->is_string() ? endpoint->get<std::string>() : std::string{};
}

AnalyticsScene AnalyticsScene::Build(const SceneSettings& settings) {
    AnalyticsScene scene;
    if (!settings.dataDirectory.empty()) {
        AnalyticsService::Options options;
        options.file = settings.dataDirectory / AnalyticsService::FileName;
        options.endpoint = Endpoint(settings.edition);
        options.preferences = &platform::PreferenceStore::Current();
        auto service = std::make_unique<AnalyticsService>(std::move(options));
        // The local pointer is empty after the move, so the service's address is taken from the
        // host that now owns it.
        scene.service = engine::Object::Create("AnalyticsService")->AddComponent<AnalyticsHost>(std::move(service))->Service();
    }

    if (GameController* game = GameController::Instance) {
        SubscribeBegin(game->MultipleChoiceQuiz());
        SubscribeBegin(game->LocationQuiz());
    }
    EndMenu::hooks.FinishQuizEvent = [] { GameAnalytics::FinishQuizEvent(); };
    SettingsMenu::hooks.IsAnalyticsEnabled = [] { return GameAnalytics::Service() && GameAnalytics::Service()->IsEnabled(); };
    SettingsMenu::hooks.IsAnalyticsAvailable = [] { return GameAnalytics::Service() != nullptr; };
    SettingsMenu::hooks.SetAnalyticsEnabled = [](bool enabled) {
        // Goes through the concrete class, so with no service or a different implementation the
        // switch does nothing.
        if (auto* service = dynamic_cast<AnalyticsService*>(GameAnalytics::Service())) service->SetEnabled(enabled);
    };
    SettingsMenu::hooks.SetAnalyticsInitializeOnStartup = [](bool initialize) {
        if (IAnalyticsService* service = GameAnalytics::Service()) service->SetInitializeOnStartup(initialize);
    };
    return scene;
}
