// Cameras drawn headless: into a target texture that a raw image shows, only when asked to, and
// into a camera view's rectangle on a canvas, which also turns touches into rays.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/SteppedScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer3D.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sphere.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int Width = 1125, Height = 2436;  // one unit is one pixel

::testing::AssertionResult Near(Color seen, Color expected) {
    if (std::fabs(seen.r - expected.r) <= 0.08f && std::fabs(seen.g - expected.g) <= 0.08f &&
        std::fabs(seen.b - expected.b) <= 0.08f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "seen (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected ("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

class CameraDrawingTest : public SteppedScene, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DisplayOptions options;
        options.headless = true;
        options.width = Width;
        options.height = Height;
        options.safeArea = {0, 0, Width, Height};
        options.software = GetParam();
        std::string error;
        display = Display::Create(options, &error);
        ASSERT_TRUE(display) << error;
        canvas = Object::CreateRect("Canvas");
        canvas->AddComponent<Canvas>();
        Object* background = Object::CreateRect("Background", canvas);
        background->Transform().SetAnchors({0, 0}, {1, 1});
        background->Transform().SetSizeDelta({0, 0});
        background->AddComponent<Image>()->SetColor(Color(1, 1, 1));

        // A red globe, two units across, filling a third of the camera's height from 6 away
        palette = std::make_shared<Palette>();
        palette->fill(Color(1, 0, 0));
        globe = Object::Create("Globe")->AddComponent<MeshRenderer3D>();
        globe->mesh = Sphere(24, 48);
        globe->palette = palette;
        Object* eye = Object::Create("Camera");
        eye->Transform().SetLocalPosition({0, 0, -6});
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color(0, 0, 1);
    }

    // An element placed by its centre, in units from the screen's top-left.
    Object* Place(const char* name, Vector2 centre, Vector2 size) {
        Object* o = Object::CreateRect(name, canvas);
        o->Transform().SetAnchors({0, 1}, {0, 1});
        o->Transform().SetSizeDelta(size);
        o->Transform().SetAnchoredPosition({centre.x, -centre.y});
        return o;
    }

    std::unique_ptr<Display> display;
    Object* canvas = nullptr;
    std::shared_ptr<Palette> palette;
    MeshRenderer3D* globe = nullptr;
    Camera* camera = nullptr;
};
}  // namespace

TEST_P(CameraDrawingTest, TargetCameraDrawsIntoItsTextureOnlyWhenAsked) {
    // Given a camera drawing into a texture that a raw image shows at (300, 300)
    auto texture = RenderTexture::Create(128, 128);
    camera->SetTargetTexture(texture);
    Place("Globe view", {300, 300}, {256, 256})->AddComponent<RawImage>()->SetRenderTexture(texture);
    EXPECT_TRUE(camera->NeedsRender());

    // Then the globe shows in the middle, the camera's background at the corners
    EXPECT_TRUE(Near(display->PixelAt(300, 300), Color(1, 0, 0)));
    EXPECT_TRUE(Near(display->PixelAt(180, 180), Color(0, 0, 1)));
    EXPECT_FALSE(camera->NeedsRender());

    // When the globe turns green without asking, the texture keeps the red one
    palette->fill(Color(0, 1, 0));
    Step();
    EXPECT_TRUE(Near(display->PixelAt(300, 300), Color(1, 0, 0)));
    // When asked, even within the frame already drawn, the texture and the frame show green
    camera->SetNeedsRender();
    EXPECT_TRUE(Near(display->PixelAt(300, 300), Color(0, 1, 0)));

    // A camera enabled again draws again
    palette->fill(Color(1, 1, 0));
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    EXPECT_TRUE(camera->NeedsRender());
    Step();
    EXPECT_TRUE(Near(display->PixelAt(300, 300), Color(1, 1, 0)));
}

TEST_P(CameraDrawingTest, CameraViewDrawsIntoItsRectangleAndTurnsPointsIntoRays) {
    // Given a camera view of 400 x 400 units centred at (600, 1000) from the top-left, with the
    // camera so near that the globe is larger than its view
    auto* view = Place("Camera view", {600, 1000}, {400, 400})->AddComponent<CameraView>();
    view->camera = camera;
    camera->Transform().SetLocalPosition({0, 0, -2.5f});

    // Then the globe fills the rectangle and stops at its edges
    EXPECT_TRUE(Near(display->PixelAt(600, 1000), Color(1, 0, 0)));
    EXPECT_TRUE(Near(display->PixelAt(600, 1190), Color(1, 0, 0)));
    EXPECT_TRUE(Near(display->PixelAt(600, 1212), Color(1, 1, 1)));
    EXPECT_TRUE(Near(display->PixelAt(600, 788), Color(1, 1, 1)));

    // A touch in the middle hits the globe head on; one outside the rectangle gives no ray
    Ray ray;
    ASSERT_TRUE(view->WorldPointToRay({600, Height - 1000.f}, ray));
    float distance = 0;
    ASSERT_TRUE(IntersectRaySphere(ray, {0, 0, 0}, 1, distance));
    EXPECT_NEAR(distance, 1.5f, 1e-3f);
    EXPECT_FALSE(view->WorldPointToRay({900, Height - 1000.f}, ray));

    // Faded with the view's colour
    view->SetColor(Color(1, 1, 1, 0.5f));
    Step();
    EXPECT_TRUE(Near(display->PixelAt(600, 1000), Color(1, 0.5f, 0.5f)));
}

INSTANTIATE_TEST_SUITE_P(Renderers, CameraDrawingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });
