#include "engine/render/MeshRenderer3D.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/Renderer.h"
#include "engine/render/View3D.h"
#include "engine/render/WorkSplitter.h"

namespace engine {
namespace {
std::vector<MeshRenderer3D*>& Registry() {
    static std::vector<MeshRenderer3D*> renderers;
    return renderers;
}

// One set of buffers for every renderer: they draw one after another, the renderer takes each
// mesh at once, and the buffers keep their size from frame to frame.
struct Buffers {
    std::vector<Vector2> projected;
    std::vector<std::uint32_t> projectedIn;  // per mesh vertex: the drawing that projected it
    std::uint32_t drawing = 0;
    std::vector<std::uint8_t> tests;  // per cluster
    std::vector<int> drawnIndex;  // per mesh vertex: its index in drawn, or -1
    Mesh drawn;
    // A large mesh is culled in parts on several threads, each into its own mesh.
    struct Part {
        std::vector<int> drawnIndex;
        Mesh drawn;
    };
    std::vector<Part> parts;
};

// Below this many triangles to look at, splitting the work costs more than it saves.
constexpr std::size_t ParallelTriangles = 16384;
Buffers& Shared() {
    static Buffers buffers;
    return buffers;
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

namespace {
struct Emitter {
    const Vector2* projected;
    const std::uint8_t* numbers;  // null: every vertex takes entry 0
    const Color* colours;
    int* drawnIndex;
    float left, right, bottom, top;
    Mesh* drawn;

    enum class Test : std::uint8_t { None, Shown, FacingAndShown };

    // Triangles [first, end) of indices that face the camera (FacingAndShown) and may show in the
    // visible rectangle (Shown), or all of them (None: a cluster known to pass); each vertex is
    // sent once.
    template <Test test>
    void Triangles(const std::uint32_t* indices, std::size_t first, std::size_t end) const {
        std::vector<Vertex>& vertices = drawn->vertices;
        std::vector<int>& out = drawn->indices;
        for (std::size_t t = first; t < end; ++t) {
            const std::uint32_t i0 = indices[3 * t], i1 = indices[3 * t + 1], i2 = indices[3 * t + 2];
            if constexpr (test != Test::None) {
                const Vector2 a = projected[i0], b = projected[i1], c = projected[i2];
                const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                // NaN (a corner before the near plane) fails both tests.
                if (test == Test::FacingAndShown ? !(area > 0) : std::isnan(area)) continue;
                if ((a.x < left && b.x < left && c.x < left) || (a.x > right && b.x > right && c.x > right) ||
                    (a.y < bottom && b.y < bottom && c.y < bottom) || (a.y > top && b.y > top && c.y > top))
                    continue;
            }
            for (std::uint32_t v : {i0, i1, i2}) {
                int at = drawnIndex[v];
                if (at < 0) {
                    at = static_cast<int>(vertices.size());
                    drawnIndex[v] = at;
                    vertices.push_back({projected[v], colours[numbers ? numbers[v] : 0], {}});
                }
                out.push_back(at);
            }
        }
    }
};

// The same work as the single-threaded path for a mesh whose shown clusters are many: every vertex
// projected in ranges, then the clusters culled and emitted in contiguous parts, each part into
// its own mesh with its own vertex numbering. Front faces of one mesh never overlap, so the parts
// may be drawn in any order.
void DrawInParts(Renderer& renderer, Buffers& buffers, const Mesh3D& source, const Projector& projector,
                 const Color* colours, bool numbered, Emitter::Test everyTest, const View3D& view) {
    using Test = Emitter::Test;
    constexpr std::uint8_t Hidden = 0xff;
    const std::size_t vertexCount = source.positions.size();
    const std::size_t triangleCount = source.indices.size() / 3;
    const std::size_t clusterCount = buffers.tests.size();
    const std::size_t parts = WorkSplitter::Parts();
    if (buffers.parts.size() < parts) buffers.parts.resize(parts);
    std::vector<Vector2>& projected = buffers.projected;
    const Vector3* positions = source.positions.data();
    const std::uint32_t* indices = source.indices.data();
    const std::uint8_t* tests = buffers.tests.data();

    WorkSplitter::Run([&](std::size_t part) {
        const std::size_t first = vertexCount * part / parts, end = vertexCount * (part + 1) / parts;
        for (std::size_t i = first; i < end; ++i) projected[i] = projector.Project(positions[i]);
    });
    // Parts of about the same number of shown clusters.
    std::size_t shown = 0;
    for (std::size_t k = 0; k < clusterCount; ++k) shown += tests[k] != Hidden;
    std::vector<std::size_t> bounds(parts + 1, clusterCount);
    bounds[0] = 0;
    for (std::size_t k = 0, seen = 0, part = 1; k < clusterCount && part < parts; ++k) {
        if (tests[k] == Hidden) continue;
        if (seen++ == shown * part / parts) bounds[part++] = k;
    }
    WorkSplitter::Run([&](std::size_t part) {
        Buffers::Part& mine = buffers.parts[part];
        mine.drawn.vertices.clear();
        mine.drawn.indices.clear();
        mine.drawnIndex.assign(vertexCount, -1);
        const Emitter emit{projected.data(), numbered ? source.paletteIndices.data() : nullptr, colours, mine.drawnIndex.data(),
                           view.visible.x, view.visible.x + view.visible.width, view.visible.y,
                           view.visible.y + view.visible.height, &mine.drawn};
        for (std::size_t k = bounds[part]; k < bounds[part + 1]; ++k) {
            if (tests[k] == Hidden) continue;
            const std::size_t firstTriangle = k * Mesh3D::ClusterTriangles;
            const std::size_t endTriangle = std::min(triangleCount, firstTriangle + Mesh3D::ClusterTriangles);
            switch (static_cast<Test>(tests[k])) {
                case Test::None: emit.Triangles<Test::None>(indices, firstTriangle, endTriangle); break;
                case Test::Shown: emit.Triangles<Test::Shown>(indices, firstTriangle, endTriangle); break;
                case Test::FacingAndShown: emit.Triangles<Test::FacingAndShown>(indices, firstTriangle, endTriangle); break;
            }
        }
    });
    (void)everyTest;
    for (std::size_t part = 0; part < parts; ++part)
        if (!buffers.parts[part].drawn.Empty()) renderer.DrawMesh(buffers.parts[part].drawn);
}

float Determinant(const Matrix4x4& m) {
    Vector3 x{m.At(0, 0), m.At(1, 0), m.At(2, 0)}, y{m.At(0, 1), m.At(1, 1), m.At(2, 1)}, z{m.At(0, 2), m.At(1, 2), m.At(2, 2)};
    return Vector3::Dot(Vector3::Cross(x, y), z);
}
}  // namespace

void MeshRenderer3D::Draw(Renderer& renderer, const View3D& view) {
    Buffers& buffers = Shared();
    Mesh& drawn = buffers.drawn;
    drawn.vertices.clear();
    drawn.indices.clear();
    if (!mesh) return;
    const Mesh3D& source = *mesh;
    const std::size_t vertexCount = source.positions.size();
    const std::size_t triangleCount = source.indices.size() / 3;
    if (vertexCount == 0 || triangleCount == 0) return;
    const std::size_t clusterCount = (triangleCount + Mesh3D::ClusterTriangles - 1) / Mesh3D::ClusterTriangles;
    const bool clustered = source.clusters.size() == clusterCount;
    // Without clusters from Finish() the indices were never checked.
    if (!clustered && std::any_of(source.indices.begin(), source.indices.end(),
                                  [vertexCount](std::uint32_t i) { return i >= vertexCount; }))
        return;

    // Every palette entry's final colour once, so a vertex costs a table look-up.
    Color colours[256];
    const bool numbered = source.paletteIndices.size() >= vertexCount;
    const int entries = numbered ? 256 : 1;
    for (int i = 0; i < entries; ++i) {
        Color c = (palette ? (*palette)[static_cast<std::size_t>(i)] : Color::White()) * color;
        colours[i] = {c.r + (overlay.r - c.r) * overlay.a, c.g + (overlay.g - c.g) * overlay.a,
                      c.b + (overlay.b - c.b) * overlay.a, c.a * view.alpha};
    }

    const Matrix4x4 toWorld = Transform().LocalToWorld();
    const Projector projector = view.For(toWorld);
    using Test = Emitter::Test;
    const Test everyTest = cullBackFaces ? Test::FacingAndShown : Test::Shown;

    // Which clusters may show, and with which tests their triangles must still pass.
    std::vector<std::uint8_t>& tests = buffers.tests;
    constexpr std::uint8_t Hidden = 0xff;
    std::size_t shown = 0;
    if (clustered) {
        // Facing is the same in local units, as long as the transform does not mirror.
        const bool cullClusters = cullBackFaces && Determinant(toWorld) > 0;
        const Vector3 eye = toWorld.Inverse().MultiplyPoint(view.cameraPosition);
        const float scale = MaxScale(toWorld);
        tests.resize(clusterCount);
        for (std::size_t k = 0; k < clusterCount; ++k) {
            const Cluster& cluster = source.clusters[k];
            View3D::Seen seen = view.CameraSphereSeen(projector.ToCamera(cluster.centre), cluster.radius * scale);
            Test test = everyTest;
            if (seen == View3D::Seen::None || (cullClusters && cluster.FacesAway(eye))) {
                tests[k] = Hidden;
                continue;
            }
            if (!cullBackFaces || (cullClusters && cluster.FacesToward(eye)))
                test = seen == View3D::Seen::Wholly ? Test::None : Test::Shown;
            tests[k] = static_cast<std::uint8_t>(test);
            ++shown;
        }
        if (shown == 0) return;
    }

    std::vector<Vector2>& projected = buffers.projected;
    projected.resize(vertexCount);
    const Vector3* positions = source.positions.data();
    const std::uint32_t* indices = source.indices.data();
    // When few clusters show, only their vertices are projected, each once; otherwise going
    // through every vertex in order is quicker than visiting the shown ones.
    const bool projectShown = clustered && shown * Mesh3D::ClusterTriangles * 3 < vertexCount;
    std::vector<std::uint32_t>& projectedIn = buffers.projectedIn;
    if (++buffers.drawing == 0) {
        std::fill(projectedIn.begin(), projectedIn.end(), 0);
        buffers.drawing = 1;
    }
    const std::uint32_t drawing = buffers.drawing;
    const std::size_t parts = WorkSplitter::Parts();
    const std::size_t looked = clustered ? shown * Mesh3D::ClusterTriangles : triangleCount;
    if (!projectShown && clustered && parts > 1 && looked >= ParallelTriangles) {
        DrawInParts(renderer, buffers, source, projector, colours, numbered, everyTest, view);
        return;
    }
    if (projectShown) {
        if (projectedIn.size() < vertexCount) projectedIn.resize(vertexCount, 0);
    } else {
        for (std::size_t i = 0; i < vertexCount; ++i) projected[i] = projector.Project(positions[i]);
    }

    std::vector<int>& drawnIndex = buffers.drawnIndex;
    drawnIndex.assign(vertexCount, -1);
    const Emitter emit{projected.data(), numbered ? source.paletteIndices.data() : nullptr, colours, drawnIndex.data(),
                       view.visible.x, view.visible.x + view.visible.width, view.visible.y,
                       view.visible.y + view.visible.height, &drawn};
    for (std::size_t k = 0; k < (clustered ? clusterCount : 1); ++k) {
        std::size_t first = 0, end = triangleCount;
        Test test = everyTest;
        if (clustered) {
            if (tests[k] == Hidden) continue;
            test = static_cast<Test>(tests[k]);
            first = k * Mesh3D::ClusterTriangles;
            end = std::min(triangleCount, first + Mesh3D::ClusterTriangles);
            if (projectShown)
                for (std::size_t i = 3 * first; i < 3 * end; ++i) {
                    const std::uint32_t v = indices[i];
                    if (projectedIn[v] != drawing) {
                        projectedIn[v] = drawing;
                        projected[v] = projector.Project(positions[v]);
                    }
                }
        }
        switch (test) {
            case Test::None: emit.Triangles<Test::None>(indices, first, end); break;
            case Test::Shown: emit.Triangles<Test::Shown>(indices, first, end); break;
            case Test::FacingAndShown: emit.Triangles<Test::FacingAndShown>(indices, first, end); break;
        }
    }
    if (!drawn.Empty()) renderer.DrawMesh(drawn);
}

}  // namespace engine
