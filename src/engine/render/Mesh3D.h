// Triangles in 3D for the camera to project: positions, counter-clockwise triangles seen from
// the front, and per vertex a number that picks the vertex's colour from the renderer's palette
// when it is drawn (so recolouring many vertices is one palette write). Shared, never copied.
// Counter-clockwise means as a camera shows the triangle (x right, y up); the frame is
// left-handed, so cross(b - a, c - a) of a front face points away from the viewer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Mesh3D {
    std::vector<Vector3> positions;
    std::vector<std::uint8_t> paletteIndices;  // one per vertex; empty: every vertex takes entry 0
    std::vector<std::uint32_t> indices;        // three per triangle

    // Centre and radius of a sphere around every position (local units); computed by Finish().
    Vector3 boundsCentre;
    float boundsRadius = 0;
    void Finish();
};

// Polylines in 3D, drawn as strips a few pixels wide: each line has a colour number into the
// renderer's palette; a point whose normal faces away from the camera is not drawn.
struct Polylines3D {
    struct Line {
        std::uint8_t paletteIndex = 0;
        std::uint32_t first = 0, count = 0;  // range of points
    };
    std::vector<Vector3> points;
    std::vector<Vector3> normals;  // one per point; empty: never culled
    std::vector<Line> lines;

    Vector3 boundsCentre;
    float boundsRadius = 0;
    void Finish();
};

}  // namespace engine
