// Reading the globe content file: the continents fixture's globe reads with its areas where they
// are on Earth, a file wound the wrong way round is turned outwards, and each kind of damage is one
// content error naming the file and the section.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Mesh3D.h"
#include "maps/GlobeContent.h"

namespace {

using engine::Vector3;

// GEOQUIZ_FIXTURES has to expand to a quoted string literal, because the compiler joins it to the
// path beside it.
const char* FixtureFile = GEOQUIZ_FIXTURES "/continents/templates/Globe_World/globe.bin";

TEST(GlobeContentTest, TheFixtureGlobeHasItsAreasWhereTheyAreOnEarth) {
    ContentErrors errors;
    auto globe = GlobeContent::Read(FixtureFile, "templates/Globe_World/globe.bin", errors);
    // Stops the test on null, since the lines below dereference the globe. The report is only
    // streamed when the assertion fails.
    ASSERT_TRUE(globe) << errors.Report();
    EXPECT_GT(globe->land->indices.size(), 0u);
    // The mesh keeps one palette index per vertex, in parallel with the positions, so both arrays
    // must have the same length.
    EXPECT_EQ(globe->land->paletteIndices.size(), globe->land->positions.size());
    ASSERT_TRUE(globe->lines);
    EXPECT_EQ(globe->lines->normals.size(), globe->lines->points.size());
    ASSERT_EQ(globe->markers.size(), 1u);
    EXPECT_EQ(globe->markers[0].code, "XK");
    EXPECT_TRUE(globe->markers[0].isHighlight && globe->markers[0].isCollider);
    // The radius is an angle in radians: 1.2 degrees is about 0.0209.
    EXPECT_NEAR(globe->markers[0].radius, 1.2f * engine::math::Pi / 180, 1e-5f);
    // 360 x 180 gives one texel per degree, so the places below are told apart to about a degree.
    EXPECT_EQ(globe->RasterWidth(), 360);
    EXPECT_EQ(globe->RasterHeight(), 180);
    EXPECT_EQ(globe->HighestNumber(), 15);

    struct Place {
        const char* name;
        float latitude, longitude;
        int number;
    };
    // 0 ... 4 are the oceans, then the areas in file order: Corsica, French Guiana, France, ...
    for (Place place : {Place{"Paris", 48.85f, 2.35f, 7}, Place{"Ajaccio", 42.2f, 8.9f, 5}, Place{"Cayenne", 4.9f, -52.3f, 6},
                        Place{"Berlin", 52.5f, 13.4f, 8}, Place{"Pristina", 42.6f, 21.1f, 10}, Place{"Buenos Aires", -34.6f, -58.4f, 14},
                        Place{"the South Pole plateau", -80, 100, 15}, Place{"the mid-Atlantic", 20, -40, 1},
                        Place{"the Pacific", 0, -150, 0}, Place{"the Indian Ocean", -20, 80, 2}}) {
        EXPECT_EQ(globe->NumberAt(place.latitude, place.longitude), place.number) << place.name;
        // The overload taking a point on the sphere must give the same number as the one taking
        // degrees.
        EXPECT_EQ(globe->NumberAt(GlobeContent::PointOn(place.latitude, place.longitude)), place.number) << place.name;
    }
    EXPECT_EQ(globe->NumberAt(90, 180), globe->NumberAt(89.9f, 179.9f)) << "the edges read the last texel";

    // A point faces the camera at no rotation when it is (0 N, 0 E); east is to the right.
    Vector3 front = GlobeContent::PointOn(0, 0);
    // The sphere has radius 1 and its nearest point lies at z = -1, so the camera looks along
    // positive z.
    EXPECT_NEAR(front.z, -1, 1e-6f);
    EXPECT_GT(GlobeContent::PointOn(0, 10).x, 0);
    float latitude, longitude;
    GlobeContent::LatitudeLongitude(GlobeContent::PointOn(-33, -70), latitude, longitude);
    EXPECT_NEAR(latitude, -33, 1e-4f);
    EXPECT_NEAR(longitude, -70, 1e-4f);
}

// A small file in the format, section by section, for damaging.
struct GlobeFile {
    // A list of pairs rather than a map: the order is the order in the file, the tests pick
    // sections by index, and a tag may occur twice.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> sections;
    std::uint32_t version = 1;

    // Lowest byte first, whatever the machine's own byte order: 258 becomes 2, 1, 0, 0.
    static void U32(std::vector<std::uint8_t>& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    static void F32(std::vector<std::uint8_t>& out, float f) {
        std::uint32_t bits;
        // Copies the bit pattern; a cast would convert the value, and reading through a pointer of
        // another type is undefined.
        std::memcpy(&bits, &f, 4);
        U32(out, bits);
    }
    static void Point(std::vector<std::uint8_t>& out, Vector3 p) {
        F32(out, p.x);
        F32(out, p.y);
        F32(out, p.z);
    }
    // One triangle of three vertices numbered 5, in the given order.
    static std::vector<std::uint8_t> Mesh(std::vector<std::uint32_t> indices) {
        // Indices are written unchecked, so that a test can name a vertex that does not exist.
        // With three indices the section takes 8 + 36 + 4 + 12 = 60 bytes.
        std::vector<std::uint8_t> out;
        U32(out, 3);
        U32(out, static_cast<std::uint32_t>(indices.size() / 3));
        for (Vector3 p : {GlobeContent::PointOn(0, 0), GlobeContent::PointOn(0, 2), GlobeContent::PointOn(2, 2)}) Point(out, p);
        // One number byte per vertex, then a zero that keeps the indices on a multiple of four.
        out.insert(out.end(), {5, 5, 5, 0});
        for (std::uint32_t index : indices) U32(out, index);
        return out;
    }
    // Layers count from zero, so 12 is the thirteenth. The section takes 44 bytes.
    static std::vector<std::uint8_t> Lines(std::uint8_t layer) {
        std::vector<std::uint8_t> out;
        U32(out, 1);
        U32(out, 2);
        out.insert(out.end(), {layer, 1, 0, 0});
        U32(out, 0);
        U32(out, 2);
        Point(out, GlobeContent::PointOn(0, 0));
        Point(out, GlobeContent::PointOn(0, 1));
        return out;
    }
    // A raster of 4 x 2 texels in two runs, each a 16-bit length followed by a 16-bit number. A
    // first run of 4 fills the northern row with 5 and the second fills the other row with 1; a
    // first run of 3 covers only 3 + 4 = 7 of the 8 texels.
    static std::vector<std::uint8_t> Raster(std::uint16_t firstRun) {
        std::vector<std::uint8_t> out;
        U32(out, 4);
        U32(out, 2);
        U32(out, 2);
        out.insert(out.end(), {static_cast<std::uint8_t>(firstRun), static_cast<std::uint8_t>(firstRun >> 8), 5, 0, 4, 0, 1, 0});
        return out;
    }
    static GlobeFile Sound() {
        GlobeFile file;
        // The tests rely on this order: 0 is LAND, 1 WATR, 2 LINE, and IDRS comes last, where
        // pop_back and the cut-off reach it.
        file.sections = {{"LAND", Mesh({0, 1, 2})}, {"WATR", Mesh({0, 1, 2})}, {"LINE", Lines(3)}, {"IDRS", Raster(4)}};
        return file;
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> out{'G', 'Q', 'G', 'L', 'O', 'B', 'E', '1'};
        U32(out, version);
        U32(out, static_cast<std::uint32_t>(sections.size()));
        // Offsets count from the start of the file: 16 bytes of magic, version and section count,
        // then 12 per table entry. Four sections put LAND at 64 and WATR at 124.
        std::uint32_t offset = static_cast<std::uint32_t>(16 + 12 * sections.size());
        std::vector<std::uint8_t> body;
        for (const auto& [tag, data] : sections) {
            // Tags must be exactly four characters, or the entries would no longer be 12 bytes
            // long.
            out.insert(out.end(), tag.begin(), tag.end());
            // Taken before this section's data is appended, so the body's size so far is where the
            // section begins. The size written next leaves out the padding.
            U32(out, offset + static_cast<std::uint32_t>(body.size()));
            U32(out, static_cast<std::uint32_t>(data.size()));
            body.insert(body.end(), data.begin(), data.end());
            while (body.size() % 4) body.push_back(0);
        }
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

TEST(GlobeContentTest, TrianglesWoundInwardsAreTurnedToFaceOutwards) {
    // The same triangle in its two opposite windings: one of them arrives facing inwards, and both
    // must come out alike.
    for (std::vector<std::uint32_t> order : {std::vector<std::uint32_t>{0, 1, 2}, std::vector<std::uint32_t>{0, 2, 1}}) {
        GlobeFile file = GlobeFile::Sound();
        file.sections[0].second = GlobeFile::Mesh(order);
        ContentErrors errors;
        auto globe = GlobeContent::FromBytes(file.Bytes(), "globe.bin", errors);
        ASSERT_TRUE(globe) << errors.Report();
        const engine::Mesh3D& land = *globe->land;
        // Goes through the indices as read, because turning a triangle may reorder them.
        Vector3 a = land.positions[land.indices[0]], b = land.positions[land.indices[1]], c = land.positions[land.indices[2]];
        // Counter-clockwise as the camera shows it: in this left-handed frame the cross product
        // of a front face points away from the viewer, into the sphere.
        EXPECT_LT(Vector3::Dot(Vector3::Cross(b - a, c - a), a), 0);
        EXPECT_EQ(globe->NumberAt(0.5f, 0.5f), 5);
    }
}

TEST(GlobeContentTest, EachDamageIsOneContentErrorNamingTheSection) {
    struct Damage {
        const char* what;
        // Receives the file and its finished bytes. A damage to the file must rebuild the bytes,
        // since only the bytes are read afterwards; a damage to the bytes alone leaves the file as
        // it is.
        std::function<void(GlobeFile&, std::vector<std::uint8_t>&)> damage;
        // Only a part of the expected message, looked up with find.
        const char* message;
    };
    const Damage damages[] = {
        {"another magic", [](GlobeFile&, std::vector<std::uint8_t>& bytes) { bytes[0] = 'X'; }, "not a globe file"},
        {"a later version", [](GlobeFile& file, std::vector<std::uint8_t>& bytes) { file.version = 2; bytes = file.Bytes(); }, "version 2"},
        {"no raster", [](GlobeFile& file, std::vector<std::uint8_t>& bytes) { file.sections.pop_back(); bytes = file.Bytes(); },
         "IDRS: missing"},
        {"two lands", [](GlobeFile& file, std::vector<std::uint8_t>& bytes) { file.sections.push_back(file.sections[0]); bytes = file.Bytes(); },
         "LAND: a second section"},
        {"a vertex out of range",
         [](GlobeFile& file, std::vector<std::uint8_t>& bytes) { file.sections[0].second = GlobeFile::Mesh({0, 1, 3}); bytes = file.Bytes(); },
         "LAND: a triangle names the vertex 3 of 3"},
        {"runs short of the raster",
         [](GlobeFile& file, std::vector<std::uint8_t>& bytes) { file.sections[3].second = GlobeFile::Raster(3); bytes = file.Bytes(); },
         "IDRS: the runs cover 7 texels of 8"},
        {"a thirteenth border layer",
         [](GlobeFile& file, std::vector<std::uint8_t>& bytes) { file.sections[2].second = GlobeFile::Lines(12); bytes = file.Bytes(); },
         "LINE: the border layer 12"},
        {"a cut-off file", [](GlobeFile&, std::vector<std::uint8_t>& bytes) { bytes.resize(bytes.size() - 8); }, "IDRS: the section at"},
        {"a mesh longer than its section",
         [](GlobeFile& file, std::vector<std::uint8_t>& bytes) {
             // Bytes() records the shortened size, so the table still matches the data: 56 bytes
             // are there, but the counts inside call for 60.
             file.sections[1].second.resize(file.sections[1].second.size() - 4);
             bytes = file.Bytes();
         },
         "WATR: 3 vertices and 1 triangles need"},
    };
    for (const Damage& damage : damages) {
        // Starts from a sound file for every case, so that damages do not add up. The cut-off case
        // shortens 248 bytes to 240, while IDRS begins at 228 and needs 20.
        GlobeFile file = GlobeFile::Sound();
        std::vector<std::uint8_t> bytes = file.Bytes();
        damage.damage(file, bytes);
        ContentErrors errors;
        EXPECT_EQ(GlobeContent::FromBytes(bytes, "templates/Globe_X/globe.bin", errors), nullptr) << damage.what;
        // Must come before All()[0], which needs an entry to exist. A wrong count ends the whole
        // test, leaving the remaining damages untried.
        ASSERT_EQ(errors.Count(), 1u) << damage.what << ": " << errors.Report();
        EXPECT_EQ(errors.All()[0].file, "templates/Globe_X/globe.bin");
        EXPECT_NE(errors.All()[0].message.find(damage.message), std::string::npos) << damage.what << ": " << errors.All()[0].message;
    }
    ContentErrors errors;
    // A file that cannot be opened is reported like a damaged one: no globe and a single error.
    EXPECT_EQ(GlobeContent::Read("/nonexistent/globe.bin", "templates/Globe_X/globe.bin", errors), nullptr);
    EXPECT_EQ(errors.Count(), 1u);
}

}  // namespace
