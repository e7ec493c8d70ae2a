/*
 * Creates the bottom banner and the end-of-level ad through an AdNetwork, places them over the
 * canvas layout, and fades a background in and out behind the banner. Initialize starts a routine
 * that sets the pixel-to-dp scale first, because the requests that follow size their views with
 * it. Layout lengths are in canvas units, the network takes dp, and the two meet in screen pixels.
 * A view is replaced by destroying it and creating another; the old object is kept in
 * _retiredViews until the next Update, since the replacement may be running inside that view's own
 * callback.
 */
#include "ads/AdController.h"

#include <array>
#include <cmath>

#include "ads/AdNetwork.h"
#include "core/PreferenceKey.h"
#include "core/RegionsGenerator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/PreferenceStore.h"
#include "ui/PixelConversion.h"

namespace {

constexpr float PlaceholderFadeSeconds = 1;
constexpr AdSize FallbackEndOfLevelSize{300, 250};

// Null when the object is null or has no Image, so callers test only the result.
engine::ui::Image* ImageOf(engine::Object* object) { return object ? object->GetComponent<engine::ui::Image>() : nullptr; }

}  // namespace

AdController::AdController(AdNetwork& network, const SceneReferences& references)
    : _network(&network),
      _references(references),
      _bannerAdPlacement(references.bannerAdPlacement),
      _bannerAdPlacementEndOfLevelAdMob(references.bannerAdPlacementEndOfLevelAdMob),
      _bottomBannerAdBackground(references.bottomBannerAdBackground),
      _showTestAds(references.showTestAds) {}

// Clears Instance only if it still points here: a controller awakened later has already put itself
// there and must stay.
AdController::~AdController() {
    if (Instance == this) Instance = nullptr;
}

// The placement's image is switched off, but its rectangle still gives the default banner height.
// The background starts at alpha 0, so the first fade-in begins from transparent.
void AdController::Awake() {
    Instance = this;
    if (engine::ui::Image* image = ImageOf(_bannerAdPlacement)) image->SetEnabled(false);
    if (_bottomBannerAdBackground) {
        _bottomBannerAdBackground->SetActive(false);
        if (engine::ui::Image* image = ImageOf(_bottomBannerAdBackground)) image->SetColor(image->GetColor().WithAlpha(0));
    }
}

// Frees views retired since the last update, outside the ad callbacks that may have retired them.
void AdController::Update() { _retiredViews.clear(); }

void AdController::OnDestroy() {
    DestroyView(_bannerAd);
    DestroyView(_endOfLevelAd);
    if (Instance == this) Instance = nullptr;
}

// ---- Measures -----------------------------------------------------------------------------------

float AdController::ScaleFactor() const {
    float canvasScale = _references.mainCanvas ? _references.mainCanvas->ScaleFactor() : 1.f;
    float contentScale = _references.contentAreaScaler ? _references.contentAreaScaler->Transform().LocalScale().y : 1.f;
    return canvasScale * contentScale;
}

// Height of the placement in screen pixels: 60 units at a factor of 1.8 give 108. Without a
// placement it is 0.
float AdController::DefaultBottomBannerHeight() const {
    return _bannerAdPlacement ? _bannerAdPlacement->Transform().Size().y * ScaleFactor() : 0.f;
}

// Distance in pixels between the two top edges, each taken from its own local rectangle. With a
// canvas scale of 2 and tops at 600 and 570 it is 60.
float AdController::HeightOfSafeAreaBelowContentArea() const {
    if (!_references.safeArea || !_references.contentArea) return 0;
    float c = _references.mainCanvas ? _references.mainCanvas->ScaleFactor() : 1.f;
    float safeTop = _references.safeArea->Transform().LocalRect().Max().y;
    float contentTop = _references.contentArea->Transform().LocalRect().Max().y;
    return std::fabs(c * safeTop - c * contentTop);
}

// Test ads win over everything, even the platform check. Otherwise the key gets a platform suffix,
// such as "adMob_AdUnitID_Android", and is looked up in the game data; another platform, no loader
// or a missing key gives the placeholder id instead of an empty one.
std::string AdController::AdUnitId(const std::string& key, platform::Platform platform, bool showTestAds) {
    if (showTestAds) return TestAdUnitId;
    const char* suffix = platform == platform::Platform::Android ? "_Android" : platform == platform::Platform::IOS ? "_IOS" : nullptr;
    if (!suffix) return UnexpectedPlatformAdUnitId;
    RegionsGenerator* loader = RegionsGenerator::Instance;
    std::string fullKey = key + suffix;
    if (!loader || !loader->HasGameDataKey(fullKey)) {
        engine::Log::Warning("The game data has no ad unit \"" + fullKey + "\".");
        return UnexpectedPlatformAdUnitId;
    }
    return loader->GetGameDataValue(fullKey);
}

// ---- Showing and hiding -------------------------------------------------------------------------

void AdController::ShowBannerAd() {
    if (!_bannerAd) return;
    engine::Log::Info("ShowBannerAd()");
    _bannerAd->Show();
    _isBannerAdShown = true;
    // With no view passed, the background keeps the size it got when the banner was requested.
    AdPlaceholderVisibility(true, nullptr);
}

void AdController::HideBannerAd() {
    if (_bannerAd) {
        engine::Log::Info("HideBannerAd()");
        _bannerAd->Hide();
        _isBannerAdShown = false;
    }
    // Runs without a banner too, so the background fades out in either case.
    AdPlaceholderVisibility(false, nullptr);
}

void AdController::ShowEndOfLevelAd() {
    if (!_endOfLevelAd) return;
    engine::Log::Info("ShowEndOfLevelAd()");
    _endOfLevelAd->Show();
    _isEndOfLevelAdShown = true;
}

void AdController::HideEndOfLevelAd() {
    if (!_endOfLevelAd) return;
    engine::Log::Info("HideEndOfLevelAd()");
    _endOfLevelAd->Hide();
    _isEndOfLevelAdShown = false;
}

// The choice is remembered even before the network is ready; the callback in InitializeAdmob then
// applies it.
void AdController::SetAdsMuted(bool muted) {
    _isMuted = muted;
    if (_hasAdMobInitialized) _network->SetMuted(muted);
}

// ---- Set-up -------------------------------------------------------------------------------------

void AdController::Initialize() { StartRoutine(InitializeRoutine()); }

engine::Routine AdController::InitializeRoutine() {
    co_await engine::WaitSeconds{0.1f};
    InitializeAdmob();
    RequestBannerAd();
    RequestEndOfLevelAd();
    // A request marks its ad as shown, so the end-of-level ad is hidden at once and waits for
    // ShowEndOfLevelAd.
    HideEndOfLevelAd();
}

void AdController::InitializeAdmob() {
    // Only the first call initializes the network; repeats return here.
    if (_hasAdmobInitializionBegun) return;
    engine::Log::Info("Initializing AdMob...");
    PixelConversion::SetScale(_network->DeviceScale());
    _network->Initialize([this] {
        engine::Log::Info("Admob initialized successfully.");
        _hasAdMobInitialized = true;
        // A sound switched off before the network was up still mutes it.
        if (_isMuted) _network->SetMuted(true);
    });
    _hasAdmobInitializionBegun = true;
}

// Tries an adaptive banner first and falls back to a custom size if it is disallowed, not created
// or too tall. The load comes last, when _bannerAd and _isAdaptiveBanner are set, because
// HandleAdLoaded reads both.
void AdController::RequestBannerAd() {
    DestroyView(_bannerAd);
    std::string unitId = AdUnitId("adMob_AdUnitID", platform::DeviceInfo::Current().platform, _showTestAds);
    std::unique_ptr<AdView> view;
    if (_allowAdaptiveBanner) {
        engine::Log::Info("Creating Adaptive Banner View.");
        view = _network->CreateBannerView(unitId, _network->AnchoredAdaptiveSizeForFullWidth(), AdPosition::Bottom());
    }
    _isAdaptiveBanner = view && !IsAdaptiveBannerTooTall(*view);
    if (!_isAdaptiveBanner) {
        DestroyView(view);
        engine::Log::Info("Creating Custom Banner View.");
        // The custom height takes half of the spare height: with 108 pixels by default and 60
        // spare it is 138, under the adaptive limit of 168.
        AdSize size{PixelConversion::ConvertPixelsToDP(engine::Screen::SafeArea().width),
                    PixelConversion::ConvertPixelsToDP(DefaultBottomBannerHeight() + 0.5f * HeightOfSafeAreaBelowContentArea())};
        view = _network->CreateBannerView(unitId, size, AdPosition::Bottom());
    }
    view->OnAdLoaded.Add([this] { HandleAdLoaded(); });
    AdPlaceholderVisibility(true, view.get());
    _bannerAd = std::move(view);
    _isBannerAdShown = true;
    RequestAd(*_bannerAd);
}

bool AdController::IsAdaptiveBannerTooTall(const AdView& view) const {
    return view.GetHeightInPixels() > DefaultBottomBannerHeight() + HeightOfSafeAreaBelowContentArea();
}

// Measures an adaptive banner again once its ad has loaded. If it is now too tall, adaptive
// banners are disallowed before the new request, so the replacement has a custom size and this
// cannot repeat endlessly.
void AdController::HandleAdLoaded() {
    if (!_bannerAd || !_isAdaptiveBanner || !IsAdaptiveBannerTooTall(*_bannerAd)) return;
    _allowAdaptiveBanner = false;
    RequestBannerAd();
}

AdView& AdController::RequestAd(AdView& view) {
    platform::PreferenceStore& store = platform::PreferenceStore::Current();
    // Personalised ads need a stored value of exactly 1; a missing key or another value sends
    // "npa" as "1", which asks for non-personalised ads.
    bool personalised = store.HasKey(PreferenceKey::ShowPersonalizedAds) && store.GetInt(PreferenceKey::ShowPersonalizedAds, 0) == 1;
    AdRequest request;
    request.extras["npa"] = std::string(personalised ? "0" : "1");
    view.LoadAd(request);
    return view;
}

// Fits the ad to its placement box. Without a box any old view is still destroyed and
// _endOfLevelAd stays null, which makes showing and hiding it do nothing.
void AdController::RequestEndOfLevelAd() {
    DestroyView(_endOfLevelAd);
    if (!_bannerAdPlacementEndOfLevelAdMob) return;
    const engine::Transform& box = _bannerAdPlacementEndOfLevelAdMob->Transform();
    // The box's corners on the canvas carry every scale above it, the fitted content area's too.
    float pixelsPerUnit = _references.mainCanvas ? _references.mainCanvas->ScaleFactor() : 1.f;
    std::array<engine::Vector3, 4> corners = box.WorldCorners();
    // Corners 0 and 2 are bottom-left and top-right, so their difference is the box's size; corner
    // 1 is the top-left.
    float w = (corners[2].x - corners[0].x) * pixelsPerUnit;
    float h = (corners[2].y - corners[0].y) * pixelsPerUnit;
    AdSize size = static_cast<int>(engine::Screen::Dpi()) != 0
                      ? AdSize{PixelConversion::ConvertPixelsToDP(w), PixelConversion::ConvertPixelsToDP(h)}
                      : FallbackEndOfLevelSize;

    // The canvas's world units start at the screen's bottom-left corner.
    engine::Vector3 topLeft = corners[1];
    float screenHeight = static_cast<float>(engine::Screen::Height());
    float x = topLeft.x * pixelsPerUnit;
    // Flips y to count down from the top: on a screen 2000 high, a corner at 700 units with scale
    // 2 gives 600.
    float y = screenHeight - topLeft.y * pixelsPerUnit;
    // On iOS the position is counted from the safe area's corner. With a safe area from 60 to 1910
    // on that screen, the top inset is 90 and y becomes 510.
    if (platform::DeviceInfo::Current().platform == platform::Platform::IOS) {
        engine::Rect safe = engine::Screen::SafeArea();
        x -= safe.x;
        y -= screenHeight - (safe.y + safe.height);
    }
    AdPosition position = AdPosition::At(PixelConversion::ConvertPixelsToDP(x), PixelConversion::ConvertPixelsToDP(y));

    std::string unitId = AdUnitId("adMob_EndAdUnitID", platform::DeviceInfo::Current().platform, _showTestAds);
    _endOfLevelAd = _network->CreateBannerView(unitId, size, position);
    _isEndOfLevelAdShown = true;
    RequestAd(*_endOfLevelAd);
}

// Leaves the caller's pointer null, so a new view can be assigned to it directly; a null view is
// ignored.
void AdController::DestroyView(std::unique_ptr<AdView>& view) {
    if (!view) return;
    view->Destroy();
    _retiredViews.push_back(std::move(view));
}

// ---- Placeholder --------------------------------------------------------------------------------

void AdController::AdPlaceholderVisibility(bool isVisible, const AdView* view) {
    if (!_bottomBannerAdBackground) return;
    if (view) {
        float c = _references.mainCanvas ? _references.mainCanvas->ScaleFactor() : 1.f;
        // Pixels are divided by the canvas scale because the size delta is in canvas units.
        _bottomBannerAdBackground->Transform().SetSizeDelta({view->GetWidthInPixels() / c, view->GetHeightInPixels() / c});
    }
    // The running fade is stopped first, or two routines would write the same colour each frame.
    StopRoutine(_adPlaceholderFade);
    if (isVisible && !_bottomBannerAdBackground->ActiveSelf()) _bottomBannerAdBackground->SetActive(true);
    _adPlaceholderFade = StartRoutine(AdPlaceholderFade(isVisible));
}

// Starts from the current alpha, so a reversed fade does not jump: from 0.4 towards 1 it reaches
// 0.7 after half a second. The clamp makes the last step land exactly on the end colour. After a
// fade-out the object stays active, only transparent.
engine::Routine AdController::AdPlaceholderFade(bool isFadeIn) {
    engine::ui::Image* image = ImageOf(_bottomBannerAdBackground);
    if (!image) co_return;
    const engine::Color start = image->GetColor();
    const engine::Color end = start.WithAlpha(isFadeIn ? 1.f : 0.f);
    float elapsed = 0;
    while (elapsed < PlaceholderFadeSeconds) {
        elapsed += engine::Time::DeltaTime();
        image->SetColor(engine::Color::Lerp(start, end, engine::math::Clamp01(elapsed / PlaceholderFadeSeconds)));
        co_await engine::NextFrame{};
    }
}
