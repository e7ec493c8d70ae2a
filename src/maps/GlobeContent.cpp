/*
 * Loads the globe's binary file into land and water meshes, border lines, markers and a run-length
 * raster, and answers which number lies at a place on the sphere. Read takes in the whole file,
 * and FromBytes checks the header and the section table before Parse decodes each section through
 * a Reader. The first fault is recorded in ContentErrors and yields a null result, so content is
 * handed out only when every known section has passed. NumberAt then turns a place into a texel
 * and searches the runs for it.
 */
#include "maps/GlobeContent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/render/Mesh3D.h"

namespace {

constexpr char Magic[8] = {'G', 'Q', 'G', 'L', 'O', 'B', 'E', '1'};
constexpr std::uint32_t Version = 1;
constexpr std::uint32_t MaxSections = 64;

// Little-endian values of one section, refusing to read past its end.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    // The read methods below do not check bounds themselves, so a caller must first ask here for
    // all the bytes it is about to take. Counts are held in 64 bits, so the products of 32-bit
    // file values passed in do not wrap.
    bool Has(std::uint64_t count) const { return _at + count <= _bytes.size(); }
    std::size_t Remaining() const { return _bytes.size() - _at; }
    std::uint8_t U8() { return _bytes[_at++]; }
    std::uint16_t U16() {
        // Built byte by byte, so the result does not depend on the machine's own byte order: the
        // bytes 0x34 0x12 give 0x1234.
        std::uint16_t v = static_cast<std::uint16_t>(_bytes[_at] | _bytes[_at + 1] << 8);
        _at += 2;
        return v;
    }
    std::uint32_t U32() {
        std::uint32_t v = static_cast<std::uint32_t>(_bytes[_at]) | static_cast<std::uint32_t>(_bytes[_at + 1]) << 8 |
                          static_cast<std::uint32_t>(_bytes[_at + 2]) << 16 | static_cast<std::uint32_t>(_bytes[_at + 3]) << 24;
        _at += 4;
        return v;
    }
    float F32() {
        std::uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    engine::Vector3 Point() {
        // Every F32 call moves the reading place, so x, y and z must be read in exactly this
        // order.
        float x = F32(), y = F32();
        return {x, y, F32()};
    }
    void Skip(std::uint64_t count) { _at += static_cast<std::size_t>(count); }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

bool Finite(engine::Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

struct Section {
    std::span<const std::uint8_t> bytes;
    bool present = false;
};

// Faults are reported as "<TAG>: <what>"; the first fault of a file ends the reading.
class Parse {
public:
    Parse(const std::string& file, ContentErrors& errors) : _file(file), _errors(errors) {}

    // Always returns false, so a parsing method can report a fault and give up in one return
    // statement.
    bool Fail(const std::string& tag, const std::string& message) {
        _errors.Add(_file, -1, -1, (tag.empty() ? "" : tag + ": ") + message);
        return false;
    }

    // Expects two counts, 12 bytes per vertex, one palette byte per vertex filled up to a multiple
    // of four, then 12 bytes per triangle. The highest palette number seen is raised in the
    // caller's variable, which the land, the water and the raster share.
    bool Mesh(const std::string& tag, std::span<const std::uint8_t> bytes, engine::Mesh3D& mesh, int& highest) {
        Reader in(bytes);
        if (!in.Has(8)) return Fail(tag, "too short for its counts");
        std::uint64_t vertices = in.U32(), triangles = in.U32();
        // Five palette bytes take up 8. With two triangles the section then needs 60 + 8 + 24 = 92
        // bytes after its counts, 100 in all.
        std::uint64_t padded = (vertices + 3) / 4 * 4;
        std::uint64_t needed = vertices * 12 + padded + triangles * 12;
        // The size is checked before any resize, so a wrong count ends in a message and not in a
        // huge allocation.
        if (!in.Has(needed)) return Fail(tag, std::to_string(vertices) + " vertices and " + std::to_string(triangles) +
                                                  " triangles need " + std::to_string(needed + 8) + " bytes, the section has " +
                                                  std::to_string(bytes.size()));
        mesh.positions.resize(vertices);
        for (auto& p : mesh.positions) {
            p = in.Point();
            if (!Finite(p)) return Fail(tag, "a vertex is not a finite point");
        }
        mesh.paletteIndices.resize(vertices);
        for (auto& n : mesh.paletteIndices) {
            n = in.U8();
            highest = std::max<int>(highest, n);
        }
        in.Skip(padded - vertices);
        mesh.indices.resize(triangles * 3);
        for (auto& index : mesh.indices) {
            index = in.U32();
            // Must hold for every index before Orient runs, because Orient uses them as subscripts
            // into the positions.
            if (index >= vertices)
                return Fail(tag, "a triangle names the vertex " + std::to_string(index) + " of " + std::to_string(vertices));
        }
        // Comes before Finish, so that Finish sees the triangles in their final winding.
        Orient(mesh);
        mesh.Finish();
        return true;
    }

    // A table of 12-byte line records comes first, then one pool of points that the lines refer to
    // by first point and count.
    bool Lines(std::span<const std::uint8_t> bytes, engine::Polylines3D& lines) {
        Reader in(bytes);
        if (!in.Has(8)) return Fail("LINE", "too short for its counts");
        std::uint64_t count = in.U32(), points = in.U32();
        if (!in.Has(count * 12 + points * 12)) return Fail("LINE", std::to_string(count) + " lines of " + std::to_string(points) +
                                                                        " points do not fit in " + std::to_string(bytes.size()) + " bytes");
        lines.lines.resize(count);
        for (auto& line : lines.lines) {
            std::uint8_t layer = in.U8();
            in.U8();  // border or coast: drawn alike
            in.U16();
            std::uint64_t first = in.U32(), length = in.U32();
            if (layer >= GlobeContent::BorderLayerCount) return Fail("LINE", "the border layer " + std::to_string(layer) + " is not 0 to 11");
            // Both values are 64 bits wide, so a very large first point cannot wrap round and pass
            // the test.
            if (first + length > points)
                return Fail("LINE", "a line of the points " + std::to_string(first) + " to " + std::to_string(first + length) +
                                        " goes past the " + std::to_string(points) + " points");
            line.paletteIndex = layer;
            line.first = static_cast<std::uint32_t>(first);
            line.count = static_cast<std::uint32_t>(length);
        }
        lines.points.resize(points);
        for (auto& p : lines.points) {
            p = in.Point();
            if (!Finite(p)) return Fail("LINE", "a point is not finite");
        }
        // Points lie on the unit sphere, so each faces the way its position points.
        lines.normals = lines.points;
        lines.Finish();
        return true;
    }

    bool Markers(std::span<const std::uint8_t> bytes, std::vector<GlobeContent::Marker>& markers) {
        Reader in(bytes);
        if (!in.Has(4)) return Fail("MARK", "too short for its count");
        std::uint64_t count = in.U32();
        constexpr std::size_t CodeBytes = 32;
        // A record is 52 bytes: 32 for the code, 12 for the centre, 4 for the radius, one of flags
        // and three skipped.
        if (!in.Has(count * (CodeBytes + 20)))
            return Fail("MARK", std::to_string(count) + " markers do not fit in " + std::to_string(bytes.size()) + " bytes");
        markers.resize(count);
        for (auto& marker : markers) {
            // The extra zero byte ends the string even when a code fills all 32 bytes; shorter
            // codes end at their first zero.
            char code[CodeBytes + 1] = {};
            for (std::size_t i = 0; i < CodeBytes; ++i) code[i] = static_cast<char>(in.U8());
            marker.code = code;
            marker.centre = in.Point();
            marker.radius = in.F32();
            std::uint8_t flags = in.U8();
            in.Skip(3);
            if (marker.code.empty()) return Fail("MARK", "a marker has no code");
            // The radius test is written as a negated range because comparisons with NaN are
            // false, so a NaN radius is refused too. The length test keeps centres near zero,
            // which have no clear direction, away from Normalized.
            if (!Finite(marker.centre) || marker.centre.Length() < 0.5f || !(marker.radius >= 0 && marker.radius < engine::math::Pi))
                return Fail("MARK", "the marker of " + marker.code + " has no place on the sphere or no sensible radius");
            marker.centre = marker.centre.Normalized();
            // Bit 0 and bit 1 are independent, so a marker with flags 3 is both highlight and
            // collider.
            marker.isHighlight = flags & 1;
            marker.isCollider = flags & 2;
        }
        return true;
    }

    template <typename Run>
    bool Raster(std::span<const std::uint8_t> bytes, int& width, int& height, std::vector<Run>& runs, int& highest) {
        Reader in(bytes);
        if (!in.Has(12)) return Fail("IDRS", "too short for its size and count");
        std::uint64_t w = in.U32(), h = in.U32(), count = in.U32();
        // A size of zero would leave NumberAt no valid column or row to clamp to. At the largest
        // size, 65536 by 65536, the texel count no longer fits in 32 bits, which is why w, h and
        // total are 64-bit.
        if (w == 0 || h == 0 || w > 1 << 16 || h > 1 << 16) return Fail("IDRS", "a raster of " + std::to_string(w) + " x " + std::to_string(h));
        if (!in.Has(count * 4)) return Fail("IDRS", std::to_string(count) + " runs do not fit in " + std::to_string(bytes.size()) + " bytes");
        runs.resize(count);
        std::uint64_t total = 0;
        for (auto& run : runs) {
            run.length = in.U16();
            run.number = in.U8();
            in.U8();
            total += run.length;
            highest = std::max<int>(highest, run.number);
        }
        // The runs must fill the raster exactly, since NumberAt finds a texel only by adding up
        // their lengths. A raster of 4 x 2 accepts runs of 3 and 5, but not 3 and 4.
        if (total != w * h)
            return Fail("IDRS", "the runs cover " + std::to_string(total) + " texels of " + std::to_string(w * h));
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }

private:
    // Triangles face outwards when they wind counter-clockwise as a camera outside shows them;
    // the frame is left-handed, so their cross product points into the sphere. A file written
    // the other way round is turned rather than drawn inside out.
    static void Orient(engine::Mesh3D& mesh) {
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            engine::Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                            c = mesh.positions[mesh.indices[t + 2]];
            // The sum of the corners points from the sphere's centre towards the triangle, and
            // only the sign of the product matters. Corners (1,0,0), (0,1,0), (0,0,1) give a cross
            // product of (1,1,1) and a value of 3, so that triangle is turned.
            float outward = engine::Vector3::Dot(engine::Vector3::Cross(b - a, c - a), a + b + c);
            // Exchanging two corners reverses the winding. Each triangle is judged by itself, so a
            // file with mixed windings is evened out as well.
            if (outward > 0) std::swap(mesh.indices[t + 1], mesh.indices[t + 2]);
        }
    }

    const std::string& _file;
    ContentErrors& _errors;
};

}  // namespace

std::shared_ptr<const GlobeContent> GlobeContent::Read(const std::filesystem::path& path, const std::string& file, ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.Add(file, -1, -1, "missing: the globe needs this file");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The byte buffer lives only until this call returns, which is enough because the parsers copy
    // their values out of it.
    return FromBytes(bytes, file, errors);
}

std::shared_ptr<const GlobeContent> GlobeContent::FromBytes(std::span<const std::uint8_t> bytes, const std::string& file, ContentErrors& errors) {
    Parse parse(file, errors);
    Reader header(bytes);
    // The length is tested first, so memcmp never reads beyond a short file. The 16 bytes are the
    // 8 of the mark, the version and the section count.
    if (!header.Has(16) || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) {
        parse.Fail("", "not a globe file (it must start with GQGLOBE1)");
        return nullptr;
    }
    header.Skip(8);
    std::uint32_t version = header.U32(), count = header.U32();
    if (version != Version) {
        parse.Fail("", "version " + std::to_string(version) + "; this game reads version 1");
        return nullptr;
    }
    // Each table entry takes 12 bytes: a tag of four characters, an offset and a length.
    if (count > MaxSections || !header.Has(std::uint64_t(count) * 12)) {
        parse.Fail("", "the section table of " + std::to_string(count) + " sections does not fit");
        return nullptr;
    }
    const char* tags[] = {"LAND", "WATR", "LINE", "MARK", "IDRS"};
    Section sections[5];
    for (std::uint32_t i = 0; i < count; ++i) {
        // The fifth byte stays zero, so the four tag characters can be compared as a string.
        char tag[5] = {};
        for (int k = 0; k < 4; ++k) tag[k] = static_cast<char>(header.U8());
        std::uint64_t offset = header.U32(), length = header.U32();
        // Offsets count from the start of the file and must be multiples of four. This is checked
        // for every entry, including those with a tag not in the list.
        if (offset % 4 != 0 || offset + length > bytes.size()) {
            parse.Fail(tag, "the section at " + std::to_string(offset) + " of " + std::to_string(length) + " bytes does not fit in the file of " +
                                std::to_string(bytes.size()));
            return nullptr;
        }
        // An entry with an unknown tag matches nothing here and is passed over without an error.
        for (int k = 0; k < 5; ++k) {
            if (std::strcmp(tag, tags[k]) != 0) continue;
            if (sections[k].present) {
                parse.Fail(tag, "a second section of this tag");
                return nullptr;
            }
            sections[k] = {bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)), true};
        }
    }
    // LAND, WATR and IDRS must be present; LINE and MARK may be left out.
    for (int k : {0, 1, 4})
        if (!sections[k].present) {
            parse.Fail(tags[k], "missing: the section is required");
            return nullptr;
        }

    auto content = std::make_shared<GlobeContent>();
    auto land = std::make_shared<engine::Mesh3D>();
    auto water = std::make_shared<engine::Mesh3D>();
    if (!parse.Mesh("LAND", sections[0].bytes, *land, content->_highestNumber) ||
        !parse.Mesh("WATR", sections[1].bytes, *water, content->_highestNumber))
        return nullptr;
    content->land = std::move(land);
    content->water = std::move(water);
    if (sections[2].present) {
        auto lines = std::make_shared<engine::Polylines3D>();
        if (!parse.Lines(sections[2].bytes, *lines)) return nullptr;
        content->lines = std::move(lines);
    }
    if (sections[3].present && !parse.Markers(sections[3].bytes, content->markers)) return nullptr;
    if (!parse.Raster(sections[4].bytes, content->_width, content->_height, content->_runs, content->_highestNumber)) return nullptr;
    return content;
}

// The y axis runs through the poles and longitude 0 faces negative z: latitude 0, longitude 0
// gives (0, 0, -1), and longitude 90 on the equator gives (1, 0, 0), up to rounding.
engine::Vector3 GlobeContent::PointOn(float latitude, float longitude) {
    float phi = latitude * engine::math::Pi / 180, lambda = longitude * engine::math::Pi / 180;
    return {std::cos(phi) * std::sin(lambda), std::sin(phi), -std::cos(phi) * std::cos(lambda)};
}

// The inverse of PointOn, for a point at any distance from the centre, with longitude between -180
// and 180.
void GlobeContent::LatitudeLongitude(engine::Vector3 point, float& latitude, float& longitude) {
    engine::Vector3 p = point.Normalized();
    // Rounding can leave y slightly above 1 near a pole, where asin would return NaN without the
    // clamp.
    latitude = std::asin(engine::math::Clamp(p.y, -1, 1)) * 180 / engine::math::Pi;
    longitude = std::atan2(p.x, -p.z) * 180 / engine::math::Pi;
}

int GlobeContent::NumberAt(engine::Vector3 point) const {
    float latitude, longitude;
    LatitudeLongitude(point, latitude, longitude);
    return NumberAt(latitude, longitude);
}

int GlobeContent::NumberAt(float latitude, float longitude) const {
    if (_runs.empty()) return 0;
    // The running ends are worked out on the first lookup and kept; runs of 3 and 5 give the ends
    // 3 and 8.
    if (_runEnds.empty()) {
        _runEnds.reserve(_runs.size());
        std::uint64_t end = 0;
        for (const Run& run : _runs) _runEnds.push_back(end += run.length);
    }
    // Longitude 180 and latitude -90 would fall one past the last column or row, so they are held
    // at the edge: with a width of 360, column 360 becomes 359.
    auto clampTo = [](float v, int size) { return std::clamp(static_cast<int>(std::floor(v)), 0, size - 1); };
    int column = clampTo((longitude + 180) / 360 * _width, _width);
    // Row 0 is the north edge and column 0 starts at longitude -180. In a raster of 360 x 180,
    // latitude 0 and longitude 0 give row 90, column 180 and texel 90 * 360 + 180 = 32580.
    int row = clampTo((90 - latitude) / 180 * _height, _height);
    std::uint64_t texel = static_cast<std::uint64_t>(row) * _width + column;
    // Looks for the first end greater than the texel, as an end is the first texel after its run.
    // With the ends 3 and 8, texel 2 is in the first run and texel 3 in the second; a run of
    // length 0 is never chosen.
    auto found = std::upper_bound(_runEnds.begin(), _runEnds.end(), texel);
    return _runs[static_cast<std::size_t>(std::min<std::ptrdiff_t>(found - _runEnds.begin(), _runs.size() - 1))].number;
}
