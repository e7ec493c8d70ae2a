/*
 * Walks each active canvas's object tree, gathers the graphics under a point in drawing order, and
 * reverses them so the front-most comes first. RaycastAll visits the canvases from last to first
 * and appends their hits to one shared list.
 */
#include "engine/ui/Raycaster.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

// Collects graphics in drawing order (the drawer's walk), back to front.
void Collect(const Object& object, bool isRoot, Vector2 point, std::vector<RaycastResult>& drawn) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.ActiveSelf()) return;
    // An enabled nested canvas gets its own cast; walking it here too would report its graphics
    // twice.
    if (!isRoot)
        if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->Enabled()) return;
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->Enabled() || !graphic->RaycastTarget()) continue;
        if (!graphic->HitTest(point)) continue;
        if (!Raycaster::PassesMasks(object, point)) continue;
        if (!CanvasGroup::AllowsRaycasts(object)) continue;
        RaycastResult hit;
        hit.graphic = graphic;
        hit.object = &graphic->GetObject();
        hit.worldPoint = point;
        drawn.push_back(hit);
    }
    // Children come after the object's own graphics because they are drawn over them.
    for (int i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), false, point, drawn);
}

}  // namespace

bool Raycaster::PassesMasks(const Object& object, Vector2 worldPoint) {
    for (const Object* o = &object; o; o = o->Parent()) {
        const Mask* mask = o->GetComponent<Mask>();
        if (mask && mask->Enabled() && !mask->Contains(worldPoint)) return false;
    }
    return true;
}

void Raycaster::RaycastCanvas(Canvas& canvas, Vector2 worldPoint, std::vector<RaycastResult>& hits) {
    if (!canvas.IsActiveAndEnabled() || !canvas.RaycasterEnabled()) return;
    std::vector<RaycastResult> drawn;
    Collect(canvas.GetObject(), true, worldPoint, drawn);
    // If a1 then a2 are drawn, the hits become a2, a1.
    std::reverse(drawn.begin(), drawn.end());
    hits.insert(hits.end(), drawn.begin(), drawn.end());
}

std::vector<RaycastResult> Raycaster::RaycastAll(Vector2 worldPoint) {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) RaycastCanvas(**it, worldPoint, hits);
    // Depth counts across all canvases, so 0 is the front-most hit overall.
    for (std::size_t i = 0; i < hits.size(); ++i) hits[i].depth = static_cast<int>(i);
    return hits;
}

}  // namespace engine::ui
