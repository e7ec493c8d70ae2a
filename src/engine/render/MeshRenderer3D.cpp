#include "engine/render/MeshRenderer3D.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/View3D.h"

namespace engine {
namespace {
std::vector<MeshRenderer3D*>& Registry() {
    static std::vector<MeshRenderer3D*> renderers;
    return renderers;
}
}  // namespace

MeshRenderer3D::~MeshRenderer3D() { std::erase(Registry(), this); }

void MeshRenderer3D::OnEnable() { Registry().push_back(this); }

void MeshRenderer3D::OnDisable() { std::erase(Registry(), this); }

const std::vector<MeshRenderer3D*>& MeshRenderer3D::All() { return Registry(); }

bool MeshRenderer3D::WorldBounds(Vector3& centre, float& radius) const {
    if (!mesh) return false;
    Matrix4x4 toWorld = Transform().LocalToWorld();
    centre = toWorld.MultiplyPoint(mesh->boundsCentre);
    radius = mesh->boundsRadius * MaxScale(toWorld);
    return true;
}

void MeshRenderer3D::Draw(Renderer& renderer, const View3D& view) {
    Mesh& drawn = _buffers.drawn;
    drawn.vertices.clear();
    drawn.indices.clear();
    if (!mesh) return;
    const Mesh3D& source = *mesh;
    const std::size_t vertexCount = source.positions.size();
    if (vertexCount == 0) return;

    // Every palette entry's final colour once, so a vertex costs a table look-up.
    Color colours[256];
    const bool numbered = source.paletteIndices.size() >= vertexCount;
    const int entries = numbered ? 256 : 1;
    const float alpha = view.alpha;
    for (int i = 0; i < entries; ++i) {
        Color c = (palette ? (*palette)[static_cast<std::size_t>(i)] : Color::White()) * color;
        colours[i] = {c.r + (overlay.r - c.r) * overlay.a, c.g + (overlay.g - c.g) * overlay.a,
                      c.b + (overlay.b - c.b) * overlay.a, c.a * alpha};
    }

    const Projector projector = view.For(Transform().LocalToWorld());
    std::vector<Vector2>& projected = _buffers.projected;
    projected.resize(vertexCount);
    const Vector3* positions = source.positions.data();
    for (std::size_t i = 0; i < vertexCount; ++i) projected[i] = projector.Project(positions[i]);

    std::vector<int>& drawnIndex = _buffers.drawnIndex;
    drawnIndex.assign(vertexCount, -1);
    const float left = view.visible.x, right = view.visible.x + view.visible.width;
    const float bottom = view.visible.y, top = view.visible.y + view.visible.height;
    const std::uint8_t* numbers = numbered ? source.paletteIndices.data() : nullptr;
    const std::uint32_t* indices = source.indices.data();
    const std::size_t indexCount = source.indices.size() - source.indices.size() % 3;
    const Vector2* p = projected.data();
    for (std::size_t t = 0; t < indexCount; t += 3) {
        const std::uint32_t i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        const Vector2 a = p[i0], b = p[i1], c = p[i2];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // NaN (a corner before the near plane) fails both tests.
        if (cullBackFaces ? !(area > 0) : std::isnan(area)) continue;
        if ((a.x < left && b.x < left && c.x < left) || (a.x > right && b.x > right && c.x > right) ||
            (a.y < bottom && b.y < bottom && c.y < bottom) || (a.y > top && b.y > top && c.y > top))
            continue;
        for (std::uint32_t v : {i0, i1, i2}) {
            int& at = drawnIndex[v];
            if (at < 0) {
                at = static_cast<int>(drawn.vertices.size());
                drawn.vertices.push_back({p[v], colours[numbers ? numbers[v] : 0], {}});
            }
            drawn.indices.push_back(at);
        }
    }
    if (!drawn.Empty()) renderer.DrawMesh(drawn);
}

}  // namespace engine
