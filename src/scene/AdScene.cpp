/*
 * Creates the ad placements first, then the house ad network, and passes both to the ad
 * controller, whose methods it then stores as hooks in the menus and the sound controller. A small
 * component keeps the network's language in step with the game's, and a scenario action compares
 * what the controller and the network report with what a script expects. The end menu's screen
 * must exist before Build runs, and so must the AudioController if muting is to reach the ads. The
 * hooks hold the controller as a plain pointer, so it has to outlive their use.
 */
#include "scene/AdScene.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ads/AdController.h"
#include "ads/HouseAdNetwork.h"
#include "core/GameController.h"
#include "core/GameTranslations.h"
#include "core/Language.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/scenario/ScenarioDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/EndMenu.h"
#include "menus/MenuController.h"
#include "quiz/AudioController.h"
#include "scene/BackgroundScene.h"
#include "scene/MenuScreens.h"
#include "scene/SafeAreaFitter.h"
#include "scene/SceneLayout.h"

namespace {

constexpr engine::Color PlaceholderColor = engine::Color::FromBytes(20, 50, 78);

// The house ads follow the player's language, as an ad network follows the device's.
class HouseAdLanguage : public engine::Component {
public:
    // The network is held by reference; Build puts this component on the network's own object, so
    // the two share one lifetime.
    explicit HouseAdLanguage(HouseAdNetwork& network) : _network(network) {}

protected:
    // Subscribes first and then follows once by hand, because the event reports later changes only
    // and a language that is already set would otherwise not reach the network.
    void Awake() override {
        _translations = &GameTranslations::Get();
        _listener = _translations->OnChangeLanguage.Add([this] { Follow(); });
        Follow();
    }
    // The listener captures this component, so it has to leave the event before the component
    // goes. The pointer is null if Awake never ran, and then there is nothing to remove.
    void OnDestroy() override {
        if (_translations) _translations->OnChangeLanguage.Remove(_listener);
        _translations = nullptr;
    }

private:
    // Without a game controller or a chosen language the network keeps the language it had.
    void Follow() {
        GameController* game = GameController::Instance;
        if (game && game->Language()) _network.SetLanguage(game->Language()->Name());
    }

    HouseAdNetwork& _network;
    GameTranslations* _translations = nullptr;
    // Handed out by Add and needed again by Remove; it means something only while _translations is
    // set.
    engine::Event<>::Id _listener = 0;
};

// Returns true when the ad's state matches the step; otherwise it puts what was expected and what
// was seen into failure and returns false.
bool ExpectAd(engine::ScenarioDriver&, const engine::ScenarioStep& step, std::string& failure) {
    const std::string usage = "expect-ad banner|end shown|hidden [PICTURE]";
    if (step.args.size() < 2 || step.args.size() > 3 || (step.args[0] != "banner" && step.args[0] != "end") ||
        (step.args[1] != "shown" && step.args[1] != "hidden")) {
        failure = usage + "; seen: expect-ad " + step.rest;
        return false;
    }
    AdController* ads = AdController::Instance;
    // This name has to stay the same as the one Build gives the network's object, or the checks
    // against the house network silently drop out.
    auto* network = ads ? ads->GetObject().GetScene().Find("HouseAdCanvas", true) : nullptr;
    HouseAdNetwork* house = network ? network->GetComponent<HouseAdNetwork>() : nullptr;
    bool banner = step.args[0] == "banner";
    const AdView* view = !ads ? nullptr : banner ? ads->BannerAd() : ads->EndOfLevelAd();
    // The controller's word alone is not enough: if the house network is there, it must also be
    // showing this very view. Without a house network the controller's answer decides.
    bool shown = view && (banner ? ads->IsBannerAdShown() : ads->IsEndOfLevelAdShown()) && (!house || house->IsShowingAd(view));
    // With a picture's file name: shown with that very picture (the house network's views only).
    if (step.args.size() == 3 && shown) {
        std::string picture = house ? house->ShownPictureName(view) : std::string();
        if (picture == step.args[2]) return true;
        failure = "the " + step.args[0] + " ad shown with " + step.args[2] + "; seen: " + (picture.empty() ? "no picture" : picture);
        return false;
    }
    // Compares two truth values, so "hidden" passes when shown is false. That includes a scene
    // with no ad controller or no view, where shown can't become true.
    if (shown == (step.args[1] == "shown")) return true;
    // Picks the earliest cause first, so a missing controller is reported as such and not as a
    // missing view.
    std::string seen = !ads ? "no ad controller" : !view ? "no view" : shown ? "shown" : "not shown";
    failure = "the " + step.args[0] + " ad " + step.args[1] + "; seen: " + seen;
    return false;
}

}  // namespace

// Each step that fails, from opening the file to the type of the value, ends in an empty string.
// For example, {"settings": {"houseAds": "abc"}} gives "abc", while a number in its place gives an
// empty result.
std::string AdScene::HouseAdsSetting(const std::filesystem::path& editionFolder) {
    std::ifstream in(editionFolder / "edition.json", std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // the next check catches.
    nlohmann::json manifest = nlohmann::json::parse(text.str(), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) return {};
    auto settings = manifest.find("settings");
    if (settings == manifest.end() || !settings->is_object()) return {};
    auto houseAds = settings->find("houseAds");
    return houseAds != settings->end() && houseAds->is_string() ? houseAds->get<std::string>() : std::string();
}

AdScene AdScene::Build(const std::filesystem::path& editionFolder, const BackgroundScene& background, const MenuScreens& screens,
                       MenuController& menus) {
    AdScene scene;

    // The strip the content areas leave free at the bottom of the safe area.
    scene.bannerAdPlacement = engine::Object::CreateRect("BannerAdPlacement", background.safeArea);
    // Anchored to both bottom corners with a width delta of 0, the strip is as wide as the safe
    // area; the pivot on its lower edge makes it grow upwards from there.
    engine::Transform& strip = scene.bannerAdPlacement->Transform();
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, SceneLayout::BannerStripHeight});
    strip.SetAnchoredPosition({0, 0});
    // The faint picture must not take touches meant for what lies beneath it.
    SceneLayout::AddImage(scene.bannerAdPlacement, nullptr, engine::Color(1, 1, 1, 0.2f))->SetRaycastTarget(false);

    // In front of the menus, behind the corner buttons and the ads themselves.
    engine::Object* placeholderCanvas = engine::Object::CreateRect("BannerAdBackgroundCanvas");
    placeholderCanvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(PlaceholderCanvasOrder);
    engine::Object* placeholderSafeArea = engine::Object::CreateRect("BannerAdBackgroundSafeArea", placeholderCanvas);
    // This canvas is separate from the main one, so it needs its own fitter to keep the
    // placeholder inside the safe area.
    placeholderSafeArea->AddComponent<SafeAreaFitter>();
    scene.bottomBannerAdBackground =
        SceneLayout::Anchored("BottomBannerAdBackground", placeholderSafeArea, {0.5f, 0}, {0, SceneLayout::BannerStripHeight});
    scene.bottomBannerAdBackground->Transform().SetPivot({0.5f, 0});
    SceneLayout::AddImage(scene.bottomBannerAdBackground, nullptr, PlaceholderColor);

    engine::Object* endMenuContent = screens.ContentArea("EndMenu");
    // If the end menu has no such frame, the ad's box is laid over the menu's whole content area
    // instead.
    engine::Object* adBox = endMenuContent->FindDescendant("m4_AdBox");
    scene.bannerAdPlacementEndOfLevelAdMob = SceneLayout::Stretched("BannerAdPlacementEndOfLevel", adBox ? adBox : endMenuContent);
    // The size delta counts both sides: an inset of 20 gives -40 in width and height, which leaves
    // 20 free at each edge.
    scene.bannerAdPlacementEndOfLevelAdMob->Transform().SetSizeDelta({-2 * EndOfLevelAdInset, -2 * EndOfLevelAdInset});

    engine::Object* networkObject = engine::Object::CreateRect("HouseAdCanvas");
    scene.network =
        networkObject->AddComponent<HouseAdNetwork>(HouseAdNetwork::EditionPictures(editionFolder, HouseAdsSetting(editionFolder)));
    networkObject->AddComponent<HouseAdLanguage>(*scene.network);

    AdController::SceneReferences references;
    references.bannerAdPlacement = scene.bannerAdPlacement;
    references.bannerAdPlacementEndOfLevelAdMob = scene.bannerAdPlacementEndOfLevelAdMob;
    references.bottomBannerAdBackground = scene.bottomBannerAdBackground;
    references.mainCanvas = background.mainCanvas->GetComponent<engine::ui::Canvas>();
    references.safeArea = background.safeArea;
    references.contentArea = background.contentArea;
    // Comes after the placements and the network because the controller receives them here. The
    // lambdas below capture this local pointer and not scene, which is gone once Build returns.
    AdController* controller = engine::Object::Create("AdController")->AddComponent<AdController>(*scene.network, references);
    scene.controller = controller;

    // Building the controller does not initialize it; that waits until the menu controller calls
    // this hook.
    menus.hooks.AdControllerInitialize = [controller] { controller->Initialize(); };
    // These hooks are static members of EndMenu, so building the scene again replaces the earlier
    // controller's entries.
    EndMenu::hooks.HideBannerAd = [controller] { controller->HideBannerAd(); };
    EndMenu::hooks.ShowBannerAd = [controller] { controller->ShowBannerAd(); };
    EndMenu::hooks.ShowEndOfLevelAd = [controller] { controller->ShowEndOfLevelAd(); };
    EndMenu::hooks.HideEndOfLevelAd = [controller] { controller->HideEndOfLevelAd(); };
    if (AudioController* audio = AudioController::Instance) audio->MuteAds = [controller](bool muted) { controller->SetAdsMuted(muted); };

    engine::ScenarioDriver::RegisterAction("expect-ad", ExpectAd);
    return scene;
}
