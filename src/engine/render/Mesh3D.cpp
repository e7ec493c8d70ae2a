#include "engine/render/Mesh3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// A sphere around the points that get(i) gives for i in [begin, end).
template <typename Get>
void Bound(std::size_t begin, std::size_t end, Get get, Vector3& centre, float& radius) {
    centre = {};
    radius = 0;
    if (begin >= end) return;
    Vector3 low = get(begin), high = low;
    for (std::size_t i = begin; i < end; ++i) {
        Vector3 p = get(i);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    centre = (low + high) * 0.5f;
    float squared = 0;
    for (std::size_t i = begin; i < end; ++i) {
        Vector3 d = get(i) - centre;
        squared = std::max(squared, Vector3::Dot(d, d));
    }
    // A hair more, so rounding never leaves a point outside.
    radius = std::sqrt(squared) * 1.0001f + 1e-6f;
}

// The cone around the unit normals that get(i) gives (zero ones are left out).
template <typename Get>
void Cone(std::size_t begin, std::size_t end, Get get, Cluster& cluster) {
    Vector3 sum;
    for (std::size_t i = begin; i < end; ++i) sum += get(i);
    cluster.axis = sum.Normalized();
    cluster.cutoff = 2;
    if (cluster.axis == Vector3{}) return;
    float least = 1;
    for (std::size_t i = begin; i < end; ++i) {
        Vector3 n = get(i);
        if (!(n == Vector3{})) least = std::min(least, Vector3::Dot(n, cluster.axis));
    }
    // Normals spread nearly a hemisphere: such a run always shows something.
    if (least <= 0.1f) return;
    cluster.cutoff = std::sqrt(std::max(0.f, 1 - least * least));
}
}  // namespace

void Mesh3D::Finish() {
    Bound(0, positions.size(), [&](std::size_t i) { return positions[i]; }, boundsCentre, boundsRadius);
    clusters.clear();
    const std::size_t triangles = indices.size() / 3;
    for (std::uint32_t i : indices)
        if (i >= positions.size()) return;  // a mesh that cannot be drawn has no clusters
    for (std::size_t first = 0; first < triangles; first += ClusterTriangles) {
        const std::size_t end = std::min(triangles, first + ClusterTriangles);
        Cluster cluster;
        auto corner = [&](std::size_t k) { return positions[indices[3 * first + k]]; };
        Bound(0, 3 * (end - first), corner, cluster.centre, cluster.radius);
        auto normal = [&](std::size_t t) {
            Vector3 a = positions[indices[3 * t]], b = positions[indices[3 * t + 1]], c = positions[indices[3 * t + 2]];
            return Vector3::Cross(c - a, b - a).Normalized();  // towards the viewer of a front face
        };
        Cone(first, end, normal, cluster);
        clusters.push_back(cluster);
    }
}

namespace {
float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float squared = Vector3::Dot(ab, ab);
    float t = squared > 0 ? math::Clamp01(Vector3::Dot(p - a, ab) / squared) : 0;
    return Vector3::Distance(p, a + ab * t);
}

// Each point's detail is the distance at which a line simplified by splitting at its farthest
// point first takes it in, never more than the detail of the points it was split between.
void Details(const std::vector<Vector3>& points, std::size_t first, std::size_t end, std::vector<float>& detail) {
    constexpr float Always = std::numeric_limits<float>::infinity();
    detail[first] = detail[end - 1] = Always;
    struct Span {
        std::size_t a, b;
        float limit;
    };
    std::vector<Span> spans{{first, end - 1, Always}};
    while (!spans.empty()) {
        Span span = spans.back();
        spans.pop_back();
        if (span.b - span.a < 2) continue;
        std::size_t farthest = span.a + 1;
        float distance = -1;
        for (std::size_t i = span.a + 1; i < span.b; ++i) {
            float d = DistanceToSegment(points[i], points[span.a], points[span.b]);
            if (d > distance) {
                distance = d;
                farthest = i;
            }
        }
        float limit = std::min(distance, span.limit);
        detail[farthest] = limit;
        spans.push_back({span.a, farthest, limit});
        spans.push_back({farthest, span.b, limit});
    }
}
}  // namespace

void Polylines3D::Finish() {
    Bound(0, points.size(), [&](std::size_t i) { return points[i]; }, boundsCentre, boundsRadius);
    detail.assign(points.size(), 0);
    for (const Line& line : lines) {
        const std::size_t end = std::min<std::size_t>(points.size(), std::size_t{line.first} + line.count);
        if (line.first < end) Details(points, line.first, end, detail);
    }
    clusters.clear();
    const bool withNormals = normals.size() >= points.size();
    for (const Line& line : lines) {
        const std::size_t end = std::min<std::size_t>(points.size(), std::size_t{line.first} + line.count);
        for (std::size_t first = line.first; first < end; first += ClusterPoints) {
            const std::size_t last = std::min(end, first + ClusterPoints);
            Cluster cluster;
            Bound(first > line.first ? first - 1 : first, last, [&](std::size_t i) { return points[i]; }, cluster.centre,
                  cluster.radius);
            if (withNormals) Cone(first, last, [&](std::size_t i) { return normals[i].Normalized(); }, cluster);
            clusters.push_back(cluster);
        }
    }
}

}  // namespace engine
