// One camera's view as its 3D renderers draw it: where the camera is, its frustum, and how a
// camera-space point lands in canvas units of the rectangle the camera draws into. Renderers turn
// it into a Projector for their object, so each vertex costs one 3x4 product and one divide.
#pragma once

#include <cmath>
#include <limits>

#include "engine/Math.h"

namespace engine {

// Takes an object's local points straight to canvas units.
struct Projector {
    float m[12];  // local to camera, three rows of four
    float scale = 1, centreX = 0, centreY = 0;
    float nearClip = 0;

    Vector3 ToCamera(Vector3 p) const {
        return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
    }
    // Canvas units; x is NaN for a point nearer than the near plane (or behind the camera).
    Vector2 Project(Vector3 p) const {
        Vector3 c = ToCamera(p);
        if (!(c.z >= nearClip)) return {std::numeric_limits<float>::quiet_NaN(), 0};
        float k = scale / c.z;
        return {centreX + c.x * k, centreY + c.y * k};
    }
};

struct View3D {
    Matrix4x4 worldToCamera;  // rotation and translation of the camera only
    Vector3 cameraPosition;
    float tanHalfFov = 0.27f, aspect = 1;
    float nearClip = 0.05f, farClip = 100;
    Rect rect;     // canvas units that the viewport (0..1) maps onto
    Rect visible;  // the part of rect not clipped away
    float alpha = 1;
    float pixelsPerUnit = 1;
    // The frustum of the visible part: x / z and y / z of camera-space points that show.
    float tanLeft = -1, tanRight = 1, tanBottom = -1, tanTop = 1;
    void FitFrustumToVisible();

    // Whether a sphere in world units may show: nearer than the far plane and not wholly outside
    // one of the other planes of the visible part's frustum.
    bool SphereVisible(Vector3 worldCentre, float radius) const {
        return CameraSphereVisible(worldToCamera.MultiplyPoint(worldCentre), radius);
    }
    // The same for a centre already in camera space.
    bool CameraSphereVisible(Vector3 centre, float radius) const { return CameraSphereSeen(centre, radius) != Seen::None; }
    enum class Seen { None, Partly, Wholly };
    // Wholly: inside every plane, the near one included.
    Seen CameraSphereSeen(Vector3 centre, float radius) const;
    Projector For(const Matrix4x4& localToWorld) const;
};

// The largest factor by which a transform stretches a length, for bounding spheres.
float MaxScale(const Matrix4x4& m);

}  // namespace engine
