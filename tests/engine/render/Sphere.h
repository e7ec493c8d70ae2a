// A unit sphere of latitude and longitude cells for the 3D tests, laid out as globe content is:
// a point at latitude φ, longitude λ is (cos φ sin λ, sin φ, −cos φ cos λ), so (0°, 0°) faces a
// camera on the −z side, and triangles run counter-clockwise seen from outside.
#pragma once

#include <cmath>
#include <memory>

#include "engine/render/Mesh3D.h"

inline engine::Vector3 OnSphere(float latitudeDegrees, float longitudeDegrees) {
    float phi = latitudeDegrees * engine::math::Pi / 180, lambda = longitudeDegrees * engine::math::Pi / 180;
    return {std::cos(phi) * std::sin(lambda), std::sin(phi), -std::cos(phi) * std::cos(lambda)};
}

// rows × columns cells, two triangles each; vertices east of the prime meridian get number 1.
inline std::shared_ptr<engine::Mesh3D> Sphere(int rows, int columns) {
    auto mesh = std::make_shared<engine::Mesh3D>();
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            float longitude = -180 + 360.f * c / columns;
            mesh->positions.push_back(OnSphere(-90 + 180.f * r / rows, longitude));
            mesh->paletteIndices.push_back(longitude > 0 ? 1 : 0);
        }
    auto at = [columns](int r, int c) { return static_cast<std::uint32_t>(r * (columns + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            std::uint32_t bl = at(r, c), br = at(r, c + 1), tr = at(r + 1, c + 1), tl = at(r + 1, c);
            for (std::uint32_t i : {bl, br, tr, bl, tr, tl}) mesh->indices.push_back(i);
        }
    mesh->Finish();
    return mesh;
}
