// The base of everything a canvas draws (images, raw images, texts): a colour multiplier with
// alpha and whether it is a target for touches. Touch hits are tested in the canvas's units
// against the rectangle, and for pictures also against the pixel alpha (see Image).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {
class Renderer;
struct Mesh;
}

namespace engine::ui {

class Canvas;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // The tint a button's state lays over the colour (see Selectable). It is kept apart, so fades
    // and colours the game sets on a button never take the tint in and darken it for good.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // What is drawn: the colour times the tint.
    Color DrawnColor() const { return _color * _tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The canvas this graphic draws on: the nearest Canvas above it, or null.
    Canvas* GetCanvas() const;

    // Whether a point in world (canvas) units hits this graphic for touches. The default tests the
    // rectangle, rotation and scale included; pictures also test their alpha.
    virtual bool HitTest(Vector2 worldPoint) const;
    // How far the nearest point that takes touches lies from a point, in world units, looked
    // for within maxDistance; negative when there is none that close. Found by sampling the disc
    // on a grid fine enough for the graphic's size, so it is exact to about a fortieth of the
    // distance (or a third of the graphic, whichever is finer). With an area (world units), only
    // points inside it count.
    float HitDistance(Vector2 worldPoint, float maxDistance, const Rect* area = nullptr) const;

    // Draws the graphic with its accumulated alpha (canvas-group and parent fades).
    virtual void Draw(Renderer& renderer) = 0;

protected:
    // Draws the meshes with the sub-tree alpha applied and the object's effects (Outline, Shadow)
    // drawn behind them.
    void DrawMeshes(Renderer& renderer, std::vector<Mesh>& meshes) const;
    // The object's rectangle corners in canvas units (bottom-left, top-left, top-right, bottom-right)
    // for a rectangle given in local units.
    void WorldCorners(Rect local, Vector2 (&corners)[4]) const;

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine::ui
