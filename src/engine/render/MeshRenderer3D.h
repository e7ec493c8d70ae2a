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
#include "engine/render/Renderer.h"

namespace engine {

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
    // What the last Draw sent to the renderer.
    const Mesh& LastDrawn() const { return _buffers.drawn; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Kept from frame to frame so that drawing allocates nothing; a copy starts empty.
    struct Buffers {
        Buffers() = default;
        Buffers(const Buffers&) {}
        Buffers& operator=(const Buffers&) { return *this; }
        std::vector<Vector2> projected;
        std::vector<int> drawnIndex;  // per mesh vertex: its index in drawn, or -1
        Mesh drawn;
    };
    Buffers _buffers;
};

}  // namespace engine
