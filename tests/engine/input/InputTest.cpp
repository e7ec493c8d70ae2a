// Touches as the frame sees them: phases across frames, a tap that arrives in one burst, moves
// folded into one per frame, positions in pixels and canvas units, and keys for one frame.
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {
class InputTest : public ::testing::Test {
protected:
    InputTest() : _width(Screen::Width()), _height(Screen::Height()), _dpi(Screen::Dpi()), _safe(Screen::SafeArea()) {
        // A phone: 1080 pixels across 1125 units.
        Screen::Set(1080, 2340, 420, {0, 0, 1080, 2340});
        Input::Reset();
    }
    ~InputTest() override {
        Input::Reset();
        Screen::Set(_width, _height, _dpi, _safe);
    }
    static void Frame() { Input::NewFrame(1.f / 30); }
    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const Touch& t : Input::Touches()) phases.push_back(t.phase);
        return phases;
    }

private:
    int _width, _height;
    float _dpi;
    Rect _safe;
};
}  // namespace

TEST_F(InputTest, AFingerGoesThroughBeganMovedStationaryEnded) {
    Input::QueueFingerDown(7, {100, 200});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // Several motion events in one frame make one move with the whole delta.
    Input::QueueFingerMove(7, {110, 200});
    Input::QueueFingerMove(7, {130, 180});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 20));  // y grows upwards

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2{});

    Input::QueueFingerUp(7, {130, 180});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ATapThatArrivesInOneBurstStillShowsDownThenUp) {
    // A fast tap: down and up reach the program between two frames.
    Input::QueueFingerDown(1, {500, 500});
    Input::QueueFingerUp(1, {500, 500});
    Input::QueueFingerDown(2, {600, 600});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, ABarrierHoldsLaterEventsForTheNextFrame) {
    Input::QueueFingerDown(1, {100, 100});
    Input::QueueFingerDown(2, {300, 100});
    Input::QueueFrameBarrier();
    Input::QueueFingerMove(1, {50, 100});
    Input::QueueFingerMove(2, {350, 100});
    Input::QueueFrameBarrier();
    Input::QueueFingerUp(1, {50, 100});
    Input::QueueFingerUp(2, {350, 100});
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Moved}));
    Frame();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Ended}));
}

TEST_F(InputTest, PositionsArePixelsFromTheBottomLeftAndCanvasUnits) {
    // Injected at canvas units (562.5, 1218.75): the middle of a 1125-unit-wide screen.
    Input::InjectTouchDown(1, {562.5f, 1218.75f});
    Frame();
    const Touch& t = Input::GetTouch(0);
    EXPECT_NEAR(t.position.x, 540, 1e-3);
    EXPECT_NEAR(t.position.y, 1170, 1e-3);
    EXPECT_NEAR(t.worldPosition.x, 562.5f, 1e-3);
    EXPECT_NEAR(t.worldPosition.y, 1218.75f, 1e-3);

    // A window event at pixel (0, 0) from the top is the top-left corner: y = the screen height.
    EXPECT_NEAR(Input::PixelToWorld({0, 0}).y, 2340 * 1125.f / 1080, 1e-2);
}

TEST_F(InputTest, AKeyIsDownForExactlyOneFrameAndAFingerThatGoesDownTwiceIsCancelledFirst) {
    Input::InjectKeyPress(Key::Escape);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::Return));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));

    // A lost "up" (the window lost the finger): the old touch is cancelled, then the new one begins.
    Input::QueueFingerDown(3, {10, 10});
    Frame();
    Input::QueueFingerDown(3, {20, 20});
    Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Cancelled});
    Frame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_EQ(Input::FreeFingerId(3), 4);
}
