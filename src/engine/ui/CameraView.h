// Shows a camera that has no target texture on a canvas: the camera draws its 3D view into this
// graphic's rectangle, clipped by the masks above it and faded with its canvas groups. It also
// turns a touch on the rectangle into the camera's ray.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class CameraView : public Cloneable<CameraView, Graphic> {
public:
    Camera* camera = nullptr;

    // The ray through a point in canvas units; false when the point lies outside the rectangle.
    bool WorldPointToRay(Vector2 worldPoint, Ray& ray) const;

    void Draw(Renderer& renderer) override;
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace engine::ui
