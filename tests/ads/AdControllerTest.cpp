/*
 * Drives an AdController against a fake ad network and a hand-built scene, and checks which views
 * it requests, their size and place, and what the placeholder shows. A test calls Initialize,
 * steps frames past the set-up delay, then plays the network's part by loading an ad or completing
 * the start-up. Results are read from the fake's view records, the placeholder image and the
 * recent log. Screen, store, pixel scale and log are global, so the fixture sets or resets them
 * around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "FakeAdNetwork.h"
#include "ads/AdController.h"
#include "core/PreferenceKey.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/PreferenceStore.h"
#include "scene/SceneLayout.h"
#include "ui/PixelConversion.h"
#include "ui/SteppedScene.h"

using engine::Object;

namespace {

// Matches a whole message, not part of one. A check that something was not logged needs
// ClearRecent after any earlier entry with the same text.
bool Logged(const std::string& message) {
    const auto& recent = engine::Log::Recent();
    return std::any_of(recent.begin(), recent.end(), [&](const engine::LogEntry& e) { return e.message == message; });
}

// Given a phone screen (1080 x 2340 pixels at 420 dpi, 0.96 pixels per canvas unit), a content area
// that leaves a 170-unit strip at the bottom of the safe area, the end menu's ad box of 900 x 780
// units 40 units below the screen's centre, and a fake ad network.
class AdControllerTest : public ::testing::Test {
protected:
    // 420 dpi is 420 / 160 = 2.625 pixels per dp, the scale the fake network also reports, so
    // sizes derived from either agree.
    AdControllerTest() {
        engine::Log::SetEcho(false);
        engine::Log::ClearRecent();
        engine::Screen::Set(1080, 2340, 420, {0, 0, 1080, 2340});
        platform::PreferenceStore::SetCurrent(store.get());
    }
    // The body runs before the members are destroyed, so the global store pointer is cleared while
    // the store still exists.
    ~AdControllerTest() override {
        platform::PreferenceStore::SetCurrent(nullptr);
        PixelConversion::SetScale(std::nullopt);
        engine::Log::SetEcho(true);
    }

    // Builds the scene and controller on the first call and returns the same one afterwards, so a
    // test can change the screen, network or store first. The controller member is null until
    // then.
    AdController& Controller() {
        if (controller) return *controller;
        Object* canvasObject = Object::CreateRect("MainCanvas");
        AdController::SceneReferences r;
        r.mainCanvas = canvasObject->AddComponent<engine::ui::Canvas>();
        r.safeArea = SceneLayout::Stretched("SafeArea", canvasObject);
        r.safeArea->Transform().SetSizeDelta({0, -120});
        r.contentArea = SceneLayout::Stretched("ContentArea", r.safeArea);
        // The content area is 170 units shorter than the safe area and moved up by half of that,
        // 85, so the tops stay level and the whole gap opens at the bottom.
        r.contentArea->Transform().SetSizeDelta({0, -SceneLayout::BannerStripHeight});
        r.contentArea->Transform().SetAnchoredPosition({0, SceneLayout::BannerStripHeight / 2});
        r.bannerAdPlacement = SceneLayout::Anchored("Strip", r.safeArea, {0.5f, 0}, {1125, SceneLayout::BannerStripHeight});
        strip = SceneLayout::AddImage(r.bannerAdPlacement, nullptr, engine::Color::White());
        // Starts at 100 x 100 units with alpha 1, so the cleared alpha and the banner's size that
        // tests expect must come from the controller.
        r.bottomBannerAdBackground = SceneLayout::Anchored("Placeholder", canvasObject, {0.5f, 0}, {100, 100});
        placeholder = SceneLayout::AddImage(r.bottomBannerAdBackground, nullptr, engine::Color(0.1f, 0.2f, 0.3f, 1));
        r.bannerAdPlacementEndOfLevelAdMob = SceneLayout::Anchored("EndBox", canvasObject, {0.5f, 0.5f}, {900, 780}, {0, -40});
        controller = Object::Create("AdController")->AddComponent<AdController>(network, r);
        return *controller;
    }
    // Initialize and the set-up routine's wait of 0.1 seconds.
    void InitializeAds() {
        Controller().Initialize();
        stepped.Step(4);
    }
    FakeAdRecord& Banner() { return *network.views.at(bannerIndex()); }
    // Both kinds of view carry the same unit id here, so the position tells them apart. The oldest
    // match wins, which after a second set-up is the destroyed view's record.
    FakeAdRecord& EndOfLevel() {
        for (auto& view : network.views)
            if (view->unitId == AdController::UnexpectedPlatformAdUnitId && view->position != AdPosition::Bottom()) return *view;
        throw std::runtime_error("no end-of-level view");
    }
    // Searches backwards from the newest view, so after a replacement Banner() gives the current
    // banner, not the destroyed one.
    std::size_t bannerIndex() const {
        for (std::size_t i = network.views.size(); i-- > 0;)
            if (network.views[i]->position == AdPosition::Bottom()) return i;
        throw std::runtime_error("no banner view");
    }
    float PlaceholderAlpha() const { return placeholder->GetColor().a; }

    std::unique_ptr<platform::PreferenceStore> store = platform::PreferenceStore::InMemory();
    SteppedScene stepped;
    FakeAdNetwork network;
    AdController* controller = nullptr;
    engine::ui::Image* strip = nullptr;
    engine::ui::Image* placeholder = nullptr;
};

TEST_F(AdControllerTest, AtCreationTheStripImageIsOffAndThePlaceholderHiddenAndClear) {
    Controller();
    EXPECT_FALSE(strip->Enabled());
    EXPECT_FALSE(placeholder->GetObject().ActiveSelf());
    EXPECT_EQ(PlaceholderAlpha(), 0);
    EXPECT_EQ(AdController::Instance, controller);
    EXPECT_TRUE(network.views.empty());
}

TEST_F(AdControllerTest, SetUpStartsTheNetworkOnceAndRequestsAnAdaptiveBannerAndAHiddenEndOfLevelAd) {
    Controller().Initialize();
    stepped.Step(2);
    EXPECT_EQ(network.initializeCalls, 0) << "the set-up waits 0.1 seconds first";
    stepped.Step(2);

    EXPECT_EQ(network.initializeCalls, 1);
    EXPECT_TRUE(controller->HasAdmobInitializionBegun());
    EXPECT_FALSE(controller->HasAdMobInitialized());
    // The fake runs the callback only when told to, which makes the state between begun and
    // initialized visible. Other tests find both views without this call, so the ad requests do
    // not wait for it.
    network.completeInitialization();
    EXPECT_TRUE(controller->HasAdMobInitialized());
    EXPECT_TRUE(Logged("Initializing AdMob..."));
    EXPECT_TRUE(Logged("Admob initialized successfully."));
    EXPECT_TRUE(Logged("Creating Adaptive Banner View."));

    ASSERT_EQ(network.views.size(), 2u);
    EXPECT_TRUE(controller->IsAdaptiveBanner());
    EXPECT_EQ(Banner().size, (AdSize{411, 64}));
    EXPECT_EQ(Banner().unitId, "unexpected_platform");
    EXPECT_EQ(Banner().requests.size(), 1u);
    // A record starts out as shown, so the banner passes without a Show call, while the
    // end-of-level view must have received Hide.
    EXPECT_TRUE(Banner().shown);
    EXPECT_FALSE(EndOfLevel().shown);
    EXPECT_EQ(EndOfLevel().requests.size(), 1u);
    EXPECT_TRUE(Logged("HideEndOfLevelAd()"));

    // Answering the consent question again: fresh views, the network is not started twice.
    InitializeAds();
    EXPECT_EQ(network.initializeCalls, 1);
    ASSERT_EQ(network.views.size(), 4u);
    EXPECT_TRUE(network.views[0]->destroyed);
    EXPECT_TRUE(network.views[1]->destroyed);
    EXPECT_FALSE(network.views[2]->destroyed);
}

TEST_F(AdControllerTest, AnAdaptiveBannerThatLoadsTooTallIsReplacedByACustomBannerAndNeverTriedAgain) {
    InitializeAds();
    // The strip is 170 x 0.96 = 163.2 pixels and the margin 85 x 0.96 = 81.6: 100 dp (262.5 px) is
    // more than both together.
    Banner().view->Load(100);

    // Load raises OnAdLoaded directly, so the controller has swapped banners inside the old view's
    // own event. That view is marked destroyed, but its object has to survive until the event
    // returns.
    EXPECT_FALSE(controller->AllowAdaptiveBanner());
    EXPECT_FALSE(controller->IsAdaptiveBanner());
    EXPECT_TRUE(network.views[0]->destroyed);
    // dp(163.2 + 0.5 x 81.6) = 204 / 2.625 = 77; the safe area's width is 1080 px = 411 dp.
    EXPECT_EQ(Banner().size, (AdSize{411, 77}));
    EXPECT_EQ(Banner().position, AdPosition::Bottom());
    EXPECT_TRUE(Logged("Creating Custom Banner View."));
    stepped.Step();  // the replaced view is released

    // The first set-up logged the adaptive message, so its absence means something only after the
    // log is emptied.
    engine::Log::ClearRecent();
    InitializeAds();
    EXPECT_FALSE(Logged("Creating Adaptive Banner View."));
    EXPECT_EQ(Banner().size, (AdSize{411, 77}));
}

TEST_F(AdControllerTest, AnAdaptiveBannerThatLoadsWithinTheStripAndMarginStays) {
    InitializeAds();
    // The limit is 163.2 + 81.6 = 244.8 pixels; 94 dp would be 246.75 and exceed it.
    Banner().view->Load(93);  // 244.1 px, just under 244.8
    EXPECT_TRUE(controller->AllowAdaptiveBanner());
    EXPECT_EQ(network.views.size(), 2u);
}

TEST_F(AdControllerTest, AnAdaptiveSizeAlreadyTooTallGivesTheCustomBannerAtOnce) {
    // Until an ad loads, the fake reports the requested height, here 262.5 pixels against a limit
    // of 244.8, so the swap needs no Load call.
    network.adaptiveSize = {411, 100};
    InitializeAds();
    EXPECT_FALSE(controller->IsAdaptiveBanner());
    EXPECT_EQ(Banner().size, (AdSize{411, 77}));
    EXPECT_TRUE(network.views[0]->destroyed) << "the adaptive view must not linger on screen";
}

struct EndOfLevelCase {
    float dpi;
    float deviceScale;
    AdSize size;
    AdPosition position;
};

class EndOfLevelAdSize : public AdControllerTest, public ::testing::WithParamInterface<EndOfLevelCase> {};

TEST_P(EndOfLevelAdSize, FollowsTheBoxInDpOrFallsBackTo300By250WithoutDpi) {
    const EndOfLevelCase& c = GetParam();
    // Has to precede InitializeAds, which builds the controller and measures the box on this
    // screen.
    engine::Screen::Set(1080, 2340, c.dpi, {0, 0, 1080, 2340});
    network.scale = c.deviceScale;
    InitializeAds();
    // Fractions are cut, not rounded: 864 / 2.625 = 329.1 gives 329, and the top edge 834 / 2.625
    // = 317.7 gives 317. Without dpi the size is fixed and the corner stays in pixels.
    EXPECT_EQ(EndOfLevel().size, c.size);
    EXPECT_EQ(EndOfLevel().position, c.position);
}

// The box is 864 x 748.8 px with its top-left corner at (108, 834) px from the screen's top-left.
INSTANTIATE_TEST_SUITE_P(Screens, EndOfLevelAdSize,
                         ::testing::Values(EndOfLevelCase{420, 2.625f, {329, 285}, AdPosition::At(41, 317)},
                                           EndOfLevelCase{0, 1, {300, 250}, AdPosition::At(108, 834)}));

// An empty stored value leaves the key out of the store, a separate case from a stored 0 although
// both must send 1.
struct ConsentCase {
    std::optional<int> stored;
    const char* npa;
};

class AdRequestConsent : public AdControllerTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(AdRequestConsent, CarriesNpaZeroOnlyForAStoredYes) {
    if (GetParam().stored) store->SetInt(PreferenceKey::ShowPersonalizedAds, *GetParam().stored);
    InitializeAds();
    for (auto& view : network.views) {
        ASSERT_EQ(view->requests.size(), 1u);
        // Comparing the whole map also fails on an unexpected extra key.
        EXPECT_EQ(view->requests[0].extras, (std::map<std::string, std::string>{{"npa", GetParam().npa}}));
    }
}

INSTANTIATE_TEST_SUITE_P(StoredChoices, AdRequestConsent,
                         ::testing::Values(ConsentCase{std::nullopt, "1"}, ConsentCase{0, "1"}, ConsentCase{1, "0"}));

TEST_F(AdControllerTest, HideBannerAdBeforeAnyBannerStillFadesThePlaceholderOut) {
    Controller();
    // Creation left the placeholder inactive and clear, so it is made visible by hand to give the
    // fade something to do.
    placeholder->GetObject().SetActive(true);
    placeholder->SetColor(placeholder->GetColor().WithAlpha(1));

    controller->HideBannerAd();
    stepped.Step(14);
    EXPECT_NEAR(PlaceholderAlpha(), 0.5f, 0.02f) << "a linear fade of one second";
    stepped.Step(16);
    EXPECT_EQ(PlaceholderAlpha(), 0);
    // The faded placeholder stays active at alpha 0. The log line is absent because there was no
    // banner to hide.
    EXPECT_TRUE(placeholder->GetObject().ActiveSelf());
    EXPECT_FALSE(Logged("HideBannerAd()"));
}

TEST_F(AdControllerTest, TheBannerPlaceholderTakesTheViewsSizeAndFollowsShowAndHide) {
    InitializeAds();
    EXPECT_TRUE(placeholder->GetObject().ActiveSelf());
    // 411 x 64 dp at 2.625 pixels per dp and 0.96 pixels per unit.
    EXPECT_NEAR(placeholder->GetObject().Transform().Size().x, 1123.83f, 0.01f);
    EXPECT_NEAR(placeholder->GetObject().Transform().Size().y, 175.f, 0.01f);
    stepped.Step(30);
    EXPECT_EQ(PlaceholderAlpha(), 1);

    controller->HideBannerAd();
    stepped.Step(7);
    // About a quarter of the one-second fade has passed, leaving the alpha near 0.75. A fade in
    // that began at 0 would fail the next check.
    controller->ShowBannerAd();  // the fade out stops where it was and fades back in from there
    EXPECT_GT(PlaceholderAlpha(), 0.7f);
    stepped.Step(30);
    EXPECT_EQ(PlaceholderAlpha(), 1);
    EXPECT_TRUE(Banner().shown);
    EXPECT_TRUE(Logged("HideBannerAd()"));
    EXPECT_TRUE(Logged("ShowBannerAd()"));

    controller->ShowEndOfLevelAd();
    EXPECT_TRUE(EndOfLevel().shown);
    EXPECT_TRUE(controller->IsEndOfLevelAdShown());
    EXPECT_TRUE(Logged("ShowEndOfLevelAd()"));
}

TEST_F(AdControllerTest, ShowingAdsBeforeTheSetUpDoesNothing) {
    Controller();
    controller->ShowBannerAd();
    controller->ShowEndOfLevelAd();
    controller->HideEndOfLevelAd();
    // These messages do appear once views exist, so their absence shows that the calls stopped
    // early.
    EXPECT_FALSE(placeholder->GetObject().ActiveSelf());
    EXPECT_FALSE(Logged("ShowBannerAd()"));
    EXPECT_FALSE(Logged("ShowEndOfLevelAd()"));
    EXPECT_FALSE(Logged("HideEndOfLevelAd()"));
}

TEST_F(AdControllerTest, TheSoundSwitchMutesTheNetworkOnlyOnceItIsUpAndASwitchBeforeStillCounts) {
    // The early switch has to be remembered: nothing reaches the network until its start-up
    // completes, and then exactly one value, true, is passed on.
    Controller().SetAdsMuted(true);
    InitializeAds();
    EXPECT_TRUE(network.mutes.empty());
    network.completeInitialization();
    EXPECT_EQ(network.mutes, std::vector<bool>{true});
    controller->SetAdsMuted(false);
    EXPECT_EQ(network.mutes, (std::vector<bool>{true, false}));
}

// With the last argument true, both keys give the same test unit, on Android and desktop alike.
TEST(AdUnitId, ComesFromTheTestUnitOrIsUnexpectedOffThePhonePlatforms) {
    EXPECT_EQ(AdController::AdUnitId("adMob_AdUnitID", platform::Platform::Desktop, false), "unexpected_platform");
    EXPECT_EQ(AdController::AdUnitId("adMob_EndAdUnitID", platform::Platform::EditorMacOS, false), "unexpected_platform");
    EXPECT_EQ(AdController::AdUnitId("adMob_AdUnitID", platform::Platform::Android, true), "ca-app-pub-3940256099942544/2934735716");
    EXPECT_EQ(AdController::AdUnitId("adMob_EndAdUnitID", platform::Platform::Desktop, true), "ca-app-pub-3940256099942544/2934735716");
}

}  // namespace
