/*
 * Finds whether, and how near, a touch point lies to a graphic, and sends a graphic's meshes to
 * the renderer with fades and effects applied. HitDistance samples points through the virtual
 * HitTest, so a subclass that narrows HitTest, as Image does with pixel alpha, narrows the
 * distance search too. DrawMeshes takes meshes already in canvas units and reads the sub-tree
 * alpha from the renderer, which must hold it by then.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"

namespace engine::ui {

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vector2 worldPoint) const {
    const engine::Transform& t = GetObject().Transform();
    Vector3 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    return t.LocalRect().Contains(local.XY());
}

// Returns 0 on a direct hit and -1 when nothing is near enough, so callers must test the sign
// before comparing distances.
float Graphic::HitDistance(Vector2 worldPoint, float maxDistance, const Rect* area) const {
    auto hits = [this, area](Vector2 p) { return (!area || area->Contains(p)) && HitTest(p); };
    if (hits(worldPoint)) return 0;
    if (maxDistance <= 0) return -1;
    Vector2 corners[4];
    WorldCorners(GetObject().Transform().LocalRect(), corners);
    // The box is axis-aligned, so around a rotated graphic it also holds points that miss; hits()
    // sorts those out.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    if (area) {
        low = {std::max(low.x, area->x), std::max(low.y, area->y)};
        high = {std::min(high.x, area->x + area->width), std::min(high.y, area->y + area->height)};
        if (low.x > high.x || low.y > high.y) return -1;
    }
    // The box's nearest point first: a box farther than the distance holds no nearer point.
    Vector2 nearest{std::clamp(worldPoint.x, low.x, high.x), std::clamp(worldPoint.y, low.y, high.y)};
    if (Vector2::Distance(nearest, worldPoint) > maxDistance) return -1;
    float size = std::min(high.x - low.x, high.y - low.y);
    float step = std::max(maxDistance / 40.f, 1e-4f);
    // With maxDistance 80 the step is 2, but a graphic 3 units thin brings it down to 1, so that
    // samples do not step over it. A zero size is left out because a zero step would never end the
    // loops.
    if (size > 0) step = std::min(step, size / 3.f);
    float best = -1;
    if (hits(nearest)) best = Vector2::Distance(nearest, worldPoint);
    // Only the part of the disc's grid that lies inside the box.
    float x0 = std::max(low.x, worldPoint.x - maxDistance), x1 = std::min(high.x, worldPoint.x + maxDistance);
    float y0 = std::max(low.y, worldPoint.y - maxDistance), y1 = std::min(high.y, worldPoint.y + maxDistance);
    for (float y = y0 + step / 2; y < y1; y += step)
        for (float x = x0 + step / 2; x < x1; x += step) {
            Vector2 p{x, y};
            float d = Vector2::Distance(p, worldPoint);
            // Points no nearer than the best so far are dropped before hits(), which may have to
            // look up pixels.
            if (d > maxDistance || (best >= 0 && d >= best)) continue;
            if (hits(p)) best = d;
        }
    return best;
}

void Graphic::WorldCorners(Rect local, Vector2 (&corners)[4]) const {
    Matrix4x4 m = GetObject().Transform().LocalToWorld();
    corners[0] = m.MultiplyPoint({local.x, local.y, 0}).XY();
    corners[1] = m.MultiplyPoint({local.x, local.y + local.height, 0}).XY();
    corners[2] = m.MultiplyPoint({local.x + local.width, local.y + local.height, 0}).XY();
    corners[3] = m.MultiplyPoint({local.x + local.width, local.y, 0}).XY();
}

void Graphic::DrawMeshes(Renderer& renderer, std::vector<Mesh>& meshes) const {
    // Rows of a long scrolled grid sit outside their viewport's clip most of the time.
    std::erase_if(meshes, [&renderer](const Mesh& mesh) { return renderer.IsClippedAway(mesh); });
    float alpha = renderer.Alpha();
    // Effects go first so they lie behind, and because the loop below multiplies the alpha into
    // the caller's meshes: copies taken after it would fade twice. Tint alpha 0.5, sub-tree alpha
    // 0.5 and vertex alpha 0.8 give 0.2.
    for (Outline* effect : GetObject().GetComponents<Outline>()) {
        if (!effect->Enabled()) continue;
        Color tint = effect->EffectColor();
        for (int copy = 0; copy < effect->CopyCount(); ++copy) {
            Vector2 offset = effect->CopyOffset(copy);
            for (const Mesh& mesh : meshes) {
                Mesh shifted = mesh;
                for (Vertex& v : shifted.vertices) {
                    v.position += offset;
                    float a = tint.a * alpha * (effect->UseGraphicAlpha() ? v.color.a : 1.f);
                    v.color = tint.WithAlpha(a);
                }
                renderer.DrawMesh(shifted);
            }
        }
    }
    for (Mesh& mesh : meshes) {
        if (alpha < 1)
            for (Vertex& v : mesh.vertices) v.color.a *= alpha;
        renderer.DrawMesh(mesh);
    }
}

}  // namespace engine::ui
