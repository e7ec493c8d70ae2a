/*
 * Sets screen sizes and device data by hand and checks what GameController and ZoomParameters make
 * of them. The screen, the kept screen ratio and the device info are shared by the whole process,
 * so a test sets them first and then calls Initialize or asks for a scale. After a change of
 * screen the ratio has to be reset, or the scales would still follow the old shape.
 */
#include <gtest/gtest.h>

#include "EditionTestSupport.h"
#include "core/GameController.h"
#include "core/ZoomParameters.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "platform/DeviceInfo.h"

namespace {
using coretest::CoreTest;

class GameControllerTest : public CoreTest {
protected:
    // Puts back a 1080 x 2340 screen for the tests that follow; the ratio is reset after it, so
    // none from another shape stays behind.
    void TearDown() override {
        engine::Screen::Set(1080, 2340, 420, {0, 0, 1080, 2340});
        ZoomParameters::ResetScreenRatio();
        CoreTest::TearDown();
    }
};

TEST_F(GameControllerTest, TallScreensGetALargerBackground) {
    struct Case {
        int width, height;
        float scale;
    } cases[] = {{1080, 2160, 1.2f}, {1080, 2159, 1.f}, {1536, 2048, 1.f}};
    // The limit is a height of twice the width, and the limit itself counts as tall: 2160 / 1080 =
    // 2 gives 1.2, while 2159 falls just short and stays at 1.
    for (const Case& c : cases) {
        engine::Screen::Set(c.width, c.height, 420, {0, 0, float(c.width), float(c.height)});
        engine::Object* background = engine::Object::Create("background");
        core->gameController->background = background;
        core->gameController->Initialize();
        EXPECT_FLOAT_EQ(background->Transform().LocalScale().x, c.scale) << c.height;
    }
}

TEST_F(GameControllerTest, LocationZoomButtonsNeedAUsersFolderOnIos) {
    using platform::Platform;
    EXPECT_TRUE(GameController::ShowLocationZoomButtons("/Users/me/Library/Data", Platform::IOS));
    EXPECT_TRUE(GameController::ShowLocationZoomButtons("/Users/me", Platform::EditorMacOS));
    EXPECT_FALSE(GameController::ShowLocationZoomButtons("/Users/me", Platform::Android));
    // The path must begin with /Users/; here it comes later and does not count.
    EXPECT_FALSE(GameController::ShowLocationZoomButtons("/var/Users/me", Platform::IOS));
    EXPECT_FALSE(GameController::ShowLocationZoomButtons("", Platform::IOS));

    // The device's own answers decide when the game starts.
    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    const platform::DeviceInfo saved = device;
    engine::Object* zoom = engine::Object::Create("q_Locations_Zoom");
    core->gameController->q_Locations_Zoom = zoom;
    for (const char* path : {"/Users/me/src/geoquiz", "/home/me/src/geoquiz"}) {
        device.platform = Platform::IOS;
        device.applicationDataPath = path;
        core->gameController->Initialize();
        EXPECT_EQ(zoom->ActiveSelf(), std::string(path).starts_with("/Users/")) << path;
    }
    device = saved;
}

TEST_F(GameControllerTest, GlobeFindOnMapScalesFollowTheScreenShape) {
    // 1080 x 2400 is taller than the tall limit: the cubic alone.
    engine::Screen::Set(1080, 2400, 420, {0, 0, 1080, 2400});
    ZoomParameters::ResetScreenRatio();
    float s = 2;
    // For s = 2 this is 0.701 - 1.793 + 3.853 - 0.566, about 2.194.
    float cubic = 0.087666f * s * s * s - 0.448343f * s * s + 1.92635f * s - 0.566247f;
    EXPECT_FLOAT_EQ(ZoomParameters::NormalizeGlobeFindOnMapScale(s).x, cubic);

    // The scale is worked out at the first FindOnMapScale call, not in the constructor, so the
    // globe flag set in between counts.
    ZoomParameters onGlobe({0, 0, 0}, s, false);
    core->gameController->SetIsGlobe(true);
    EXPECT_FLOAT_EQ(onGlobe.FindOnMapScale().y, cubic);
    core->gameController->SetIsGlobe(false);
    EXPECT_FLOAT_EQ(onGlobe.FindOnMapScale().y, cubic);  // kept once computed

    // 1080 x 2340 (0.4615) sits just inside the limit: almost the cubic.
    engine::Screen::Set(1080, 2340, 420, {0, 0, 1080, 2340});
    ZoomParameters::ResetScreenRatio();
    EXPECT_NEAR(ZoomParameters::NormalizeGlobeFindOnMapScale(s).x, cubic, 0.001f);
    EXPECT_NE(ZoomParameters::NormalizeGlobeFindOnMapScale(s).x, cubic);

    // A tablet is wider than the wide limit: the scale as it is, and flat maps never change it.
    engine::Screen::Set(1536, 2048, 264, {0, 0, 1536, 2048});
    ZoomParameters::ResetScreenRatio();
    EXPECT_FLOAT_EQ(ZoomParameters::NormalizeGlobeFindOnMapScale(s).x, s);
    ZoomParameters flat({0, 0, 0}, 3, false);
    EXPECT_EQ(flat.FindOnMapScale(), (engine::Vector3{3, 3, 3}));
}

}  // namespace
