// The globe of an edition as its content file gives it (docs/globe-content.md): land and water as
// triangles on the unit sphere whose vertices carry map-coordinate numbers, the border and coast
// lines by border layer, the markers of small regions, and the identifier raster that a tap reads.
// It is read once and shared by every globe of the run; the raster's index is built on first use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ContentError.h"
#include "engine/Math.h"

namespace engine {
struct Mesh3D;
struct Polylines3D;
}

class GlobeContent {
public:
    struct Marker {
        std::string code;
        engine::Vector3 centre;  // on the unit sphere
        float radius = 0;        // angular, radians
        bool isHighlight = false;
        bool isCollider = false;
    };

    static constexpr int BorderLayerCount = 12;

    // Null, with one content error naming the file and the section, when the file does not fit
    // the format. file is the name the errors give (the path inside the edition).
    static std::shared_ptr<const GlobeContent> Read(const std::filesystem::path& path, const std::string& file, ContentErrors& errors);
    static std::shared_ptr<const GlobeContent> FromBytes(std::span<const std::uint8_t> bytes, const std::string& file, ContentErrors& errors);

    // The point at a latitude and longitude in degrees, and back.
    static engine::Vector3 PointOn(float latitude, float longitude);
    static void LatitudeLongitude(engine::Vector3 point, float& latitude, float& longitude);

    std::shared_ptr<const engine::Mesh3D> land;
    std::shared_ptr<const engine::Mesh3D> water;
    std::shared_ptr<const engine::Polylines3D> lines;  // palette index = border layer; null without LINE
    std::vector<Marker> markers;

    int RasterWidth() const { return _width; }
    int RasterHeight() const { return _height; }
    // The number of the raster texel under a point of the unit sphere (any length but zero).
    int NumberAt(engine::Vector3 point) const;
    int NumberAt(float latitude, float longitude) const;
    // The highest number any vertex or texel carries.
    int HighestNumber() const { return _highestNumber; }

private:
    struct Run {
        std::uint16_t length;
        std::uint8_t number;
    };
    int _width = 0, _height = 0;
    int _highestNumber = 0;
    std::vector<Run> _runs;
    // Texel index just past each run; made on the first lookup.
    mutable std::vector<std::uint64_t> _runEnds;
};
