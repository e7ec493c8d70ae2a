/*
 * Draws canvases by walking their object trees depth first. DrawAll visits the active canvases,
 * DrawCanvas refreshes each one's rectangle and sets the unit scale, and DrawObject then draws an
 * object's graphics before its children. Alpha and clip live on the renderer's stacks, so each
 * push must be matched by a pop before the object is left. DrawSubtree sets no scale itself and
 * uses the renderer's current one.
 */
#include "engine/render/CanvasDrawer.h"

#include "engine/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {
void DrawObject(Renderer& renderer, const Object& object, bool isRoot) {
    if (!object.ActiveSelf()) return;
    // A nested canvas draws on its own, in its own sorting order.
    if (!isRoot) {
        // The root is exempt, or a canvas would skip itself and draw nothing. A disabled nested
        // canvas is drawn as part of its parent.
        if (auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) return;
    }
    bool pushedAlpha = false;
    if (auto* group = object.GetComponent<ui::CanvasGroup>(); group && group->Enabled()) {
        float alpha = group->Alpha();
        // Cancels the inherited alpha in advance: under a parent at 0.5, a group at 0.8 pushes
        // 1.6, and 0.5 times 1.6 is 0.8.
        if (group->IgnoreParentGroups() && renderer.Alpha() > 0) alpha /= renderer.Alpha();
        renderer.PushAlpha(alpha);
        pushedAlpha = true;
    }
    if (renderer.Alpha() > 0) {
        const ui::Mask* mask = object.GetComponent<ui::Mask>();
        bool masking = mask && mask->Enabled();
        bool drawOwn = !masking || mask->ShowMaskGraphic();
        if (drawOwn)
            for (ui::Graphic* graphic : object.GetComponents<ui::Graphic>())
                if (graphic->Enabled()) graphic->Draw(renderer);
        // Pushed after the mask's own graphics, so the clip applies to the children alone.
        if (masking) renderer.PushClip(mask->WorldClipRect());
        for (int i = 0; i < object.ChildCount(); ++i) DrawObject(renderer, *object.Child(i), false);
        if (masking) renderer.PopClip();
    }
    if (pushedAlpha) renderer.PopAlpha();
}
}  // namespace

void CanvasDrawer::DrawAll(Renderer& renderer) {
    for (ui::Canvas* canvas : ui::Canvas::ActiveCanvases()) DrawCanvas(renderer, *canvas);
}

void CanvasDrawer::DrawCanvas(Renderer& renderer, ui::Canvas& canvas) {
    canvas.RefreshRect();
    renderer.SetUnitScale(canvas.ScaleFactorFor(renderer.PixelSize()));
    DrawSubtree(renderer, canvas.GetObject());
}

void CanvasDrawer::DrawSubtree(Renderer& renderer, const Object& root) {
    DrawObject(renderer, root, true);
}

}  // namespace engine
