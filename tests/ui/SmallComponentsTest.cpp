/*
 * Exercises small UI components by building a few objects by hand, advancing a SteppedScene frame
 * by frame and comparing text, speed, position or scale with worked values. Frames have a fixed
 * length, 30 to the second, which makes the motion of the background predictable to a fraction of
 * a unit. Several tests change state that belongs to the whole process, such as the log's echo,
 * the device info, the screen and the quiz callback. Fixtures and tests put these back, so that
 * the order of the tests doesn't matter to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SteppedScene.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DeviceInfo.h"
#include "ui/AlphaButton.h"
#include "ui/BackgroundController.h"
#include "ui/ErrorDisplay.h"
#include "ui/ParentWidthScaler.h"
#include "ui/PixelConversion.h"

using engine::Object;

namespace {

// Silences the log's echo for a scope in which errors are logged on purpose. The destructor turns
// the echo on whatever it was before, so guards should not be nested.
class QuietLog {
public:
    QuietLog() { engine::Log::SetEcho(false); }
    ~QuietLog() { engine::Log::SetEcho(true); }
};

// Given a display whose panel is a separate object with a text below it.
class ErrorDisplayTest : public ::testing::Test {
protected:
    // Members are initialised in the order of declaration, and this order matters: the scene comes
    // before the objects, and the panel and text before the display that receives them.
    QuietLog quiet;
    SteppedScene stepped;
    Object* host = Object::CreateRect("ErrorDisplay");
    Object* panel = Object::CreateRect("Panel");
    engine::ui::Text* text = Object::CreateRect("Text", panel)->AddComponent<engine::ui::Text>();
    ErrorDisplay* display = host->AddComponent<ErrorDisplay>(panel, text);
};

// No frame has been stepped here, so the display hides its panel as soon as it is added.
TEST_F(ErrorDisplayTest, StartsWithThePanelHidden) { EXPECT_FALSE(panel->ActiveSelf()); }

TEST_F(ErrorDisplayTest, AnErrorOnAnEmptyDisplayShowsJustTheMessageAndNoPanel) {
    engine::Log::Error("first");
    EXPECT_EQ(text->GetText(), "first");
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ErrorDisplayTest, ErrorsThenAnExceptionWithItsStackShowThePanel) {
    engine::Log::Error("first");
    engine::Log::Warning("ignored");
    engine::Log::Info("ignored too");
    engine::Log::Error("second");
    engine::Log::Exception("boom", "at Frame()");
    // Errors are joined by line breaks, while warnings and infos leave no trace. The exception's
    // message first resets opacity and margin, because the tags of an earlier stack would
    // otherwise still apply to it; its own stack then follows dimmer and indented.
    EXPECT_EQ(text->GetText(),
              "first\nsecond\n<alpha=#FF><margin-left=0em>boom\n<alpha=#AA><margin-left=1em>at Frame()");
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(ErrorDisplayTest, AFirstExceptionHasNoLeadingBreak) {
    engine::Log::Exception("boom", "stack");
    EXPECT_EQ(display->Exceptions(), "boom\n<alpha=#AA><margin-left=1em>stack");
}

TEST_F(ErrorDisplayTest, ListensOnlyWhileEnabled) {
    display->SetEnabled(false);
    engine::Log::Error("missed");
    display->SetEnabled(true);
    engine::Log::Error("seen");
    // What was logged while the display was disabled is not made up for when it is enabled again.
    EXPECT_EQ(display->Exceptions(), "seen");
}

// Given a background of two pictures on a desktop player.
class BackgroundControllerTest : public ::testing::Test {
protected:
    BackgroundControllerTest() {
        device.platform = platform::Platform::Desktop;
        background->SetBackgroundImages({first, second});
    }
    // device is a reference to the current device info, so this assignment writes the saved copy
    // back for the tests that follow.
    ~BackgroundControllerTest() override {
        device = saved;
        BackgroundController::IsQuizMenuCurrent = nullptr;
    }
    platform::DeviceInfo& device = platform::DeviceInfo::Current();
    // A copy, taken before the constructor's body changes the platform through the reference
    // above.
    platform::DeviceInfo saved = platform::DeviceInfo::Current();
    SteppedScene stepped;
    Object* first = Object::CreateRect("Background1");
    Object* second = Object::CreateRect("Background2");
    BackgroundController* background = Object::Create("Background")->AddComponent<BackgroundController>();
    static constexpr float Frame = SteppedScene::FrameSeconds;
};

TEST_F(BackgroundControllerTest, IsTheInstance) { EXPECT_EQ(BackgroundController::Instance, background); }

TEST_F(BackgroundControllerTest, AndroidWithAtMost1024MegabytesStandsStill) {
    struct Case { platform::Platform platform; int megabytes; bool good; };
    // The limit is inclusive: 1024 is refused and 1025 accepted. Memory counts on Android alone,
    // so iOS with 512 and a desktop that reports 0 both pass.
    for (Case c : {Case{platform::Platform::Android, 1024, false}, Case{platform::Platform::Android, 1025, true},
                   Case{platform::Platform::Android, 512, false}, Case{platform::Platform::IOS, 512, true},
                   Case{platform::Platform::Desktop, 0, true}}) {
        platform::DeviceInfo probe;
        probe.platform = c.platform;
        probe.systemMemoryMegabytes = c.megabytes;
        EXPECT_EQ(BackgroundController::IsHardwareQualityGood(probe), c.good) << c.megabytes;
    }

    // The device is made weak before the component is created, so the component meets these values
    // from its start.
    device.platform = platform::Platform::Android;
    device.systemMemoryMegabytes = 1024;
    BackgroundController* weak = Object::Create("Weak")->AddComponent<BackgroundController>();
    weak->SetBackgroundImages({first});
    first->Transform().SetLocalPosition({0, 100, 0});
    stepped.Step(30);
    // The fixture's own background holds the same picture, so its position would prove nothing;
    // the weak controller is asked instead.
    EXPECT_FALSE(weak->MovesImagesDown());
    EXPECT_EQ(weak->Speed(), 0);
}

TEST_F(BackgroundControllerTest, SpeedsUpToFiftyInAboutFourSecondsAndStaysThere) {
    stepped.Step();
    EXPECT_TRUE(background->MovesImagesDown());
    // Speed grows by 12 units per second each second, which is 0.4 a frame: 48 after 120 frames
    // and 50 after 125, where it is capped.
    EXPECT_NEAR(background->Speed(), 12 * Frame, 1e-5);
    stepped.Step(119);  // four seconds
    EXPECT_NEAR(background->Speed(), 48, 1e-3);
    stepped.Step(5);
    EXPECT_EQ(background->Speed(), 50);
    stepped.Step(30);
    EXPECT_EQ(background->Speed(), 50);
}

TEST_F(BackgroundControllerTest, FallsAtHalfSpeedDuringAQuiz) {
    stepped.Step(5 * 30);  // full speed
    first->Transform().SetLocalPosition({7, 0, 3});
    stepped.Step();
    // At full speed a frame moves a picture 50 / 30, about 1.67 units, down; x and z keep their
    // values.
    EXPECT_NEAR(first->Transform().LocalPosition().y, -50 * Frame, 1e-4);
    EXPECT_EQ(first->Transform().LocalPosition().x, 7);
    EXPECT_EQ(first->Transform().LocalPosition().z, 3);

    // The callback takes effect from the next frame on, with no slow braking: the step shrinks at
    // once to 25 / 30, about 0.83 units.
    BackgroundController::IsQuizMenuCurrent = [] { return true; };
    first->Transform().SetLocalPosition({0, 0, 0});
    stepped.Step();
    EXPECT_NEAR(first->Transform().LocalPosition().y, -25 * Frame, 1e-4);
}

TEST_F(BackgroundControllerTest, RestsWhenThePlayerLeavesTheGameAloneAndFallsAgainAtATouch) {
    stepped.Step(5 * 30);
    EXPECT_EQ(background->Speed(), 50);
    // After 150 frames the player still counts as present, after 180 no longer, so the limit lies
    // between five and six seconds. Tests that need full speed step 150 frames for this reason:
    // enough to reach 50, too few to start the braking.
    EXPECT_FALSE(BackgroundController::PlayerAway());
    stepped.Step(30);  // six seconds without a touch: the pictures brake, in two seconds
    EXPECT_TRUE(BackgroundController::PlayerAway());
    stepped.Step(60);
    EXPECT_EQ(background->Speed(), 0);
    first->Transform().SetLocalPosition({0, 100, 0});
    stepped.Step(300);
    EXPECT_EQ(first->Transform().LocalPosition().y, 100) << "at rest nothing moves";

    // Press and release get a frame each, so that the scene sees both.
    engine::Input::InjectTouchDown(1, {10, 10});
    stepped.Step();
    engine::Input::InjectTouchUp(1, {10, 10});
    stepped.Step();
    EXPECT_FALSE(BackgroundController::PlayerAway());
    EXPECT_GT(background->Speed(), 0);
    EXPECT_LT(first->Transform().LocalPosition().y, 100);
}

TEST_F(BackgroundControllerTest, WrapsFromBelowTheBottomToTheTop) {
    stepped.Step(5 * 30);
    // The limit is checked before the move. A picture at -1525.01 is already past it, jumps to
    // 1650 and falls in the same frame, to about 1648.33. One at exactly -1525 first falls to
    // about -1526.67 and jumps a frame later.
    first->Transform().SetLocalPosition({0, -1525.01f, 0});
    second->Transform().SetLocalPosition({0, -1525, 0});
    stepped.Step();
    EXPECT_NEAR(first->Transform().LocalPosition().y, 1650 - 50 * Frame, 1e-3);
    EXPECT_NEAR(second->Transform().LocalPosition().y, -1525 - 50 * Frame, 1e-3) << "exactly -1525 moves on first";
    stepped.Step();
    EXPECT_NEAR(second->Transform().LocalPosition().y, 1650 - 50 * Frame, 1e-3);
}

TEST_F(BackgroundControllerTest, UpdateSpriteShowsTheSilhouetteWithItsPlaceInTheTexture) {
    // Just the second picture gets an image, which leaves index 0 without one for the failing call
    // below.
    auto* image = second->AddComponent<engine::ui::Image>();
    auto sprite = engine::Sprite::FromPixels(4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255), "Texas");
    background->UpdateSprite(sprite, 1);
    EXPECT_EQ(image->GetSprite(), sprite);
    // The colour carries the sprite's place in its texture instead of a tint: a sprite that fills
    // its texture runs from 0, 0 to 1, 1.
    EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 1, 1));

    QuietLog quiet;
    // The recent entries outlast a test, so they are cleared to make the count below cover just
    // the two refused calls: index 2 is past the end of the list, and index 0 has no image.
    engine::Log::ClearRecent();
    background->UpdateSprite(sprite, 2);
    background->UpdateSprite(sprite, 0);  // a picture without an image
    EXPECT_EQ(engine::Log::Recent().size(), 2u);
}

TEST(PixelConversion, DividesAndMultipliesByTheDensityTruncating) {
    PixelConversion::SetScale(2.625f);
    // 1080 / 2.625 is 411.43 and 50 * 2.625 is 131.25, both cut to whole numbers. The cut goes
    // towards zero: -10 / 2.625 is -3.81 and gives -3, where rounding down would give -4.
    EXPECT_EQ(PixelConversion::ConvertPixelsToDP(1080), 411);
    EXPECT_EQ(PixelConversion::ConvertDPtoPixels(50), 131);
    EXPECT_EQ(PixelConversion::ConvertPixelsToDP(-10), -3);

    // Without a set scale the factor comes from the screen: 320 dpi over the base of 160 gives 2,
    // and a dpi of 0 counts as a factor of 1.
    PixelConversion::SetScale(std::nullopt);
    engine::Rect safe = engine::Screen::SafeArea();
    int width = engine::Screen::Width(), height = engine::Screen::Height();
    float dpi = engine::Screen::Dpi();
    engine::Screen::Set(width, height, 320, safe);
    EXPECT_EQ(PixelConversion::Scale(), 2);
    EXPECT_EQ(PixelConversion::ConvertDPtoPixels(50), 100);
    engine::Screen::Set(width, height, 0, safe);
    EXPECT_EQ(PixelConversion::ConvertDPtoPixels(50), 50) << "no density reported";
    // The screen is shared by the whole process, so the values read above are put back.
    engine::Screen::Set(width, height, dpi, safe);
}

TEST(ParentWidthScaler, MatchesTheParentWidthAndFollowsIt) {
    SteppedScene stepped;
    Object* parent = Object::CreateRect("Parent");
    parent->Transform().SetSizeDelta({900, 100});
    Object* child = Object::CreateRect("Child", parent);
    child->Transform().SetSizeDelta({300, 50});
    child->AddComponent<ParentWidthScaler>();
    stepped.Step();
    // 900 / 300 = 3 goes to all three axes; the heights, whose ratio is 2, play no part.
    EXPECT_EQ(child->Transform().LocalScale(), engine::Vector3(3, 3, 3));
    parent->Transform().SetSizeDelta({150, 100});
    stepped.Step();
    // 150 / 300 = 0.5: the child's unscaled width is the divisor, so the earlier factor of 3
    // doesn't carry over into the new one.
    EXPECT_EQ(child->Transform().LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
}

TEST(AlphaButton, SetsTheImagesTouchThresholdOnItsFirstFrame) {
    SteppedScene stepped;
    Object* button = Object::CreateRect("Button");
    auto* image = button->AddComponent<engine::ui::Image>();
    button->AddComponent<AlphaButton>();
    // Adding the component leaves the threshold alone; it takes the first frame to set it.
    EXPECT_EQ(image->AlphaHitTestMinimumThreshold(), 0);
    stepped.Step();
    EXPECT_FLOAT_EQ(image->AlphaHitTestMinimumThreshold(), 0.1f);
}

}  // namespace
