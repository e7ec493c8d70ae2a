// Draws Polylines3D for the cameras as strips of a constant width in pixels, whatever the
// distance, so that lines stay crisp at every zoom. Colours come from a small palette by each
// line's number, multiplied by color.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;
struct Polylines3D;
struct View3D;

class PolylineRenderer3D : public Cloneable<PolylineRenderer3D, Component> {
public:
    std::shared_ptr<const Polylines3D> lines;
    std::vector<Color> palette;  // by Line::paletteIndex; missing entries draw white
    Color color = Color::White();
    float widthPixels = 1.5f;
    int sortingOrder = 0;
    int layer = 0;  // as MeshRenderer3D::layer

    ~PolylineRenderer3D() override;
    static const std::vector<PolylineRenderer3D*>& All();

    // Called by Camera::Render: projects the lines and draws their visible stretches.
    void Draw(Renderer& renderer, const View3D& view);
    bool WorldBounds(Vector3& centre, float& radius) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
