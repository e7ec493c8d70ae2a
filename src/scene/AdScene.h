// The advertising of the scene: the strip kept for the banner at the bottom of the safe area, the
// placeholder that fades in behind the banner, the box inside the end menu's ad frame that the
// end-of-level ad fills, the house ad network with its own canvas in front of the menus, and the
// ad controller, wired to the start sequence, the end menu and the sound switch. It also adds the
// scenario action "expect-ad banner|end shown|hidden".
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Object;
}
class AdController;
class HouseAdNetwork;
class MenuController;
struct BackgroundScene;
struct MenuScreens;

struct AdScene {
    engine::Object* bannerAdPlacement = nullptr;
    engine::Object* bannerAdPlacementEndOfLevelAdMob = nullptr;
    engine::Object* bottomBannerAdBackground = nullptr;
    HouseAdNetwork* network = nullptr;
    AdController* controller = nullptr;

    static AdScene Build(const std::filesystem::path& editionFolder, const BackgroundScene& background, const MenuScreens& screens,
                         MenuController& menus);

    // The "houseAds" setting of an edition's edition.json, empty when it has none.
    static std::string HouseAdsSetting(const std::filesystem::path& editionFolder);

    static constexpr int PlaceholderCanvasOrder = 40;
    // The end-of-level ad sits this far inside the end menu's ad frame on every side.
    static constexpr float EndOfLevelAdInset = 20;
};
