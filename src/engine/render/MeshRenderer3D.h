// Draws a Mesh3D for the cameras: each vertex takes its colour from the palette by its number,
// multiplied by color and then blended towards overlay by overlay's alpha (a dimming veil).
// Triangles that turn their back to the camera are not drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;
struct Mesh3D;
struct View3D;

using Palette = std::array<Color, 256>;

class MeshRenderer3D : public Cloneable<MeshRenderer3D, Component> {
public:
    std::shared_ptr<const Mesh3D> mesh;
    std::shared_ptr<const Palette> palette;  // null: every vertex is white
    Color color = Color::White();
    Color overlay = Color::Clear();
    bool cullBackFaces = true;
    int sortingOrder = 0;  // lower draws first
    int layer = 0;         // 0 … 31; drawn by the cameras whose cullingMask has this bit

    ~MeshRenderer3D() override;
    static const std::vector<MeshRenderer3D*>& All();

    // Called by Camera::Render: projects, culls and draws the mesh as that camera sees it.
    void Draw(Renderer& renderer, const View3D& view);
    // The mesh's bounding sphere in world units; false without a mesh.
    bool WorldBounds(Vector3& centre, float& radius) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
