/*
 * Maps between a canvas rectangle and a camera's view: Draw passes the rectangle on for rendering,
 * and WorldPointToRay turns a point in it into a viewport position, both using the same bounds.
 */
#include "engine/ui/CameraView.h"

#include "engine/Object.h"
#include "engine/render/Renderer.h"

namespace engine::ui {
namespace {
// The rectangle's extent in canvas units; camera views are not rotated.
Rect Bounds(const Vector2 (&corners)[4]) {
    // Corners 0 and 2 must be the lower left and upper right ones.
    Vector2 low = corners[0], high = corners[2];
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
}  // namespace

bool CameraView::WorldPointToRay(Vector2 worldPoint, Ray& ray) const {
    if (!camera) return false;
    Vector2 corners[4];
    WorldCorners(GetObject().Transform().LocalRect(), corners);
    Rect rect = Bounds(corners);
    // An empty rectangle is refused before its size is used as a divisor below.
    if (!(rect.width > 0 && rect.height > 0) || !rect.Contains(worldPoint)) return false;
    Vector2 viewport{(worldPoint.x - rect.x) / rect.width, (worldPoint.y - rect.y) / rect.height};
    ray = camera->ViewportPointToRay(viewport, rect.width / rect.height);
    return true;
}

void CameraView::RemapReferences(const CloneMap& map) {
    Graphic::RemapReferences(map);
    map.RemapInPlace(camera);
}

void CameraView::Draw(Renderer& renderer) {
    if (!camera || !camera->IsActiveAndEnabled()) return;
    Vector2 corners[4];
    WorldCorners(GetObject().Transform().LocalRect(), corners);
    camera->Render(renderer, Bounds(corners), renderer.Alpha() * DrawnColor().a);
}

}  // namespace engine::ui
