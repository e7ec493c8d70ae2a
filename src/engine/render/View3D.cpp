#include "engine/render/View3D.h"

#include <algorithm>

namespace engine {

bool View3D::SphereVisible(Vector3 worldCentre, float radius) const {
    Vector3 c = worldToCamera.MultiplyPoint(worldCentre);
    if (c.z + radius < nearClip || c.z - radius > farClip) return false;
    // Side planes through the eye: |x| <= z tan(horizontal half angle), likewise y.
    auto outside = [&](float along, float tangent) {
        return (along - c.z * tangent) / std::sqrt(1 + tangent * tangent) > radius;
    };
    float tx = tanHalfFov * aspect, ty = tanHalfFov;
    return !(outside(c.x, tx) || outside(-c.x, tx) || outside(c.y, ty) || outside(-c.y, ty));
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
