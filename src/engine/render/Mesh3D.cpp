#include "engine/render/Mesh3D.h"

#include <algorithm>

namespace engine {
namespace {
void Bound(const std::vector<Vector3>& points, Vector3& centre, float& radius) {
    if (points.empty()) {
        centre = {};
        radius = 0;
        return;
    }
    Vector3 low = points.front(), high = low;
    for (const Vector3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    centre = (low + high) * 0.5f;
    float squared = 0;
    for (const Vector3& p : points) {
        Vector3 d = p - centre;
        squared = std::max(squared, Vector3::Dot(d, d));
    }
    radius = std::sqrt(squared);
}
}  // namespace

void Mesh3D::Finish() { Bound(positions, boundsCentre, boundsRadius); }

void Polylines3D::Finish() { Bound(points, boundsCentre, boundsRadius); }

}  // namespace engine
