// What a camera emits for polylines: strips of a width in pixels of the target, mitred at
// corners, ended where a point turns away from the camera.
#include <gtest/gtest.h>

#include "engine/SteppedScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh3D.h"
#include "engine/render/PolylineRenderer3D.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Sphere.h"

using namespace engine;

namespace {
class PolylineRenderer3DTest : public SteppedScene {
protected:
    PolylineRenderer3DTest() {
        Object* eye = Object::Create("Camera");
        eye->Transform().SetLocalPosition({0, 0, -6});
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 40;
        borders = Object::Create("Borders")->AddComponent<PolylineRenderer3D>();
        borders->widthPixels = 4;
        drawn.SetUnitScale(2);  // so the strips are 2 units wide
    }

    void Show(std::vector<Vector3> points, std::vector<Vector3> normals) {
        auto lines = std::make_shared<Polylines3D>();
        lines->points = std::move(points);
        lines->normals = std::move(normals);
        lines->lines.push_back({0, 0, static_cast<std::uint32_t>(lines->points.size())});
        lines->Finish();
        borders->lines = lines;
        drawn.meshes.clear();
        camera->Render(drawn, Rect{0, 0, 1000, 1000});
    }

    Camera* camera = nullptr;
    PolylineRenderer3D* borders = nullptr;
    RecordingRenderer drawn;
};
}  // namespace

TEST_F(PolylineRenderer3DTest, PointsFacingAwayEndTheStrip) {
    // Three points of a bend in front of the camera; some normals turned round
    const struct {
        const char* what;
        bool away[3];
        std::size_t triangles;
    } cases[] = {
        {"all facing", {false, false, false}, 4},
        {"last away", {false, false, true}, 2},
        {"first away", {true, false, false}, 2},
        {"middle away", {false, true, false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Vector3> points{OnSphere(0, -10), OnSphere(10, 0), OnSphere(0, 10)}, normals;
        for (int i = 0; i < 3; ++i) normals.push_back(c.away[i] ? -points[i] : points[i]);
        Show(points, normals);
        EXPECT_EQ(drawn.Triangles(), c.triangles);
    }
    // On the far side of the globe nothing shows
    Show({OnSphere(0, 170), OnSphere(0, 180), OnSphere(10, 180)}, {OnSphere(0, 170), OnSphere(0, 180), OnSphere(10, 180)});
    EXPECT_EQ(drawn.Triangles(), 0u);
}

TEST_F(PolylineRenderer3DTest, StripsAreTheirWidthInPixelsAndMitredAtCorners) {
    // An L: right along x, then up along y, in a plane facing the camera
    Show({{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}}, {});
    ASSERT_EQ(drawn.meshes.size(), 1u);
    const std::vector<Vertex>& v = drawn.meshes[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // Each end is as wide as the strip, across its segment
    EXPECT_NEAR(Vector2::Distance(v[0].position, v[1].position), 2, 1e-3f);
    EXPECT_NEAR(v[0].position.x, v[1].position.x, 1e-3f);
    EXPECT_NEAR(Vector2::Distance(v[4].position, v[5].position), 2, 1e-3f);
    // The corner's edges meet on the bisector, √2 farther out, so both segments keep their width
    EXPECT_NEAR(Vector2::Distance(v[2].position, v[3].position), 2 * std::sqrt(2.f), 1e-3f);
    Vector2 corner = (v[2].position + v[3].position) / 2;
    EXPECT_NEAR(std::fabs(v[2].position.x - corner.x), 1, 1e-3f);
    EXPECT_NEAR(std::fabs(v[2].position.y - corner.y), 1, 1e-3f);
}

TEST_F(PolylineRenderer3DTest, PointsThatChangeNothingOnScreenAreLeftOut) {
    // 1 unit of the plane at z = 0 is about 229 canvas units here, 458 pixels
    auto line = [](int count, float zigzag) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) points.push_back({-1 + 2.f * i / (count - 1), (i % 2) * zigzag, 0});
        return points;
    };
    const struct {
        const char* what;
        std::vector<Vector3> points;
        std::size_t triangles;
    } cases[] = {
        {"a straight run is one segment", line(100, 0), 2},
        {"a zigzag of a pixel keeps every point", line(20, 1 / 458.f), 38},
        {"points within a fraction of a pixel of each other merge", line(2000, 0.1f / 458), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Show(c.points, {});
        EXPECT_EQ(drawn.Triangles(), c.triangles);
    }
}
