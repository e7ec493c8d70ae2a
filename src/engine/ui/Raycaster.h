// Finds what lies under a point of the screen: every graphic of every canvas that takes touches,
// front to back in the order they are drawn, honouring touch targets, picture alpha, masks of
// ancestors, canvases whose ray caster is off and canvas groups that block touches.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Canvas;

class Raycaster {
public:
    // Every hit at a point in canvas units, the front-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 worldPoint);
    // The hits of one canvas, front-most first (nested canvases are cast on their own).
    static void RaycastCanvas(Canvas& canvas, Vector2 worldPoint, std::vector<RaycastResult>& hits);
    // Whether every enabled mask above (and on) the object lets the point through.
    static bool PassesMasks(const Object& object, Vector2 worldPoint);
};

}  // namespace engine::ui
