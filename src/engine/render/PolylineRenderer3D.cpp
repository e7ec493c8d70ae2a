#include "engine/render/PolylineRenderer3D.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/View3D.h"

namespace engine {
namespace {
std::vector<PolylineRenderer3D*>& Registry() {
    static std::vector<PolylineRenderer3D*> renderers;
    return renderers;
}

// Points nearer than this to the last one kept change nothing that shows.
constexpr float MinStepPixels = 0.35f;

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

void PolylineRenderer3D::AddStrip(const std::vector<Vector2>& points, bool closed, float halfWidth, Color color) {
    std::size_t n = points.size();
    if (closed && n >= 2 && points[n - 1] == points[0]) --n;
    if (closed && n < 3) closed = false;
    if (n < 2) return;
    Mesh& drawn = _buffers.drawn;
    const int base = static_cast<int>(drawn.vertices.size());
    for (std::size_t j = 0; j < n; ++j) {
        Vector2 offset;
        bool first = j == 0, last = j == n - 1;
        if (!closed && first) {
            offset = Perpendicular(Direction(points[0], points[1])) * halfWidth;
        } else if (!closed && last) {
            offset = Perpendicular(Direction(points[n - 2], points[n - 1])) * halfWidth;
        } else {
            const Vector2& before = points[first ? n - 1 : j - 1];
            const Vector2& after = points[last ? 0 : j + 1];
            offset = Miter(Direction(before, points[j]), Direction(points[j], after), halfWidth);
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

void PolylineRenderer3D::Draw(Renderer& renderer, const View3D& view) {
    Mesh& drawn = _buffers.drawn;
    drawn.vertices.clear();
    drawn.indices.clear();
    if (!lines || !(widthPixels > 0)) return;
    const Polylines3D& source = *lines;
    const Matrix4x4 toWorld = Transform().LocalToWorld();
    const Projector projector = view.For(toWorld);
    // Facing is tested in local units: the same sign as with normals taken to the world.
    const Vector3 eye = toWorld.Inverse().MultiplyPoint(view.cameraPosition);
    const float unitsPerPixel = 1 / std::max(1e-6f, view.pixelsPerUnit);
    const float halfWidth = widthPixels * unitsPerPixel / 2;
    const float minStep = MinStepPixels * unitsPerPixel;
    const float margin = 2 * halfWidth;
    const float left = view.visible.x - margin, right = view.visible.x + view.visible.width + margin;
    const float bottom = view.visible.y - margin, top = view.visible.y + view.visible.height + margin;
    auto sides = [&](Vector2 q) {
        return (q.x < left ? 1 : 0) | (q.x > right ? 2 : 0) | (q.y < bottom ? 4 : 0) | (q.y > top ? 8 : 0);
    };
    const bool withNormals = source.normals.size() >= source.points.size();
    std::vector<Vector2>& stretch = _buffers.stretch;

    for (const Polylines3D::Line& line : source.lines) {
        if (line.first >= source.points.size()) continue;
        const std::size_t end = std::min<std::size_t>(source.points.size(), std::size_t{line.first} + line.count);
        if (end - line.first < 2) continue;
        Color colour = (line.paletteIndex < palette.size() ? palette[line.paletteIndex] : Color::White()) * color;
        colour.a *= view.alpha;

        stretch.clear();
        bool broken = false, pending = false;
        Vector2 skipped;
        int previousSides = -1;
        auto finishStretch = [&](bool closed) {
            if (pending) {
                if (stretch.size() >= 2) stretch.back() = skipped;
                else if (!(skipped == stretch.back())) stretch.push_back(skipped);
            }
            AddStrip(stretch, closed, halfWidth, colour);
            stretch.clear();
            pending = false;
        };
        for (std::size_t i = line.first; i < end; ++i) {
            const Vector3& point = source.points[i];
            bool facing = !withNormals || Vector3::Dot(source.normals[i], eye - point) > 0;
            Vector2 q = facing ? projector.Project(point) : Vector2{NAN, 0};
            if (std::isnan(q.x)) {
                finishStretch(false);
                broken = true;
                previousSides = -1;
                continue;
            }
            int s = sides(q);
            // A segment wholly beyond one edge of the view cannot show.
            if (previousSides >= 0 && (s & previousSides)) {
                finishStretch(false);
                broken = true;
            }
            previousSides = s;
            if (stretch.empty() || Vector2::Distance(q, stretch.back()) >= minStep) {
                stretch.push_back(q);
                pending = false;
            } else {
                skipped = q;
                pending = true;
            }
        }
        finishStretch(!broken && source.points[line.first] == source.points[end - 1]);
    }
    if (!drawn.Empty()) renderer.DrawMesh(drawn);
}

}  // namespace engine
