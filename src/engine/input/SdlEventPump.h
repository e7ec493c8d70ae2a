// Reads the window system's events once per frame and hands them to Input: fingers of a touch
// screen, the mouse as one more finger, the mouse wheel and a ctrl-drag as a two-finger pinch
// (a desktop has no second finger), and keys, with the device's back key arriving as Escape.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Math.h"

namespace engine {

class SdlEventPump {
public:
    // The finger the mouse plays; pinch fingers of the desktop follow it.
    static constexpr int MouseFingerId = 0;
    static constexpr int PinchFingerA = 100;
    static constexpr int PinchFingerB = 101;

    SdlEventPump();
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;
    // Drains the event queue; false once the window was closed or the program asked to quit.
    bool Poll();
    // Sleeps until an event arrives (it stays queued for Poll), a wake-up or the seconds pass.
    void Wait(double seconds);
    bool QuitRequested() const { return _quit; }
    // Events the last Poll read, of any kind.
    int LastPollEvents() const { return _lastPollEvents; }

private:
    void HandleEvent(const void* event);
    Vector2 WindowToPixels(std::uint32_t windowId, int x, int y) const;
    void StartPinch(Vector2 centre, float radius);
    void MovePinch(float radius);
    void EndPinch();

    bool _ownsEvents = false;
    bool _quit = false;
    int _lastPollEvents = 0;
    bool _mouseDown = false;
    bool _pinching = false;
    Vector2 _pinchCentre;
    float _pinchRadius = 0;
    Vector2 _pinchPressPoint;
    Vector2 _lastMousePixel;
    std::unordered_map<std::int64_t, int> _fingerIds;
};

}  // namespace engine
