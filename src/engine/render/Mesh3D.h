// Triangles in 3D for the camera to project: positions, counter-clockwise triangles seen from
// the front, and per vertex a number that picks the vertex's colour from the renderer's palette
// when it is drawn (so recolouring many vertices is one palette write). Shared, never copied;
// call Finish() once it is filled, and again after any change.
// Counter-clockwise means as a camera shows the triangle (x right, y up); the frame is
// left-handed, so cross(b - a, c - a) of a front face points away from the viewer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Bounds of a run of consecutive triangles or points, so that a camera skips the whole run when
// it lies out of view or every face in it turns away: all normals lie within the cone of half
// angle α around axis, and cutoff is sin α (above 1 when the run never turns away as a whole).
struct Cluster {
    Vector3 centre;
    float radius = 0;
    Vector3 axis;
    float cutoff = 2;

    // Whether, seen from eye (same units), every face or point of the run turns its back, or
    // every one faces it.
    bool FacesAway(Vector3 eye) const { return Beyond(centre - eye); }
    bool FacesToward(Vector3 eye) const { return Beyond(eye - centre); }

private:
    bool Beyond(Vector3 toCentre) const {
        return cutoff <= 1 && Vector3::Dot(toCentre, axis) > cutoff * toCentre.Length() + radius * (1 + cutoff);
    }
};

struct Mesh3D {
    std::vector<Vector3> positions;
    std::vector<std::uint8_t> paletteIndices;  // one per vertex; empty: every vertex takes entry 0
    std::vector<std::uint32_t> indices;        // three per triangle

    // Centre and radius of a sphere around every position (local units); computed by Finish().
    Vector3 boundsCentre;
    float boundsRadius = 0;
    // Also by Finish(): one cluster per ClusterTriangles triangles, in order (so triangles that
    // lie together in the indices make small clusters).
    static constexpr std::uint32_t ClusterTriangles = 64;
    std::vector<Cluster> clusters;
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
    // Also by Finish(): for each line in order, one cluster per ClusterPoints points; its sphere
    // also holds the point before it, so a segment into a skipped cluster is out of view too.
    static constexpr std::uint32_t ClusterPoints = 64;
    std::vector<Cluster> clusters;
    // Also by Finish(): per point, how far (local units) the line would move if it and the
    // points that depend on it were left out, so a distant view skips it unprojected. The ends
    // of a line are never left out.
    std::vector<float> detail;
    void Finish();
};

}  // namespace engine
