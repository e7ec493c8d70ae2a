// What one finger did, as the event system tells the elements it touches: where it is and where
// it went down (canvas units), which elements it pressed and drags, and whether it is dragging.
// The same record travels through a whole gesture, so a handler can forward it to another one.
#pragma once

#include "engine/Math.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    Object* object = nullptr;
    int depth = 0;        // 0 is the front-most hit
    Vector2 worldPoint;
};

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;        // canvas units, origin bottom-left
    Vector2 delta;           // canvas units moved since the previous frame
    Vector2 pressPosition;   // where the finger went down
    Vector2 pixelPosition;   // pixels, origin bottom-left
    Vector2 pixelPressPosition;
    double clickTime = 0;    // unscaled time of the last click
    int clickCount = 0;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Object* pointerEnter = nullptr;   // the front-most element under the finger
    Object* pointerPress = nullptr;   // the element that took the press
    Object* rawPointerPress = nullptr;
    Object* pointerDrag = nullptr;    // the element that receives the drag
    bool eligibleForClick = false;
    bool dragging = false;
    // Set by a handler that took care of the event; forwarding code reads it.
    bool used = false;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine::ui
