/*
 * Turns a graphic's geometry and hit tests between its local rectangle and canvas units, and sends
 * its finished meshes to the renderer. DrawMeshes is the last step for derived graphics: it drops
 * clipped meshes, draws the effect copies, then the graphic itself, so the graphic lies on top. It
 * works on the caller's vector.
 */
#include "engine/ui/Graphic.h"

#include <vector>

#include "engine/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"

namespace engine::ui {

Canvas* Graphic::GetCanvas() const { return GetObject().GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vector2 worldPoint) const {
    // The point goes into local space rather than the rectangle into the world, so a rotated
    // rectangle is still tested exactly.
    const engine::Transform& t = GetObject().Transform();
    Vector3 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    return t.LocalRect().Contains(local.XY());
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
    for (Outline* effect : GetObject().GetComponents<Outline>()) {
        if (!effect->Enabled()) continue;
        Color tint = effect->EffectColor();
        for (int copy = 0; copy < effect->CopyCount(); ++copy) {
            Vector2 offset = effect->CopyOffset(copy);
            for (const Mesh& mesh : meshes) {
                // The copy keeps the source mesh unshifted and in its own colours for the next
                // copies and the final draw.
                Mesh shifted = mesh;
                for (Vertex& v : shifted.vertices) {
                    v.position += offset;
                    // A tint alpha of 0.5, a sub-tree alpha of 0.5 and a vertex alpha of 0.8 give
                    // 0.2.
                    float a = tint.a * alpha * (effect->UseGraphicAlpha() ? v.color.a : 1.f);
                    v.color = tint.WithAlpha(a);
                }
                renderer.DrawMesh(shifted);
            }
        }
    }
    for (Mesh& mesh : meshes) {
        // This changes the caller's vertices, so it must follow the effect loop, which would
        // otherwise apply the sub-tree alpha twice.
        if (alpha < 1)
            for (Vertex& v : mesh.vertices) v.color.a *= alpha;
        renderer.DrawMesh(mesh);
    }
}

}  // namespace engine::ui
