// Places the game's two advertisements: a banner along the bottom strip that the layout keeps
// free, and a larger ad in the end menu's ad box. It starts the ad network once the consent
// question is settled, sizes both views to their reserved space (an adaptive banner when it fits,
// a custom one otherwise), passes the player's personalisation choice with every request, and
// fades a placeholder in behind the banner so the strip never looks empty while an ad loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "platform/DeviceInfo.h"

namespace engine {
class Object;
namespace ui {
class Canvas;
}
}  // namespace engine
class AdNetwork;
class AdView;

class AdController : public engine::Component {
public:
    struct SceneReferences {
        engine::Object* bannerAdPlacement = nullptr;                // the strip kept for the banner
        engine::Object* bannerAdPlacementEndOfLevelAdMob = nullptr;  // the end menu's ad box
        engine::Object* bottomBannerAdBackground = nullptr;         // the placeholder, with an image
        engine::ui::Canvas* mainCanvas = nullptr;
        engine::Object* contentAreaScaler = nullptr;  // optional: its vertical scale enters ScaleFactor
        engine::Object* safeArea = nullptr;
        engine::Object* contentArea = nullptr;
        bool showTestAds = false;
    };

    static inline AdController* Instance = nullptr;

    AdController(AdNetwork& network, const SceneReferences& references);
    ~AdController() override;

    // Starts the set-up routine: the network once, then fresh banner and end-of-level views.
    void Initialize();
    void ShowBannerAd();
    void HideBannerAd();
    void ShowEndOfLevelAd();
    void HideEndOfLevelAd();

    bool HasAdMobInitialized() const { return _hasAdMobInitialized; }
    bool HasAdmobInitializionBegun() const { return _hasAdmobInitializionBegun; }
    // The sound switch: reaches the network only once it has initialised.
    void SetAdsMuted(bool muted);

    // Pixels per canvas unit of the content, the reserved strip's height in pixels and the
    // margin between the safe area and the content area that a banner may also take.
    float ScaleFactor() const;
    float DefaultBottomBannerHeight() const;
    float HeightOfSafeAreaBelowContentArea() const;

    // The unit of a game-data key ("adMob_AdUnitID", "adMob_EndAdUnitID") on a platform.
    static std::string AdUnitId(const std::string& key, platform::Platform platform, bool showTestAds);
    static constexpr const char* TestAdUnitId = "ca-app-pub-3940256099942544/2934735716";
    static constexpr const char* UnexpectedPlatformAdUnitId = "unexpected_platform";

    const AdView* BannerAd() const { return _bannerAd.get(); }
    const AdView* EndOfLevelAd() const { return _endOfLevelAd.get(); }
    bool IsAdaptiveBanner() const { return _isAdaptiveBanner; }
    bool AllowAdaptiveBanner() const { return _allowAdaptiveBanner; }
    // Whether ShowBannerAd or ShowEndOfLevelAd was the last call for that view.
    bool IsBannerAdShown() const { return _bannerAd && _isBannerAdShown; }
    bool IsEndOfLevelAdShown() const { return _endOfLevelAd && _isEndOfLevelAdShown; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine InitializeRoutine();
    void InitializeAdmob();
    void RequestBannerAd();
    void HandleAdLoaded();
    void RequestEndOfLevelAd();
    bool IsAdaptiveBannerTooTall(const AdView& view) const;
    AdView& RequestAd(AdView& view);
    void AdPlaceholderVisibility(bool isVisible, const AdView* view);
    engine::Routine AdPlaceholderFade(bool isFadeIn);
    void DestroyView(std::unique_ptr<AdView>& view);

    AdNetwork* _network;
    SceneReferences _references;
    engine::Object* _bannerAdPlacement = nullptr;
    engine::Object* _bannerAdPlacementEndOfLevelAdMob = nullptr;
    engine::Object* _bottomBannerAdBackground = nullptr;
    std::unique_ptr<AdView> _bannerAd;
    std::unique_ptr<AdView> _endOfLevelAd;
    // Destroyed views are released a frame later: a view's own loaded event may destroy it.
    std::vector<std::unique_ptr<AdView>> _retiredViews;
    engine::RoutineHandle _adPlaceholderFade;
    bool _allowAdaptiveBanner = true;
    bool _isAdaptiveBanner = false;
    bool _showTestAds = false;
    bool _hasAdMobInitialized = false;
    bool _hasAdmobInitializionBegun = false;
    bool _isBannerAdShown = false;
    bool _isEndOfLevelAdShown = false;
    bool _isMuted = false;
};
