#include "engine/render/PolylineRenderer3D.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/Renderer.h"
#include "engine/render/View3D.h"

namespace engine {
namespace {
std::vector<PolylineRenderer3D*>& Registry() {
    static std::vector<PolylineRenderer3D*> renderers;
    return renderers;
}

// Shared by every renderer, as the mesh renderers' buffers are.
struct Buffers {
    std::vector<Vector2> stretch;  // the points of the stretch being drawn
    Mesh drawn;
};
Buffers& Shared() {
    static Buffers buffers;
    return buffers;
}

// Points that change nothing that shows are left out: those nearer than MinStepPixels to the last
// one kept, and those that run on within CorridorPixels of the line from it.
constexpr float MinStepPixels = 0.5f;
constexpr float CorridorPixels = 0.25f;

// Drops such points while a stretch is collected: from the last point kept, the first point far
// enough away sets a direction, and the points after it are left out as long as they stay near
// that line and go on forwards; the point before the first that strays is kept.
struct Simplifier {
    std::vector<Vector2>& kept;
    float minStep, corridor;
    bool pending = false, heading = false;
    Vector2 candidate, direction;
    float reach = 0;

    void Reset() {
        kept.clear();
        pending = heading = false;
    }
    void Add(Vector2 q) {
        if (kept.empty()) {
            kept.push_back(q);
            return;
        }
        if (heading) {
            Vector2 d = q - kept.back();
            float along = d.x * direction.x + d.y * direction.y;
            float across = std::fabs(d.x * direction.y - d.y * direction.x);
            if (across <= corridor && along >= reach) {
                candidate = q;
                reach = along;
                return;
            }
            kept.push_back(candidate);
            pending = heading = false;
        }
        Vector2 d = q - kept.back();
        float length = d.Length();
        candidate = q;
        pending = true;
        if (length >= minStep) {
            direction = d / length;
            reach = length;
            heading = true;
        }
    }
    // The stretch's last point is always kept.
    void Finish() {
        if (!pending) return;
        if (!heading && kept.size() >= 2) kept.back() = candidate;
        else if (!(candidate == kept.back())) kept.push_back(candidate);
        pending = heading = false;
    }
};

Vector2 Direction(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    float length = d.Length();
    return length > 0 ? d / length : Vector2{1, 0};
}

Vector2 Perpendicular(Vector2 d) { return {-d.y, d.x}; }

// Where the strip's edge lies beside a corner: along the bisector of the two segments' normals,
// far enough that both segments keep their width (capped at sharp turns).
Vector2 Miter(Vector2 in, Vector2 out, float halfWidth) {
    Vector2 n = Perpendicular(in);
    Vector2 m = n + Perpendicular(out);
    float length = m.Length();
    if (length < 1e-4f) return n * halfWidth;
    m = m / length;
    float cosine = m.x * n.x + m.y * n.y;
    return m * (halfWidth / std::max(cosine, 0.5f));
}

// Adds the strip along points to drawn: two vertices a point, mitred at corners.
void AddStrip(Mesh& drawn, const std::vector<Vector2>& points, bool closed, float halfWidth, Color color) {
    std::size_t n = points.size();
    if (closed && n >= 2 && points[n - 1] == points[0]) --n;
    if (closed && n < 3) closed = false;
    if (n < 2) return;
    const int base = static_cast<int>(drawn.vertices.size());
    // Each segment's direction once: the one into point j is known when j is reached.
    Vector2 in = closed ? Direction(points[n - 1], points[0]) : Direction(points[0], points[1]);
    for (std::size_t j = 0; j < n; ++j) {
        const bool last = j == n - 1;
        Vector2 offset;
        if (last && !closed) {
            offset = Perpendicular(in) * halfWidth;
        } else {
            Vector2 out = Direction(points[j], points[last ? 0 : j + 1]);
            offset = (j == 0 && !closed) ? Perpendicular(out) * halfWidth : Miter(in, out, halfWidth);
            in = out;
        }
        drawn.vertices.push_back({points[j] + offset, color, {}});
        drawn.vertices.push_back({points[j] - offset, color, {}});
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t j = 0; j < segments; ++j) {
        int a = base + static_cast<int>(2 * j), c = base + static_cast<int>(2 * ((j + 1) % n));
        for (int i : {a, a + 1, c + 1, a, c + 1, c}) drawn.indices.push_back(i);
    }
}
}  // namespace

PolylineRenderer3D::~PolylineRenderer3D() { std::erase(Registry(), this); }

void PolylineRenderer3D::OnEnable() { Registry().push_back(this); }

void PolylineRenderer3D::OnDisable() { std::erase(Registry(), this); }

const std::vector<PolylineRenderer3D*>& PolylineRenderer3D::All() { return Registry(); }

bool PolylineRenderer3D::WorldBounds(Vector3& centre, float& radius) const {
    if (!lines) return false;
    Matrix4x4 toWorld = Transform().LocalToWorld();
    centre = toWorld.MultiplyPoint(lines->boundsCentre);
    radius = lines->boundsRadius * MaxScale(toWorld);
    return true;
}

void PolylineRenderer3D::Draw(Renderer& renderer, const View3D& view) {
    Buffers& buffers = Shared();
    Mesh& drawn = buffers.drawn;
    drawn.vertices.clear();
    drawn.indices.clear();
    if (!lines || !(widthPixels > 0)) return;
    const Polylines3D& source = *lines;
    const Matrix4x4 toWorld = Transform().LocalToWorld();
    const Projector projector = view.For(toWorld);
    // Facing is tested in local units: the same sign as with normals taken to the world.
    const Vector3 eye = toWorld.Inverse().MultiplyPoint(view.cameraPosition);
    const float scale = MaxScale(toWorld);
    const float unitsPerPixel = 1 / std::max(1e-6f, view.pixelsPerUnit);
    const float halfWidth = widthPixels * unitsPerPixel / 2;
    const float margin = 2 * halfWidth;
    const float left = view.visible.x - margin, right = view.visible.x + view.visible.width + margin;
    const float bottom = view.visible.y - margin, top = view.visible.y + view.visible.height + margin;
    auto sides = [&](Vector2 q) {
        return (q.x < left ? 1 : 0) | (q.x > right ? 2 : 0) | (q.y < bottom ? 4 : 0) | (q.y > top ? 8 : 0);
    };
    const bool withNormals = source.normals.size() >= source.points.size();
    const bool withDetail = source.detail.size() == source.points.size();
    std::size_t clusterCount = 0;
    for (const Polylines3D::Line& line : source.lines) {
        const std::size_t end = std::min<std::size_t>(source.points.size(), std::size_t{line.first} + line.count);
        if (line.first < end) clusterCount += (end - line.first + Polylines3D::ClusterPoints - 1) / Polylines3D::ClusterPoints;
    }
    const bool clustered = source.clusters.size() == clusterCount;
    std::vector<Vector2>& stretch = buffers.stretch;
    Simplifier simplifier{stretch, MinStepPixels * unitsPerPixel, CorridorPixels * unitsPerPixel, false, false, {}, {}, 0};
    std::size_t cluster = 0;

    for (const Polylines3D::Line& line : source.lines) {
        if (line.first >= source.points.size()) continue;
        const std::size_t end = std::min<std::size_t>(source.points.size(), std::size_t{line.first} + line.count);
        const std::size_t lineClusters = (end - line.first + Polylines3D::ClusterPoints - 1) / Polylines3D::ClusterPoints;
        if (end - line.first < 2) {
            cluster += lineClusters;
            continue;
        }
        Color colour = (line.paletteIndex < palette.size() ? palette[line.paletteIndex] : Color::White()) * color;
        colour.a *= view.alpha;

        simplifier.Reset();
        bool broken = false;
        int previousSides = -1;
        auto finishStretch = [&](bool closed) {
            simplifier.Finish();
            AddStrip(drawn, stretch, closed, halfWidth, colour);
            simplifier.Reset();
        };
        auto hidden = [&] {
            finishStretch(false);
            broken = true;
            previousSides = -1;
        };
        for (std::size_t first = line.first; first < end; first += Polylines3D::ClusterPoints, ++cluster) {
            const std::size_t last = std::min(end, first + Polylines3D::ClusterPoints);
            bool testFacing = withNormals;
            float leaveOut = -1;  // points of less detail than this change nothing that shows
            if (clustered) {
                const Cluster& c = source.clusters[cluster];
                const Vector3 centre = projector.ToCamera(c.centre);
                if (c.FacesAway(eye) || !view.CameraSphereVisible(centre, c.radius * scale)) {
                    hidden();
                    continue;
                }
                testFacing = testFacing && !c.FacesToward(eye);
                // A canvas unit at the cluster's nearest depth, in local units.
                float nearest = std::max(view.nearClip, centre.z - c.radius * scale);
                if (withDetail) leaveOut = CorridorPixels * unitsPerPixel * nearest / (projector.scale * scale);
            }
            for (std::size_t i = first; i < last; ++i) {
                if (withDetail && source.detail[i] < leaveOut) continue;
                const Vector3& point = source.points[i];
                if (testFacing && !(Vector3::Dot(source.normals[i], eye - point) > 0)) {
                    hidden();
                    continue;
                }
                const Vector2 q = projector.Project(point);
                if (std::isnan(q.x)) {
                    hidden();
                    continue;
                }
                const int s = sides(q);
                // A segment wholly beyond one edge of the view cannot show.
                if (previousSides >= 0 && (s & previousSides)) {
                    finishStretch(false);
                    broken = true;
                }
                previousSides = s;
                simplifier.Add(q);
            }
        }
        finishStretch(!broken && source.points[line.first] == source.points[end - 1]);
    }
    if (!drawn.Empty()) renderer.DrawMesh(drawn);
}

}  // namespace engine
