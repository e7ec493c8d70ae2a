/*
 * Translates SDL events into calls that queue fingers and keys on Input. The left mouse button
 * acts as one finger, while a Ctrl drag or the wheel drives two made-up fingers that pinch around
 * a point. Poll empties SDL's queue through HandleEvent and tells whether to go on running; Wait
 * only sleeps until an event or the timeout and leaves the event for Poll. The object also
 * registers a wake-up event with FramePacing for as long as it lives, so that other code can end a
 * wait.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/FramePacing.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// Distance of each finger from the centre, so a pinch starts with the fingers 240 pixels apart.
constexpr float PinchRadiusPixels = 120;
// Growth of the radius per wheel step: one step up takes 120 to 138 pixels, two steps to about
// 159, and one step down to about 104.
constexpr float WheelZoomStep = 1.15f;

// On false the key is left unset, so the result must be checked before the key is used.
bool TranslateKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Escape; return true;
        case SDLK_RETURN: key = Key::Return; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_BACKSPACE: key = Key::Backspace; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_F11: key = Key::F11; return true;
        default: return false;
    }
}
}  // namespace

SdlEventPump::SdlEventPump() {
    // Touches arrive as fingers; SDL's copies of them as mouse events would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Remembers whether the start succeeded, because SDL counts starts and stops of a subsystem
    // and the destructor may only undo its own.
    _ownsEvents = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    // A worker's wake-up is an event of its own that ends a wait and is otherwise ignored.
    if (_ownsEvents) {
        Uint32 wakeEvent = SDL_RegisterEvents(1);
        // SDL returns this value when it has no event numbers left; then no waker is set.
        if (wakeEvent != static_cast<Uint32>(-1))
            FramePacing::SetWaker([wakeEvent] {
                // The waker captures just the event number, not this object. SDL_PushEvent copies
                // the event and may be called from another thread, so a local one is enough.
                SDL_Event event{};
                event.type = wakeEvent;
                SDL_PushEvent(&event);
            });
    }
}

SdlEventPump::~SdlEventPump() {
    // The waker goes first, so that no wake-up is pushed once the events subsystem has been
    // released.
    FramePacing::SetWaker(nullptr);
    if (_ownsEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEventPump::Wait(double seconds) {
    if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS) || seconds <= 0) return;
    // Rounds up, since a wait of 0.0004 seconds would otherwise become 0 milliseconds and return
    // at once, making the loop spin. The cap of one hour keeps the conversion to int in range.
    int milliseconds = seconds > 3600 ? 3600 * 1000 : static_cast<int>(std::ceil(seconds * 1000));
    // With a null event SDL leaves what arrived in its queue, where Poll finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool SdlEventPump::Poll() {
    if (!(SDL_WasInit(SDL_INIT_EVENTS) & SDL_INIT_EVENTS)) return !_quit;
    SDL_Event event;
    _lastPollEvents = 0;
    while (SDL_PollEvent(&event)) {
        HandleEvent(&event);
        // Counts every event taken from SDL, including wake-ups and others that HandleEvent
        // ignores.
        ++_lastPollEvents;
    }
    return !_quit;
}

// With a window 800 points wide and a screen of 1600 pixels, x = 100 becomes 200. An unknown
// window leaves the position unscaled.
Vector2 SdlEventPump::WindowToPixels(std::uint32_t windowId, int x, int y) const {
    // Windows report points; the screen is measured in drawable pixels (they differ on high-DPI).
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    float sx = w > 0 ? static_cast<float>(Screen::Width()) / w : 1.f;
    float sy = h > 0 ? static_cast<float>(Screen::Height()) / h : 1.f;
    return {x * sx, y * sy};
}

void SdlEventPump::StartPinch(Vector2 centre, float radius) {
    _pinching = true;
    _pinchCentre = centre;
    _pinchRadius = radius;
    Input::QueueFingerDown(PinchFingerA, centre - Vector2{radius, 0});
    Input::QueueFingerDown(PinchFingerB, centre + Vector2{radius, 0});
}

void SdlEventPump::MovePinch(float radius) {
    _pinchRadius = radius;
    Input::QueueFingerMove(PinchFingerA, _pinchCentre - Vector2{radius, 0});
    Input::QueueFingerMove(PinchFingerB, _pinchCentre + Vector2{radius, 0});
}

// Lifts the fingers where the last move left them, which is why MovePinch stores the radius. Does
// nothing without a pinch, so a stray button release is harmless.
void SdlEventPump::EndPinch() {
    if (!_pinching) return;
    _pinching = false;
    Input::QueueFingerUp(PinchFingerA, _pinchCentre - Vector2{_pinchRadius, 0});
    Input::QueueFingerUp(PinchFingerB, _pinchCentre + Vector2{_pinchRadius, 0});
}

void SdlEventPump::HandleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_KEYDOWN: {
            Key key;
            // Repeats from a held key are skipped, so one press queues one key.
            if (!e.key.repeat && TranslateKey(e.key.keysym.sym, key)) Input::QueueKeyDown(key);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Mixes in the touch device's id, as finger ids from two devices could be equal. The
            // result is only a lookup key; Input gets the small id chosen below.
            std::int64_t sdlId = static_cast<std::int64_t>(e.tfinger.fingerId) ^ (static_cast<std::int64_t>(e.tfinger.touchId) << 20);
            // SDL gives touch positions as fractions from 0 to 1, hence the scaling by the screen
            // size.
            Vector2 pixel{e.tfinger.x * Screen::Width(), e.tfinger.y * Screen::Height()};
            if (e.type == SDL_FINGERDOWN) {
                int id = Input::FreeFingerId(1);
                _fingerIds[sdlId] = id;
                Input::QueueFingerDown(id, pixel);
                break;
            }
            auto it = _fingerIds.find(sdlId);
            if (it == _fingerIds.end()) break;
            if (e.type == SDL_FINGERMOTION) {
                Input::QueueFingerMove(it->second, pixel);
            } else {
                Input::QueueFingerUp(it->second, pixel);
                _fingerIds.erase(it);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _lastMousePixel = WindowToPixels(e.button.windowID, e.button.x, e.button.y);
            // Ctrl matters only at the press; letting go of it during the drag does not end the
            // pinch.
            if (SDL_GetModState() & KMOD_CTRL) {
                _pinchPressPoint = _lastMousePixel;
                StartPinch(_lastMousePixel, PinchRadiusPixels);
            } else {
                _mouseDown = true;
                Input::QueueFingerDown(MouseFingerId, _lastMousePixel);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Kept up to date even with no button down, because the wheel takes this position as
            // its centre.
            _lastMousePixel = WindowToPixels(e.motion.windowID, e.motion.x, e.motion.y);
            if (_pinching && !_mouseDown) {
                // Dragging up spreads the fingers, dragging down brings them together.
                float rise = _pinchPressPoint.y - _lastMousePixel.y;
                // The exponential makes equal drags scale equally: 300 pixels up gives a radius of
                // about 326, 300 down about 44. The floor of 4 keeps the two fingers from meeting.
                MovePinch(std::max(4.f, PinchRadiusPixels * std::exp(rise / 300.f)));
            } else if (_mouseDown) {
                Input::QueueFingerMove(MouseFingerId, _lastMousePixel);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _lastMousePixel = WindowToPixels(e.button.windowID, e.button.x, e.button.y);
            if (_mouseDown) {
                _mouseDown = false;
                Input::QueueFingerUp(MouseFingerId, _lastMousePixel);
            } else {
                EndPinch();
            }
            break;
        case SDL_MOUSEWHEEL: {
            // The wheel is ignored during a press or a pinch, so it can't restart pinch fingers
            // that are already down.
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0 || _pinching || _mouseDown) break;
            // One wheel step is a short pinch around the pointer: down, spread or close, up.
            float factor = std::pow(WheelZoomStep, static_cast<float>(e.wheel.y));
            StartPinch(_lastMousePixel, PinchRadiusPixels);
            // The barriers spread the gesture over frames. Without them the move and the up would
            // be handled in the same frame, and the fingers would go from began to ended without
            // ever showing moved.
            Input::QueueFrameBarrier();
            MovePinch(PinchRadiusPixels * factor);
            Input::QueueFrameBarrier();
            EndPinch();
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may go to another window, so held fingers end here. They are
                // cancelled rather than lifted, so the game can tell this from a real release.
                if (_mouseDown) Input::QueueFingerCancel(MouseFingerId);
                _mouseDown = false;
                if (_pinching) {
                    Input::QueueFingerCancel(PinchFingerA);
                    Input::QueueFingerCancel(PinchFingerB);
                    _pinching = false;
                }
            }
            break;
        default: break;
    }
}

}  // namespace engine
