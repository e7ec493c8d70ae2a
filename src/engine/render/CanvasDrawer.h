// Walks a canvas's tree and draws it: hierarchy order depth first (later siblings in front),
// active objects and enabled graphics only, canvas-group alpha multiplied down the tree and
// masks clipping their sub-trees.
#pragma once

namespace engine {
class Renderer;
class Object;
}  // namespace engine

namespace engine::ui {
class Canvas;
}

namespace engine {

class CanvasDrawer {
public:
    // Every active canvas in sorting order.
    static void DrawAll(Renderer& renderer);
    static void DrawCanvas(Renderer& renderer, ui::Canvas& canvas);
    // One sub-tree, with the renderer's current unit scale.
    static void DrawSubtree(Renderer& renderer, const Object& root);
};

}  // namespace engine
