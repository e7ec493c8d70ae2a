/*
 * Builds the camera and the layered view that serve as patterns for showing globes, and registers
 * both with MapReferences. The round pictures are computed, not loaded: PaintRound turns a
 * function of the distance from the centre into white pixels of varying alpha, and Ring and Glow
 * supply those functions. Build stacks the halo rings, the glow and the globe picture, then gives
 * the view its render textures.
 */
#include "scene/GlobeScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Sprite.h"
#include "scene/PaintedPictures.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "maps/GlobeController.h"
#include "maps/GlobeRenderImage.h"
#include "maps/MapReferences.h"
#include "scene/SceneLayout.h"

namespace {

// The length of (x, y) without hypot's care for overflow, which no picture needs.
inline float FastLength(float x, float y) { return std::sqrt(x * x + y * y); }

// White pixels whose alpha is alpha(distance from the centre in radii, one pixel in radii).
template <typename Alpha>
std::vector<std::uint8_t> PaintRound(int size, Alpha alpha) {
    // Filling with 255 makes every pixel white and opaque; the loop then rewrites only the fourth
    // byte, the alpha.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
    float radius = size / 2.f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's middle, hence the 0.5. The edge of the circle is 1 and the
            // corners reach about 1.41, where the alpha functions go below zero and the clamp
            // makes them transparent.
            float r = FastLength(x + 0.5f - radius, y + 0.5f - radius) / radius;
            float a = std::clamp(alpha(r, 1 / radius), 0.f, 1.f);
            // Adding 0.5 rounds to the nearest step: an alpha of 0.45 gives 114.75 and is stored
            // as 115.
            rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
        }
    return rgba;
}

// A band at the edge of its square, a twentieth of the radius wide, with smooth edges.
std::shared_ptr<engine::Sprite> Ring() {
    return PaintedPictures::Cached(PaintedPictures::Key("Ring"), 512, 512, "globe_ring", [] {
        return PaintRound(512, [](float r, float pixel) {
            constexpr float inner = 0.95f;
            // The smaller distance to the two edges, in pixels, decides the alpha. Exactly on an
            // edge it is 0.5, half a pixel further in it is 1 and half a pixel outside 0. At 512
            // pixels the band is 0.05 * 256 = 12.8 pixels wide.
            return std::min((1 - r) / pixel, (r - inner) / pixel) + 0.5f;
        });
    });
}

// A soft glow that fades out towards the edge.
std::shared_ptr<engine::Sprite> Glow() {
    return PaintedPictures::Cached(PaintedPictures::Key("Glow"), 256, 256, "globe_glow", [] {
        // Stays at 0.45 up to 0.88 of the radius and then falls evenly to 0 at the edge; at 0.94
        // it is 0.225.
        return PaintRound(256, [](float r, float) { return 0.45f * std::clamp((1 - r) / 0.12f, 0.f, 1.f); });
    });
}

engine::ui::Image* RingImage(const char* name, engine::Object* parent, const std::shared_ptr<engine::Sprite>& ring, float alpha) {
    engine::Object* object = SceneLayout::Anchored(name, parent, {0.5f, 0.5f}, {GlobeScene::ViewSize, GlobeScene::ViewSize});
    engine::ui::Image* image = SceneLayout::AddImage(object, ring, {1, 1, 1, alpha});
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

engine::Object* GlobeScene::Build() {
    engine::Object* templates = engine::Object::CreateRect("GlobeTemplates");
    // Keeps the camera and the view below it from running or showing while they only serve as
    // patterns.
    templates->SetActive(false);

    engine::Object* camera = engine::Object::Create("GlobeCamera", templates);
    auto* lens = camera->AddComponent<engine::Camera>();
    // Taken from GlobeController so that the camera and its calculations use the same angle.
    lens->fieldOfView = GlobeController::RenderedFieldOfView;
    lens->farClip = 10;
    engine::Object::Create("baseObject", camera);

    engine::Object* view = SceneLayout::Anchored("GlobeRenderImage", templates, {0.5f, 0.5f}, {ViewSize, ViewSize});
    auto* globeView = view->AddComponent<GlobeRenderImage>();
    std::shared_ptr<engine::Sprite> ring = Ring();
    // The halo is made first, then the glow, then the picture, so the globe draws over both.
    engine::Object* halo = SceneLayout::Anchored("GlobeHalo", view, {0.5f, 0.5f}, {ViewSize, ViewSize});
    globeView->innerHaloImage = RingImage("GlobeHalo_Inner", halo, ring, 1);
    globeView->middleHaloImage = RingImage("GlobeHalo_Middle", halo, ring, 0.5f);
    globeView->outerHaloImage = RingImage("GlobeHalo_Outer", halo, ring, 0.25f);
    engine::Object* background = SceneLayout::Anchored("GlobeBackground", view, {0.5f, 0.5f}, {ViewSize, ViewSize});
    globeView->background = background;
    globeView->backgroundImage = SceneLayout::AddImage(background, Glow(), engine::Color::White());
    globeView->backgroundImage->SetRaycastTarget(false);
    engine::Object* picture = SceneLayout::Anchored("GlobeRenderImage_Picture", view, {0.5f, 0.5f}, {ViewSize, ViewSize});
    globeView->renderImage = picture->AddComponent<engine::ui::RawImage>();
    globeView->renderImage->SetRaycastTarget(false);

    // Each use has its own texture, so drawing the globe for one answer does not overwrite another
    // that is still on screen.
    globeView->globeRenderTextureQuestion = engine::RenderTexture::Create(QuestionTextureSize, QuestionTextureSize);
    globeView->globeRenderTextureOption1 = engine::RenderTexture::Create(OptionTextureSize, OptionTextureSize);
    globeView->globeRenderTextureOption2 = engine::RenderTexture::Create(OptionTextureSize, OptionTextureSize);
    globeView->globeRenderTextureOption3 = engine::RenderTexture::Create(OptionTextureSize, OptionTextureSize);
    globeView->globeRenderTextureOption4 = engine::RenderTexture::Create(OptionTextureSize, OptionTextureSize);
    globeView->globeRenderTextureInfo = engine::RenderTexture::Create(InfoTextureSize, InfoTextureSize);

    MapReferences& refs = MapReferences::Instance();
    // Both pointers lead into the returned tree, so it has to live for as long as MapReferences is
    // asked for them.
    refs.globeCameraTemplate = camera;
    refs.globeRenderImageTemplate = view;
    return templates;
}
