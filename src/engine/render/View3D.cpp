/*
 * Does the frustum arithmetic behind a camera's view: it turns canvas rectangles into edge
 * tangents, tests bounding spheres against six planes and builds the projector for one object. The
 * tangents are derived from rect, visible and tanHalfFov, so FitFrustumToVisible has to run again
 * after one of these changes and before spheres are tested.
 */
#include "engine/render/View3D.h"

#include <algorithm>

namespace engine {

View3D::Seen View3D::CameraSphereSeen(Vector3 c, float radius) const {
    // How far the centre lies beyond each plane (negative: inside). Side planes pass through the
    // eye: x = z tan and y = z tan.
    auto side = [&](float along, float tangent, float sign) {
        // The square root turns the offset along the axis into a true distance from the plane:
        // with tangent 1, a centre at x = 2, z = 1 lies 1 / 1.414 = 0.707 beyond the right plane.
        return sign * (along - c.z * tangent) / std::sqrt(1 + tangent * tangent);
    };
    const float beyond[] = {nearClip - c.z, c.z - farClip, side(c.x, tanRight, 1), side(c.x, tanLeft, -1),
                            side(c.y, tanTop, 1), side(c.y, tanBottom, -1)};
    Seen seen = Seen::Wholly;
    for (float distance : beyond) {
        if (distance > radius) return Seen::None;
        if (distance > -radius) seen = Seen::Partly;
    }
    return seen;
}

void View3D::FitFrustumToVisible() {
    // The same factor that For gives the projector, so culling and drawing agree on where the
    // edges lie.
    float scale = rect.height / (2 * tanHalfFov);
    Vector2 centre = rect.Center();
    tanLeft = (visible.x - centre.x) / scale;
    tanRight = (visible.x + visible.width - centre.x) / scale;
    tanBottom = (visible.y - centre.y) / scale;
    tanTop = (visible.y + visible.height - centre.y) / scale;
}

Projector View3D::For(const Matrix4x4& localToWorld) const {
    Matrix4x4 toCamera = worldToCamera * localToWorld;
    Projector p;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) p.m[row * 4 + col] = toCamera.At(row, col);
    p.scale = rect.height / (2 * tanHalfFov);
    p.centreX = rect.x + rect.width / 2;
    p.centreY = rect.y + rect.height / 2;
    p.nearClip = nearClip;
    return p;
}

float MaxScale(const Matrix4x4& m) {
    float longest = 0;
    for (int col = 0; col < 3; ++col) {
        Vector3 axis{m.At(0, col), m.At(1, col), m.At(2, col)};
        longest = std::max(longest, axis.Length());
    }
    return longest;
}

}  // namespace engine
