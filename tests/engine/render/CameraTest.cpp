// The perspective camera's projection and rays, and rays against spheres.
#include <gtest/gtest.h>

#include "engine/SteppedScene.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
// Builds cameras inside a stepped scene, so that a test picks position, turn and angle and then
// asks for projections without drawing a frame.
class CameraTest : public SteppedScene {
protected:
    Camera* MakeCamera(Vector3 position, Vector3 eulerDegrees, float fieldOfView) {
        Object* o = Object::Create("Camera");
        o->Transform().SetLocalPosition(position);
        o->Transform().SetLocalEulerAngles(eulerDegrees);
        auto* camera = o->AddComponent<Camera>();
        camera->fieldOfView = fieldOfView;
        return camera;
    }
};

// Compares each component with a slack of 1e-4, since a turned camera's values come through
// trigonometry and seldom land on exact floats.
void ExpectNear(Vector3 seen, Vector3 expected) {
    EXPECT_NEAR(seen.x, expected.x, 1e-4f);
    EXPECT_NEAR(seen.y, expected.y, 1e-4f);
    EXPECT_NEAR(seen.z, expected.z, 1e-4f);
}
}  // namespace

TEST_F(CameraTest, ProjectsPointsOntoTheViewport) {
    // A 90° camera (tan of half the angle is 1) on a viewport twice as wide as high.
    Camera* straight = MakeCamera({0, 0, 0}, {0, 0, 0}, 90);
    Camera* turned = MakeCamera({1, 0, 0}, {0, 90, 0}, 90);  // looks along world +x, its right is world −z
    const struct {
        Camera* camera;
        // The z of a viewport point is its depth along the view axis. For (5, 5, 5) at aspect 2, x
        // is 0.5 + 0.5 * (5 / 5) / 2 = 0.75 and y is 0.5 + 0.5 * (5 / 5) = 1. The turned camera
        // stands at x = 1, so (4, 0, -3) lies 3 ahead and 3 to its right, which gives 0.75 again.
        Vector3 world, viewport;
    } cases[] = {
        {straight, {0, 0, 5}, {0.5f, 0.5f, 5}},
        {straight, {5, 5, 5}, {0.75f, 1, 5}},
        {straight, {-2, 0, 2}, {0.25f, 0.5f, 2}},
        {straight, {0, -1, 4}, {0.5f, 0.375f, 4}},
        {turned, {4, 0, 0}, {0.5f, 0.5f, 3}},
        {turned, {4, 0, -3}, {0.75f, 0.5f, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y << ", " << c.world.z);
        ExpectNear(c.camera->WorldToViewportPoint(c.world, 2), c.viewport);
    }
}

TEST_F(CameraTest, ViewportRaysProjectBackOntoTheirPoint) {
    Camera* camera = MakeCamera({0.5f, -2, -6}, {10, -25, 5}, 30);
    for (Vector2 viewport : {Vector2{0.5f, 0.5f}, Vector2{0, 0}, Vector2{1, 1}, Vector2{0.2f, 0.9f}}) {
        Ray ray = camera->ViewportPointToRay(viewport, 0.46f);
        EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
        ExpectNear(ray.origin, camera->Transform().Position());
        // Needs the same aspect the ray was made with. The 7 units run along the ray, so they
        // equal the depth only for the centre ray; hence z is not compared.
        Vector3 back = camera->WorldToViewportPoint(ray.origin + ray.direction * 7, 0.46f);
        EXPECT_NEAR(back.x, viewport.x, 1e-4f);
        EXPECT_NEAR(back.y, viewport.y, 1e-4f);
    }
}

TEST(IntersectRaySphere, HitsOnlySpheresAheadOfTheOrigin) {
    const struct {
        const char* what;
        Vector3 origin, direction;
        // Off the axis by 0.6 the unit sphere is met at 5 - sqrt(1 - 0.36) = 4.2. An origin inside
        // the sphere counts as a miss, though its ray leaves through the surface ahead.
        bool hit;
        float distance;
    } cases[] = {
        {"straight on", {0, 0, -5}, {0, 0, 1}, true, 4},
        {"off the axis", {0, 0.6f, -5}, {0, 0, 1}, true, 4.2f},
        {"just past the edge", {0, 1.01f, -5}, {0, 0, 1}, false, 0},
        {"looking away", {0, 0, -5}, {0, 0, -1}, false, 0},
        {"sphere behind", {0, 0, 5}, {0, 0, 1}, false, 0},
        {"from inside", {0, 0, 0.5f}, {0, 0, 1}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // No expected distance is negative, so a hit that left this unwritten would fail.
        float distance = -1;
        EXPECT_EQ(IntersectRaySphere({c.origin, c.direction}, {0, 0, 0}, 1, distance), c.hit);
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f);
        }
    }
}
