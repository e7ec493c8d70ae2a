// The touches and keys of the current frame. Back ends and tests queue raw events (a finger went
// down, moved, went up; a key went down); once per frame, before the scene updates, the frame loop
// calls NewFrame, which turns the queue into this frame's touches with their phases. Injected
// touches for scenario scripts and tests go through the same queue as the device's.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // This frame's touches, in the order the fingers went down.
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // Whether the key went down during this frame.
    static bool GetKeyDown(Key key);
    static bool AnyKeyDown();
    // Frame seconds since the last frame with a finger down or a key (0 in such a frame): how long
    // the player has left the game alone.
    static double SecondsWithoutInput();

    // Raw events, positions in pixels with the origin at the top-left (as windows report them).
    static void QueueFingerDown(int fingerId, Vector2 pixelTopLeft);
    static void QueueFingerMove(int fingerId, Vector2 pixelTopLeft);
    static void QueueFingerUp(int fingerId, Vector2 pixelTopLeft);
    static void QueueFingerCancel(int fingerId);
    static void QueueKeyDown(Key key);
    // Events queued after a barrier are seen one frame later than those before it.
    static void QueueFrameBarrier();

    // Injection in canvas units (origin bottom-left), converted with the current screen scale.
    static void InjectTouchDown(int fingerId, Vector2 worldPoint);
    static void InjectTouchMove(int fingerId, Vector2 worldPoint);
    static void InjectTouchUp(int fingerId, Vector2 worldPoint);
    static void InjectKeyPress(Key key) { QueueKeyDown(key); }

    // Turns the queued events into this frame's touches and keys; called once per frame.
    static void NewFrame(float frameSeconds);
    // Forgets every finger, key and queued event.
    static void Reset();

    // Canvas units per pixel conversions for the current engine::Screen.
    static float UnitsPerPixel();
    static Vector2 PixelToWorld(Vector2 pixelTopLeft);
    static Vector2 WorldToPixel(Vector2 worldPoint);

    // A finger identifier not used by any finger that is down or queued.
    static int FreeFingerId(int from = 1);
};

}  // namespace engine
