// The window system's events as the pump turns them into touches: the mouse as a finger, the
// wheel and a ctrl-drag as two-finger pinches, touch-screen fingers, and the back key as Escape.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/SdlEventPump.h"

using namespace engine;

namespace {
// The screen is 1125 pixels wide, which is also its width in canvas units, so a window pixel and a
// unit are the same length here and only y has to be flipped in the expected values.
class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest() : _width(Screen::Width()), _height(Screen::Height()), _dpi(Screen::Dpi()), _safe(Screen::SafeArea()) {
        Screen::Set(1125, 2436, 420, {0, 0, 1125, 2436});
        Input::Reset();
        // SDL keeps the modifier state globally. A ctrl left over from another test would turn a
        // plain mouse press into a pinch, so it is cleared both here and in the destructor.
        SDL_SetModState(KMOD_NONE);
    }
    ~SdlEventPumpTest() override {
        SDL_SetModState(KMOD_NONE);
        Input::Reset();
        Screen::Set(_width, _height, _dpi, _safe);
    }

    // Puts one left-button or motion event on SDL's queue, with y counted from the top of the
    // window. SDL_Event is a union, so the fields must be written through the member that fits the
    // type. Input sees nothing until Frame() runs.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Frame() {
        // The pump has to run first: it queues the touches that NewFrame then turns into phases.
        // The other way round, each event would show one frame late.
        pump.Poll();
        Input::NewFrame(1.f / 30);
    }
    // Distance between the two fingers in pixels, or -1 when there are not exactly two touches.
    float Spread() const {
        if (Input::TouchCount() != 2) return -1;
        return Vector2::Distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    }

    SdlEventPump pump;

private:
    int _width, _height;
    float _dpi;
    Rect _safe;
};
}  // namespace

TEST_F(SdlEventPumpTest, TheMouseIsOneFingerAndTouchCopiesOfItAreIgnored) {
    Mouse(SDL_MOUSEMOTION, 100, 100);  // moving without a button touches nothing
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 436);
    // SDL marks mouse events it makes from a touch with this id. Counting them would give one
    // finger two touches.
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_TOUCH_MOUSEID);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, SdlEventPump::MouseFingerId);
    // 436 from the top is 2436 - 436 = 2000 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).worldPosition, Vector2(100, 2000));

    Mouse(SDL_MOUSEMOTION, 150, 436);
    Mouse(SDL_MOUSEBUTTONUP, 150, 436);
    Frame();
    // The move and the release arrive in the same frame, so the ending touch still carries the
    // delta 150 - 100 = 50.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(50, 0));
}

TEST_F(SdlEventPumpTest, AWheelStepIsAShortPinchAroundThePointer) {
    // The wheel event below has no position filled in, so the centre of the pinch has to come from
    // this motion.
    Mouse(SDL_MOUSEMOTION, 500, 1000);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);

    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    float start = Spread();
    // No more events are pushed from here on: the single wheel step plays out its move, its end
    // and its removal over the following frames.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_GT(Spread(), start);  // wheel up spreads the fingers: zoom in
    Vector2 middle = (Input::GetTouch(0).position + Input::GetTouch(1).position) / 2;
    EXPECT_EQ(middle, Vector2(500, 2436 - 1000));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlEventPumpTest, ACtrlDragPinchesAndDraggingDownBringsTheFingersTogether) {
    SDL_SetModState(KMOD_LCTRL);
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 1000);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    float start = Spread();
    // Window y grows downwards, so going from 1000 to 1200 is a drag down.
    Mouse(SDL_MOUSEMOTION, 500, 1200);
    Frame();
    EXPECT_LT(Spread(), start);
    Mouse(SDL_MOUSEBUTTONUP, 500, 1200);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(SdlEventPumpTest, TouchScreenFingersAndTheBackKey) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 3;
    finger.tfinger.fingerId = 77;
    // Finger positions are fractions of the window from its top left: 0.5 * 1125 = 562.5, and 0.25
    // from the top leaves 0.75 of the height below.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&back);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(562.5f, 2436 * 0.75f));
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

    // The ids stay as they were, which ties this release to the finger that went down.
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}
