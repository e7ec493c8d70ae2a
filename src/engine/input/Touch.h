// One finger on the screen as the frame sees it: its identifier, what it did this frame, where it
// is in pixels and in canvas units, and how far it moved since the previous frame. The mouse is
// reported as a finger too, so the game handles one kind of pointer.
#pragma once

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Pixels with the origin at the bottom-left of the screen, y up.
    Vector2 position;
    // Pixels moved since the previous frame.
    Vector2 deltaPosition;
    // The same point in canvas units (origin bottom-left, 1125 units across the screen).
    Vector2 worldPosition;
    Vector2 worldDelta;
    // Seconds of frame time since the finger went down.
    float duration = 0;
};

const char* ToString(TouchPhase phase);

}  // namespace engine
