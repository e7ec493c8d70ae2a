// What a camera emits for a mesh renderer: back faces culled, renderers out of view skipped,
// colours from the palette, overlay and alpha, and the sorting order.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/SteppedScene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer3D.h"
#include "engine/render/WorkSplitter.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/Sphere.h"

using namespace engine;

namespace {
constexpr float Distance = 6;
const Rect View{0, 0, 1000, 1000};

class MeshRenderer3DTest : public SteppedScene {
protected:
    MeshRenderer3DTest() {
        Object* eye = Object::Create("Camera");
        eye->Transform().SetLocalPosition({0, 0, -Distance});
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 40;
        globe = Object::Create("Globe");
        land = globe->AddComponent<MeshRenderer3D>();
        land->mesh = sphere;
    }

    void Render(float alpha = 1) {
        drawn.meshes.clear();
        camera->Render(drawn, View, alpha);
    }

    std::shared_ptr<Mesh3D> sphere = Sphere(30, 60);
    Camera* camera = nullptr;
    Object* globe = nullptr;
    MeshRenderer3D* land = nullptr;
    RecordingRenderer drawn;
};

float SignedArea(const Mesh& mesh, std::size_t t) {
    Vector2 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
            c = mesh.vertices[mesh.indices[t + 2]].position;
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
}  // namespace

TEST_F(MeshRenderer3DTest, SphereSeenFromTheFrontDrawsTheHalfThatFacesTheCamera) {
    // The triangles whose centre sees the camera, give or take those along the rim
    auto facing = [&](Vector3 eye) {
        std::size_t count = 0;
        for (std::size_t t = 0; t < sphere->indices.size(); t += 3) {
            Vector3 centre = (sphere->positions[sphere->indices[t]] + sphere->positions[sphere->indices[t + 1]] +
                              sphere->positions[sphere->indices[t + 2]]) / 3;
            if (Vector3::Dot(centre, eye - centre) > 0) ++count;
        }
        return static_cast<float>(count);
    };
    const std::size_t all = sphere->indices.size() / 3;
    Render();
    ASSERT_EQ(drawn.meshes.size(), 1u);
    const Mesh& mesh = drawn.meshes[0];
    EXPECT_NEAR(drawn.Triangles(), facing({0, 0, -Distance}), 0.03f * all);
    EXPECT_GT(drawn.Triangles(), all / 3);
    EXPECT_LT(drawn.Triangles(), all / 2);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) ASSERT_GT(SignedArea(mesh, t), 0);
    // Only the vertices of drawn triangles are sent.
    EXPECT_LT(mesh.vertices.size(), sphere->positions.size() * 6 / 10);

    // Turned round, it shows the other side; without culling every triangle is drawn.
    globe->Transform().SetLocalEulerAngles({0, 90, 0});
    Render();
    EXPECT_NEAR(drawn.Triangles(), facing(OnSphere(0, 90) * Distance), 0.03f * all);
    land->cullBackFaces = false;
    Render();
    EXPECT_EQ(drawn.Triangles(), all);
}

TEST_F(MeshRenderer3DTest, SkippingWholeClustersDropsNoTriangleThatShows) {
    // The same sphere without clusters is tested triangle by triangle
    auto unclustered = std::make_shared<Mesh3D>(*sphere);
    unclustered->clusters.clear();
    const struct {
        float distance;
        Vector3 turn;
        Rect clip;
    } cases[] = {
        {Distance, {0, 0, 0}, View},
        {Distance, {30, 200, 10}, View},
        {1.3f, {0, 0, 0}, View},
        {1.3f, {-60, 45, 0}, View},
        {2, {10, 10, 0}, Rect{600, 100, 300, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.distance << ", turn " << c.turn.x << " " << c.turn.y);
        camera->Transform().SetLocalPosition({0, 0, -c.distance});
        globe->Transform().SetLocalEulerAngles(c.turn);
        std::size_t counts[2];
        for (int clustered = 0; clustered < 2; ++clustered) {
            land->mesh = clustered ? sphere : unclustered;
            drawn.meshes.clear();
            drawn.PushClip(c.clip);
            camera->Render(drawn, View);
            drawn.PopClip();
            counts[clustered] = drawn.Triangles();
        }
        EXPECT_GT(counts[0], 0u);
        EXPECT_EQ(counts[1], counts[0]);
    }
}

TEST_F(MeshRenderer3DTest, ALargeMeshCulledInPartsDrawsWhatOneThreadDrawsTriangleForTriangle) {
    // A sphere large enough to be culled on several threads, against the same sphere without
    // clusters, which one thread tests triangle by triangle
    auto large = Sphere(150, 300);
    auto unclustered = std::make_shared<Mesh3D>(*large);
    unclustered->clusters.clear();
    for (Vector3 turn : {Vector3{0, 0, 0}, Vector3{35, 170, 0}}) {
        globe->Transform().SetLocalEulerAngles(turn);
        std::size_t counts[2];
        for (int clustered = 0; clustered < 2; ++clustered) {
            land->mesh = clustered ? large : unclustered;
            Render();
            counts[clustered] = drawn.Triangles();
            if (clustered && engine::WorkSplitter::Parts() > 1) {
                EXPECT_GT(drawn.meshes.size(), 1u);
            }
            for (const Mesh& mesh : drawn.meshes)
                for (std::size_t t = 0; t < mesh.indices.size(); t += 3) ASSERT_GT(SignedArea(mesh, t), 0);
        }
        EXPECT_GT(counts[1], large->indices.size() / 3 / 3);
        EXPECT_EQ(counts[1], counts[0]) << turn.x << " " << turn.y;
    }
}

TEST_F(MeshRenderer3DTest, RendererOutOfViewDrawsNothing) {
    const struct {
        const char* where;
        Vector3 position;
        int layer;
    } cases[] = {
        {"beside the view", {20, 0, 0}, 0},
        {"above the view", {0, 12, 5}, 0},
        {"behind the camera", {0, 0, -Distance - 3}, 0},
        {"beyond the far plane", {0, 0, 200}, 0},
        {"on a layer the camera leaves out", {0, 0, 0}, 3},
    };
    camera->cullingMask = ~(1u << 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        globe->Transform().SetLocalPosition(c.position);
        land->layer = c.layer;
        Render();
        EXPECT_TRUE(drawn.meshes.empty());
    }
    // A renderer that is switched off is not drawn either, even in view.
    globe->Transform().SetLocalPosition({0, 0, 0});
    land->layer = 0;
    land->SetEnabled(false);
    Render();
    EXPECT_TRUE(drawn.meshes.empty());
}

TEST_F(MeshRenderer3DTest, PaletteRecoloursTheDrawnVerticesAndLeavesTheMeshAlone) {
    auto palette = std::make_shared<Palette>();
    palette->fill(Color::White());
    (*palette)[1] = Color(1, 0, 0);
    land->palette = palette;
    const std::vector<Vector3> positions = sphere->positions;

    Render();
    auto count = [&](Color colour) {
        return std::count_if(drawn.meshes[0].vertices.begin(), drawn.meshes[0].vertices.end(),
                             [&](const Vertex& v) { return v.color == colour; });
    };
    long red = count(Color(1, 0, 0)), white = count(Color::White());
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0);
    EXPECT_EQ(red + white, static_cast<long>(drawn.meshes[0].vertices.size()));

    // When entry 1 turns blue, the same vertices turn blue
    (*palette)[1] = Color(0, 0, 1);
    Render();
    EXPECT_EQ(count(Color(0, 0, 1)), red);
    EXPECT_EQ(count(Color(1, 0, 0)), 0);
    EXPECT_EQ(sphere->positions, positions);

    // The renderer's colour multiplies, the overlay veils by its alpha, and the alpha passed in fades
    land->color = Color(1, 1, 1, 0.8f);
    land->overlay = Color(0, 0, 0, 0.5f);
    Render(0.5f);
    EXPECT_EQ(count(Color(0, 0, 0.5f, 0.4f)), red);
    EXPECT_EQ(count(Color(0.5f, 0.5f, 0.5f, 0.4f)), white);
}

TEST_F(MeshRenderer3DTest, RenderersDrawInTheirSortingOrder) {
    // Land was made first; water with a lower order made later still draws first
    land->sortingOrder = 1;
    auto* water = Object::Create("Water")->AddComponent<MeshRenderer3D>();
    water->mesh = Sphere(4, 8);
    water->color = Color(0, 0, 1);
    Render();
    ASSERT_EQ(drawn.meshes.size(), 2u);
    EXPECT_EQ(drawn.meshes[0].vertices[0].color, Color(0, 0, 1));
    EXPECT_EQ(drawn.meshes[1].vertices[0].color, Color::White());
}

TEST_F(MeshRenderer3DTest, DestroyedRendererLeavesTheRegistry) {
    Object::Destroy(globe);
    Step();
    EXPECT_TRUE(MeshRenderer3D::All().empty());
    Render();
    EXPECT_TRUE(drawn.meshes.empty());
}
